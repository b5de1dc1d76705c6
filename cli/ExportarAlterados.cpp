#include "cli/ExportarAlterados.h"

#include <QJsonArray>

#include "cargabal/gravacao/TrocaCarga.h"
#include "cli/TextoLegivel.h"
#include "data/ProdutosAlterados.h"
#include "data/TClientDataSet.h"

namespace cargabal::cli {

std::vector<AlteracaoProduto> MarcarAlterados(TClientDataSet& todos, TVektoCargaBalModelo modelo,
                                              const QString& pasta, std::chrono::milliseconds espera,
                                              QTextStream& saida) {
  TrocaCarga::RecuperarAntesDeLer(pasta, espera);
  const std::vector<AlteracaoProduto> alteracoes = ProdutosAlterados(todos, modelo, pasta);
  for (const AlteracaoProduto& a : alteracoes) {
    // 001001 ALCATRA BOVINA: preço 39,90 → 41,50
    saida << QStringLiteral("%1 %2: %3")
                 .arg(a.Codigo, 6, 10, QLatin1Char('0'))
                 .arg(ComControlesNomeados(a.Descricao), ComControlesNomeados(a.texto))
          << '\n';
    if (a.indice < 0) continue;
    todos.DefinirValor(a.indice, QStringLiteral("TARCALC_STATUSINSERCAO"), QStringLiteral("T"));
  }
  saida.flush();
  return alteracoes;
}

QJsonObject AlteracoesEmJson(const std::vector<AlteracaoProduto>& alteracoes) {
  QJsonArray alterados, removidos;
  for (const AlteracaoProduto& a : alteracoes) {
    QJsonObject produto{{QStringLiteral("codigo"), static_cast<qint64>(a.Codigo)},
                        {QStringLiteral("descricao"), a.Descricao}};
    if (a.situacao == AlteracaoProduto::Situacao::Removido) {
      removidos.append(produto);
      continue;
    }
    produto.insert(QStringLiteral("situacao"), a.situacao == AlteracaoProduto::Situacao::Novo
                                                   ? QStringLiteral("novo")
                                                   : QStringLiteral("alterado"));
    produto.insert(QStringLiteral("alteracao"), a.texto);
    alterados.append(produto);
  }
  return {{QStringLiteral("alterados"), alterados}, {QStringLiteral("removidos"), removidos}};
}

}  // namespace cargabal::cli
