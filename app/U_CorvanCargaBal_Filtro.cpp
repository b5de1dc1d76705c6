// The "Gerar Carga" tab's filter modes, searches and marks.

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/U_CorvanCargaBal.h"
#include "data/RepositorioProdutos.h"

void TF_CorvanCArgaBal::PrepararModoSemFiltro() {
  CheckBox1->setChecked(false);
  edtFiltro->clear();
  edtFiltro->setEnabled(false);
  BtnFiltro->setEnabled(false);
  m_filtroGrade->definirDescricao(QString());
  m_modeloGrade->fechar();
}

void TF_CorvanCArgaBal::BuscarProdutos(int modo) {
  m_modeloGrade->definirProdutos(modo == 0 ? Repositorio().PorCodigo(m_codigoPesquisado)
                                           : Repositorio().Todos());
}

bool TF_CorvanCArgaBal::GradeVazia() const {
  return m_filtroGrade->rowCount() == 0;
}

void TF_CorvanCArgaBal::cbxFiltroChange() {
  if (m_gerando) return;
  AtualizarDica();
  const int modo = cbxFiltro->currentIndex();
  if (modo == 0 || modo == 1) {
    CheckBox1->setChecked(false);
    edtFiltro->setEnabled(true);
    BtnFiltro->setEnabled(true);
    edtFiltro->clear();
    // The grid shows what "Gerar" walks: nothing until the first search.
    m_filtroGrade->definirDescricao(QString());
    m_modeloGrade->fechar();
    edtFiltro->setFocus();
  } else if (modo == 2) {
    PrepararModoSemFiltro();
    BuscarProdutos(modo);
    if (GradeVazia()) m_mensagens.informar(QStringLiteral("Não foi encontrado produtos no cadastro !"));
  } else if (modo == ModoAlterados) {
    MostrarAlterados(true);
  }
}

void TF_CorvanCArgaBal::BtnFiltroClick() {
  if (m_gerando) return;
  const int modo = cbxFiltro->currentIndex();
  if (modo == -1) {
    m_mensagens.informar(QStringLiteral("Escolha o tipo de pesquisa !"));
    return;
  }
  if (modo != 0 && modo != 1) return;
  const QString texto = edtFiltro->text();
  if (texto.isEmpty()) {
    m_mensagens.informar(QStringLiteral("Campo vazio. Preencha para realizar a pesquisa !"));
    return;
  }
  if (modo == 0) {
    bool ok = false;
    const int32_t codigo = texto.toInt(&ok);
    if (!ok) {
      // A pasted text or a number beyond 32 bits: nothing is searched, the grid stays empty.
      m_modeloGrade->fechar();
      m_mensagens.informar(QStringLiteral("Código inválido: %1").arg(texto));
      return;
    }
    m_codigoPesquisado = codigo;
    BuscarProdutos(0);
  } else {
    // Every search starts from unticked rows. The rows fetched when the mode was chosen are
    // searched again in memory; only an empty grid (after a mode change) goes to the database.
    m_filtroGrade->definirDescricao(texto);
    if (m_modeloGrade->aberta())
      m_modeloGrade->definirMarcas({});
    else
      BuscarProdutos(1);
  }
  if (GradeVazia()) m_mensagens.informar(QStringLiteral("Produto não encontrado !"));
}

bool TF_CorvanCArgaBal::edtFiltroKeyPress(QKeyEvent* evento) {
  const int tecla = evento->key();
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) Executar([this] { BtnFiltroClick(); });
  if (tecla == Qt::Key_Escape) edtFiltro->clear();
  if (cbxFiltro->currentIndex() != 0) return false;
  // In the code mode only digits and Backspace get through; keys that type no character
  // (arrows, Delete, Tab) are not characters and pass.
  const QString texto = evento->text();
  if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete || tecla == Qt::Key_Tab ||
      tecla == Qt::Key_Backtab || texto.isEmpty()) {
    return false;
  }
  return !(texto.size() == 1 && texto[0] >= QLatin1Char('0') && texto[0] <= QLatin1Char('9'));
}

void TF_CorvanCArgaBal::CheckBox1Click() {
  if (m_gerando) return;
  // "Marcar tudo" has no effect on the search by code; a grid emptied by a mode change has nothing.
  const int modo = cbxFiltro->currentIndex();
  if (modo == 1 || modo == 2 || modo == ModoAlterados) MarcarVisiveis(CheckBox1->isChecked());
}

void TF_CorvanCArgaBal::MarcarVisiveis(bool marcar) {
  // The rows the operator sees are ticked, or cleared, and ticks given one by one to others are
  // cleared; nothing is fetched again, so the operator ticks exactly the list he sees.
  std::vector<char> marcas(m_modeloGrade->produtos().size(), 0);
  if (marcar)
    for (int linha = 0; linha < m_filtroGrade->rowCount(); ++linha)
      marcas[static_cast<size_t>(m_filtroGrade->linhaDoModelo(linha))] = 1;
  m_modeloGrade->definirMarcas(std::move(marcas));
}

void TF_CorvanCArgaBal::AlternarMarcasSelecionadas() {
  const QModelIndex atual = cxGrid1->currentIndex();
  if (!atual.isValid() || m_gerando) return;
  const QModelIndex marcaAtual = m_filtroGrade->index(atual.row(), ModeloGradeProdutos::ColMarca);
  const bool marcar = marcaAtual.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked;
  // The selected rows go together when the current row is one of them; otherwise the current row.
  QModelIndexList linhas = cxGrid1->selectionModel()->selectedRows(ModeloGradeProdutos::ColMarca);
  if (!cxGrid1->selectionModel()->isRowSelected(atual.row(), QModelIndex())) linhas = {marcaAtual};
  for (const QModelIndex& linha : linhas)
    m_filtroGrade->setData(linha, marcar ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}
