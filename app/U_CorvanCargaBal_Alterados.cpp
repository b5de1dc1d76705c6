// The "  Alterados" filter mode: the weighed products that are new or differ from what the scales of
// the saved format's folder were last sent, each ticked, with what changed.

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <optional>
#include <vector>

#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/U_CorvanCargaBal.h"
#include "data/Carga.h"
#include "data/ProdutosAlterados.h"
#include "data/TDm_CorvanCargaBal.h"

namespace {

const QString kMarca = QStringLiteral("TARCALC_STATUSINSERCAO");

// The "Alteração" cells wrap their text at word boundaries, the other columns keep one line each.
class DelegadoQuebraLinha : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    opcao->features |= QStyleOptionViewItem::WrapText;
  }
};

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
    textos << a.texto;
  }
  for (const int linha : linhas) todos.DefinirValor(linha, kMarca, QStringLiteral("T"));
  m_modeloGrade->definirRecorte(&todos, std::move(linhas), std::move(textos));
  if (!cxGrid1->itemDelegateForColumn(ModeloGradeProdutos::ColAlteracao))
    cxGrid1->setItemDelegateForColumn(ModeloGradeProdutos::ColAlteracao, new DelegadoQuebraLinha(cxGrid1));
  AjustarColunas();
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

void TF_CorvanCArgaBal::AjustarAlturaDasLinhas() {
  if (!m_modeloGrade->temRecorte()) return;
  QHeaderView* linhas = cxGrid1->verticalHeader();
  const int largura = cxGrid1->horizontalHeader()->sectionSize(ModeloGradeProdutos::ColAlteracao);
  // The text's room inside the cell, as the style lays it out.
  const QStyle* estilo = cxGrid1->style();
  const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cxGrid1) + 1;
  const int espaco = std::max(largura - 2 * margem, 20);
  const QFontMetrics medidas(cxGrid1->font());
  const int padrao = linhas->defaultSectionSize();
  const int extra = padrao - medidas.height();
  for (int linha = 0; linha < m_modeloGrade->rowCount(); ++linha) {
    const QString texto = m_modeloGrade->index(linha, ModeloGradeProdutos::ColAlteracao).data().toString();
    int altura = padrao;
    // Most changes fit one line; only the others are measured wrapped.
    if (medidas.horizontalAdvance(texto) > espaco)
      altura = std::max(
          padrao,
          medidas.boundingRect(QRect(0, 0, espaco, 100000), Qt::TextWordWrap, texto).height() + extra);
    if (linhas->sectionSize(linha) != altura) linhas->resizeSection(linha, altura);
  }
}
