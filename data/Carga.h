#pragma once

#include <QString>
#include <optional>

#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

class TClientDataSet;

// What the window and `cargabal exportar` share to turn product rows into a scale load.

// "Toledo MGV5" -> modToledoMGV5, "Filizola" -> modFilizola (exact comparison); anything else: none.
std::optional<cargabal::TVektoCargaBalModelo> ModeloDoFormato(const QString& formato);

// The load folder below the executable's folder, ending in a separator: "Arquivos Balança/ToledoMGV5/"
// and "Arquivos Balança/Filizola/" for the window's formats; for the other models the model's text
// without blanks and brackets ("Arquivos Balança/ToledoMGV6/").
QString PastaCarga(const QString& pastaExecutavel, cargabal::TVektoCargaBalModelo modelo);

// The description search's filter: "PRODUTO_NOME LIKE" followed directly by the text with "%"
// appended, in single quotes, every quote inside doubled. For ALCATRA: PRODUTO_NOME LIKE'ALCATRA%'.
QString FiltroDescricao(const QString& texto);

// Walks the dataset from its first row through its filter, appending one item per row whose mark
// TARCALC_STATUSINSERCAO is exactly "T" (every row when somenteMarcados is false). The recipe text
// numbers the row's position in the walk, unmarked rows counted.
void AdicionarItens(TClientDataSet& cds, cargabal::TVektoCargaBalItens& itens, bool somenteMarcados);

// The item of the dataset's current row, `posicao` being its position in the walk (from 1).
void PreencherItem(const TClientDataSet& cds, int posicao, cargabal::TVektoCargaBalItem& item);
