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
#include "data/RepositorioProdutos.h"
#include "data/TextoAlteracao.h"

namespace {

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
  // No rows until the comparison is done: a failure below leaves the grid empty, never the whole list.
  PrepararModoSemFiltro();
  // The folder compared with is the one the next "Gerar" writes: the saved format's.
  LerConfiguracaoSalva();
  MostrarProximaCarga();
  const std::optional<cargabal::TVektoCargaBalModelo> modelo =
      ModeloSalvoOuAviso(QStringLiteral("; sem ele não há com que carga comparar"));
  if (!modelo) return;
  std::vector<Produto> todos = Repositorio().Todos();
  std::vector<QString> textos(todos.size());
  std::vector<char> marcas(todos.size(), 0);
  // A product no longer weighed has no row here; `cargabal exportar --alterados` lists it.
  for (const cargabal::AlteracaoProduto& a :
       ProdutosAlterados(todos, *modelo, PastaCarga(PastaExecutavel(), *modelo)))
    if (a.indice >= 0) {
      textos[static_cast<size_t>(a.indice)] = cargabal::TextoAlteracao(a);
      marcas[static_cast<size_t>(a.indice)] = 1;
    }
  // Every row is kept (a pending partial load may tick an unchanged one); the grid shows the changed.
  m_modeloGrade->definirAlterados(std::move(todos), std::move(textos));
  m_modeloGrade->definirMarcas(std::move(marcas));
  if (!cxGrid1->itemDelegateForColumn(ModeloGradeProdutos::ColAlteracao))
    cxGrid1->setItemDelegateForColumn(ModeloGradeProdutos::ColAlteracao, new DelegadoQuebraLinha(cxGrid1));
  AjustarColunas();
  if (avisarVazio && GradeVazia())
    m_mensagens.informar(QStringLiteral("Nenhum produto alterado desde a última carga."));
}

void TF_CorvanCArgaBal::AjustarAlturaDasLinhas() {
  if (!m_modeloGrade->comAlteracoes()) return;
  QHeaderView* linhas = cxGrid1->verticalHeader();
  const int largura = cxGrid1->horizontalHeader()->sectionSize(ModeloGradeProdutos::ColAlteracao);
  // The text's room inside the cell, as the style lays it out.
  const QStyle* estilo = cxGrid1->style();
  const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cxGrid1) + 1;
  const int espaco = std::max(largura - 2 * margem, 20);
  const QFontMetrics medidas(cxGrid1->font());
  const int padrao = linhas->defaultSectionSize();
  const int extra = padrao - medidas.height();
  for (int linha = 0; linha < m_filtroGrade->rowCount(); ++linha) {
    const QString& texto = m_modeloGrade->alteracao(m_filtroGrade->linhaDoModelo(linha));
    int altura = padrao;
    // Most changes fit one line; only the others are measured wrapped.
    if (medidas.horizontalAdvance(texto) > espaco)
      altura = std::max(
          padrao,
          medidas.boundingRect(QRect(0, 0, espaco, 100000), Qt::TextWordWrap, texto).height() + extra);
    if (linhas->sectionSize(linha) != altura) linhas->resizeSection(linha, altura);
  }
}
