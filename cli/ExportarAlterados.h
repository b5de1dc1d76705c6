#pragma once

#include <QString>
#include <QTextStream>
#include <chrono>

#include "cargabal/modelo/Enumeracoes.h"

class TClientDataSet;

namespace cargabal::cli {

// `exportar --alterados`: marks the rows of the all-products dataset whose product is new or differs
// from the record of `pasta`, and prints one line per product that changed, those the record holds
// that are no longer weighed products included ("removido": the scales keep them). The number of rows
// marked, which the export then writes. A replacement a killed run left in `pasta` is finished (or undone)
// first, under the folder's lock waited for at most `espera`. Control characters in the names are printed
// by name ("<CR>"), so that each product keeps one line.
int MarcarAlterados(TClientDataSet& todos, TVektoCargaBalModelo modelo, const QString& pasta,
                    std::chrono::milliseconds espera, QTextStream& saida);

}  // namespace cargabal::cli
