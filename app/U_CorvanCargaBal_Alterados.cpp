// The "  Alterados" filter mode: the weighed products that are new or differ from what the scales of
// the saved format's folder were last sent, each ticked, with what changed.

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <optional>
#include <vector>

#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/U_CorvanCargaBal.h"
#include "data/Carga.h"
#include "data/ProdutosAlterados.h"
#include "data/TDm_CorvanCargaBal.h"
#include "data/TextoAlteracao.h"

namespace {

const QString kMarca = QStringLiteral("TARCALC_STATUSINSERCAO");

}  // namespace

void TF_CorvanCArgaBal::MostrarAlterados(bool avisarVazio) {
  TDm_CorvanCargaBal& dm = Modulo();
  PrepararModoSemFiltro();
  TClientDataSet& todos = dm.GridProdAll_CadCds;
  // No rows until the comparison is done: a failure below leaves the grid empty, never the whole list.
  m_modeloGrade->definirRecorte(&todos, {}, {});
  // The folder compared with is the one the next "Gerar" writes: the saved format's.
  dm.Reabrir(dm.Config_CadCds);
  MostrarProximaCarga();
  const std::optional<cargabal::TVektoCargaBalModelo> modelo = ModeloDoFormato(FormatoSalvo());
  if (!modelo) {
    m_mensagens.informar(
        QStringLiteral("Nenhum formato de arquivo de carga está configurado. Escolha o modelo na aba "
                       "\"Configurações\" e clique em \"Salvar\"; sem ele não há com que carga comparar."));
    return;
  }
  todos.Open();
  const std::vector<cargabal::AlteracaoProduto> alteracoes =
      ProdutosAlterados(todos, *modelo, PastaCarga(PastaExecutavel(), *modelo));
  std::vector<int> linhas;
  QStringList textos;
  for (const cargabal::AlteracaoProduto& a : alteracoes) {
    // A product no longer weighed has no row here; `cargabal exportar --alterados` lists it.
    if (a.indice < 0) continue;
    linhas.push_back(a.indice);
    textos << cargabal::TextoAlteracao(a);
  }
  for (const int linha : linhas) todos.DefinirValor(linha, kMarca, QStringLiteral("T"));
  m_modeloGrade->definirRecorte(&todos, std::move(linhas), std::move(textos));
  cxGrid1->horizontalHeader()->resizeSection(ModeloGradeProdutos::ColAlteracao, 260);
  if (avisarVazio && m_modeloGrade->rowCount() == 0)
    m_mensagens.informar(QStringLiteral("Nenhum produto alterado desde a última carga."));
}

void TF_CorvanCArgaBal::MarcarAlterados(bool marcar) {
  if (!m_modeloGrade->temRecorte()) return;
  const QVariant valor = marcar ? Qt::Checked : Qt::Unchecked;
  for (int linha = 0; linha < m_modeloGrade->rowCount(); ++linha)
    m_modeloGrade->setData(m_modeloGrade->index(linha, ModeloGradeProdutos::ColMarca), valor,
                           Qt::CheckStateRole);
}
