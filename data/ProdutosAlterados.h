#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "cargabal/carga/AlteracoesEnviados.h"
#include "cargabal/carga/RegistroEnviados.h"

class TClientDataSet;

// What the window's "  Alterados" mode and `cargabal exportar --alterados` share: the weighed products
// that differ from what a load folder's scales were last sent.

// The products of the dataset's rows, walked from the first row through its filter, with the values
// their load items get (the same as "Gerar" gives them).
std::vector<cargabal::ProdutoEnviado> ProdutosDoConjunto(TClientDataSet& cds);

// The products of the dataset that are new or differ from the record of `pasta`, in row order (`indice`
// is the row), then the products the record holds that the dataset does not have ("removido").
std::vector<cargabal::AlteracaoProduto> ProdutosAlterados(TClientDataSet& cds,
                                                          cargabal::TVektoCargaBalModelo modelo,
                                                          const QString& pasta);
