#pragma once

#include <QString>
#include <QTextStream>
#include <chrono>

#include <QJsonObject>
#include <vector>

#include "cargabal/carga/AlteracoesEnviados.h"
#include "cargabal/modelo/Enumeracoes.h"
#include "data/Produto.h"

namespace cargabal::cli {

// `exportar --alterados`: marks the rows (`marcas`, one per row of every weighed product) whose product is
// new or differs from the record of `pasta`, and prints one line per product that changed, those the record
// holds that are no longer weighed products included ("removido": the scales keep them). Every change, in
// that order; the rows marked, which the export then writes, are those with an `indice`. A replacement a
// killed run left in `pasta` is finished (or undone) first, under the folder's lock waited for at most
// `espera`. Control characters in the names are printed by name ("<CR>"), so that each product keeps one
// line.
std::vector<AlteracaoProduto> MarcarAlterados(const std::vector<Produto>& todos, std::vector<char>& marcas,
                                              TVektoCargaBalModelo modelo, const QString& pasta,
                                              std::chrono::milliseconds espera, QTextStream& saida);

// The changes as the report carries them: "alterados" (código, descrição, situação "novo" or
// "alterado", alteração) and "removidos" (código, descrição).
QJsonObject AlteracoesEmJson(const std::vector<AlteracaoProduto>& alteracoes);

}  // namespace cargabal::cli
