#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"
#include "data/Produto.h"

// What the window and `cargabal exportar` share to turn product rows into a scale load.

// "Toledo MGV5" -> modToledoMGV5, "Filizola" -> modFilizola (exact comparison); anything else: none.
std::optional<cargabal::TVektoCargaBalModelo> ModeloDoFormato(const QString& formato);

// The load folder below the executable's folder, ending in a separator: "Arquivos Balança/ToledoMGV5/"
// and "Arquivos Balança/Filizola/" for the window's formats; for the other models the model's text
// without blanks and brackets ("Arquivos Balança/ToledoMGV6/").
QString PastaCarga(const QString& pastaExecutavel, cargabal::TVektoCargaBalModelo modelo);

// The load item of a product row: label 1, sold by weight, sector code 1 named after the product's own
// sector, and the recipe text numbering `posicao`, the row's position in the list walked (from 1).
void PreencherItem(const Produto& produto, int posicao, cargabal::TVektoCargaBalItem& item);

// One item per product whose mark is set (`marcas[i]` for `produtos[i]`; every product when `marcas` is
// empty), each numbered by its position in `produtos`, unmarked rows counted.
void AdicionarItens(const std::vector<Produto>& produtos, const std::vector<char>& marcas,
                    cargabal::TVektoCargaBalItens& itens);
