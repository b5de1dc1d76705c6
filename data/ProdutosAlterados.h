#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "cargabal/carga/AlteracoesEnviados.h"
#include "cargabal/carga/RegistroEnviados.h"
#include "data/Produto.h"

// What the window's "  Alterados" mode and `cargabal exportar --alterados` share: the weighed products
// that differ from what a load folder's scales were last sent.

// The products of the rows with the values their load items get (the same as "Gerar" gives them).
std::vector<cargabal::ProdutoEnviado> ProdutosEnviaveis(const std::vector<Produto>& produtos);

// The products that are new or differ from the record of `pasta`, in row order (`indice` is the row),
// then the products the record holds that the rows do not have ("removido").
std::vector<cargabal::AlteracaoProduto> ProdutosAlterados(const std::vector<Produto>& produtos,
                                                          cargabal::TVektoCargaBalModelo modelo,
                                                          const QString& pasta);

// For a run that sends only what changed into `pasta`: the partial load the folder still holds as the
// last such run wrote it (the scale's software has not taken it yet) is kept in the new one. The rows of
// its products are marked (`marcas`, one per row), so that the new load writes them with the
// database's values (the newer value wins) in the order a full load gives them; returned are its items
// whose product has no row any more, for the run to append (with the values the record keeps for it). Nothing
// is marked when there is no such load. Throws leitura::ECargaDanificada when the folder's partial load is
// damaged.
std::unique_ptr<cargabal::TVektoCargaBalItens> MarcarCargaParcialPendente(
    const std::vector<Produto>& produtos, std::vector<char>& marcas, cargabal::TVektoCargaBalModelo modelo,
    const QString& pasta);
