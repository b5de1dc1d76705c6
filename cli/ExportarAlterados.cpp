#include "cli/ExportarAlterados.h"

#include "cargabal/gravacao/TrocaCarga.h"
#include "cli/TextoLegivel.h"
#include "data/ProdutosAlterados.h"
#include "data/TClientDataSet.h"

namespace cargabal::cli {

int MarcarAlterados(TClientDataSet& todos, TVektoCargaBalModelo modelo, const QString& pasta,
                    std::chrono::milliseconds espera, QTextStream& saida) {
  TrocaCarga::RecuperarAntesDeLer(pasta, espera);
  const std::vector<AlteracaoProduto> alteracoes = ProdutosAlterados(todos, modelo, pasta);
  int marcados = 0;
  for (const AlteracaoProduto& a : alteracoes) {
    // 001001 ALCATRA BOVINA: preço 39,90 → 41,50
    saida << QStringLiteral("%1 %2: %3")
                 .arg(a.Codigo, 6, 10, QLatin1Char('0'))
                 .arg(ComControlesNomeados(a.Descricao), ComControlesNomeados(a.texto))
          << '\n';
    if (a.indice < 0) continue;
    todos.DefinirValor(a.indice, QStringLiteral("TARCALC_STATUSINSERCAO"), QStringLiteral("T"));
    ++marcados;
  }
  saida.flush();
  return marcados;
}

}  // namespace cargabal::cli
