/*
 * Finds the weighed products that differ from the folder's record, prints one line for each change
 * and marks the rows the export must write; AlteracoesEmJson turns the same list of changes into
 * the report's JSON. MarcarAlterados works in a fixed order. It first recovers the folder, then
 * compares the products with the record, drops the removed products an earlier run already told
 * and stores this run's removed codes back. Only after that does it print and mark.
 */
#include "cli/ExportarAlterados.h"

#include <QFileInfo>
#include <QJsonArray>
#include <algorithm>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/gravacao/ArquivoDaPasta.h"
#include "cargabal/gravacao/TrocaCarga.h"
#include "data/ProdutosAlterados.h"
#include "data/TextoAlteracao.h"
#include "relatorio/TextoLegivel.h"

namespace cargabal::cli {

std::vector<AlteracaoProduto> MarcarAlterados(const std::vector<Produto>& todos, std::vector<char>& marcas,
                                              TVektoCargaBalModelo modelo, const QString& pasta,
                                              std::chrono::milliseconds espera, QTextStream& saida) {
  // Runs before ProdutosAlterados so the comparison reads a finished record, not one that a killed
  // run left halfway through a replacement.
  TrocaCarga::RecuperarAntesDeLer(pasta, espera, TVektoCargaBal::ArquivosDeRegistro());
  std::vector<AlteracaoProduto> alteracoes = ProdutosAlterados(todos, modelo, pasta);
  marcas.assign(todos.size(), 0);
  // A removed product is told by the first run that sees it gone, and recorded as told.
  std::vector<int32_t> avisados, removidos;
  const QString registro = pasta + RegistroEnviados::NomeArquivo();
  const auto lido =
      QFileInfo::exists(registro) ? RegistroEnviados::Interpretar(LerArquivoDaPasta(registro)) : std::nullopt;
  // The told codes are used only when the record exists, can be read and belongs to the same
  // modelo; otherwise every removed product is told again. std::binary_search assumes
  // RemovidosAvisados gives its codes in ascending order.
  if (lido && lido->Modelo() == modelo) avisados = lido->RemovidosAvisados();
  // Every removed code goes into `removidos`, told or not, so the record keeps it; only the ones
  // already told leave the list. Example: the record told {5} and {5,7} are removed now, so 7 is
  // printed and {5,7} is stored, and the next run prints neither.
  std::erase_if(alteracoes, [&](const AlteracaoProduto& a) {
    if (a.situacao != AlteracaoProduto::Situacao::Removido) return false;
    removidos.push_back(a.Codigo);
    return std::binary_search(avisados.begin(), avisados.end(), a.Codigo);
  });
  RegistroEnviados::GuardarRemovidosAvisados(pasta, modelo, std::move(removidos), espera);
  for (const AlteracaoProduto& a : alteracoes) {
    // 001001 ALCATRA BOVINA: preço 39,90 → 41,50
    saida << QStringLiteral("%1 %2: %3")
                 .arg(a.Codigo, 6, 10, QLatin1Char('0'))
                 .arg(ComControlesNomeados(a.Descricao), ComControlesNomeados(TextoAlteracao(a)))
          << '\n';
    // A removed product has no row (negative `indice`): it is printed but marks nothing.
    if (a.indice < 0) continue;
    marcas[static_cast<size_t>(a.indice)] = 1;
  }
  saida.flush();
  return alteracoes;
}

QJsonObject AlteracoesEmJson(const std::vector<AlteracaoProduto>& alteracoes) {
  QJsonArray alterados, removidos;
  for (const AlteracaoProduto& a : alteracoes) {
    QJsonObject produto{{QStringLiteral("codigo"), static_cast<qint64>(a.Codigo)},
                        {QStringLiteral("descricao"), a.Descricao}};
    // A removed product carries only código and descrição; the others also get their situação and
    // the text of the change.
    if (a.situacao == AlteracaoProduto::Situacao::Removido) {
      removidos.append(produto);
      continue;
    }
    produto.insert(QStringLiteral("situacao"), a.situacao == AlteracaoProduto::Situacao::Novo
                                                   ? QStringLiteral("novo")
                                                   : QStringLiteral("alterado"));
    produto.insert(QStringLiteral("alteracao"), TextoAlteracao(a));
    alterados.append(produto);
  }
  return {{QStringLiteral("alterados"), alterados}, {QStringLiteral("removidos"), removidos}};
}

}  // namespace cargabal::cli
