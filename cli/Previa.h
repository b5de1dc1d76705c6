#pragma once

#include <QTextStream>
#include <span>
#include <vector>

#include "cargabal/modelo/Notas.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal::cli {

// Shows each record with a column ruler, a mark under the first column of every field and a table of
// the fields (column, width, name, what the file receives), so that a line can be held against the
// scale's manual. Lines are shown in pieces of kColunasPorTrecho columns. Control characters appear as
// their Unicode pictures in the line (one column each, so the ruler stays true) and by name in the
// table; a character that Windows-1252 cannot hold appears as the "?" the file receives.
// `notas` marks the fields that were cut. `item` 0 shows every record, otherwise only that item's.
// `produtos` are the items the records came from.
void EscreverPrevia(const std::vector<RegistroRastreado>& registros, const NotasTruncamento& notas,
                    const TVektoCargaBalItens& produtos, int item, QTextStream& saida);

// One record as the run hands it over (`notas`: those of this record), for a preview written while
// the run goes on. `codigo` is the Codigo of the record's item.
void EscreverRegistroPrevia(const RegistroRastreado& registro, std::span<const NotaTruncamento> notas,
                            int32_t codigo, QTextStream& saida);

constexpr int kColunasPorTrecho = 100;

}  // namespace cargabal::cli
