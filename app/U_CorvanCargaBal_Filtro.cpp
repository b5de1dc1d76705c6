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
#include "data/Carga.h"
#include "data/TDm_CorvanCargaBal.h"

namespace {

const QString kMarca = QStringLiteral("TARCALC_STATUSINSERCAO");

}  // namespace

TClientDataSet* TF_CorvanCArgaBal::CadeiaDoModo(int modo) const {
  switch (modo) {
    case 0:
      return &Modulo().GridProdCod_CadCds;
    case 1:
      return &Modulo().GridProdNome_CadCds;
    case 2:
    case ModoAlterados:
      return &Modulo().GridProdAll_CadCds;
    default:
      return nullptr;
  }
}

void TF_CorvanCArgaBal::FecharCadeia(TClientDataSet& cds) {
  Modulo().QueryDe(cds).Close();
  cds.Close();
}

void TF_CorvanCArgaBal::PrepararModoSemFiltro() {
  TDm_CorvanCargaBal& dm = Modulo();
  CheckBox1->setChecked(false);
  edtFiltro->clear();
  edtFiltro->setEnabled(false);
  BtnFiltro->setEnabled(false);
  FecharCadeia(dm.GridProdCod_CadCds);
  FecharCadeia(dm.GridProdNome_CadCds);
  FecharCadeia(dm.GridProdAll_CadCds);
}

void TF_CorvanCArgaBal::MostrarCadeia(TClientDataSet* cds) {
  m_modeloGrade->definirConjunto(cds);
}

bool TF_CorvanCArgaBal::GradeVazia() const {
  const TClientDataSet* cds = m_modeloGrade->conjunto();
  return !cds || !cds->Active() || cds->RecordCount() == 0;
}

void TF_CorvanCArgaBal::cbxFiltroChange() {
  if (m_gerando) return;
  AtualizarDica();
  TDm_CorvanCargaBal& dm = Modulo();
  const int modo = cbxFiltro->currentIndex();
  if (modo == 0 || modo == 1) {
    CheckBox1->setChecked(false);
    edtFiltro->setEnabled(true);
    BtnFiltro->setEnabled(true);
    edtFiltro->clear();
    FecharCadeia(dm.GridProdAll_CadCds);
    FecharCadeia(dm.GridProdNome_CadCds);
    FecharCadeia(dm.GridProdCod_CadCds);
    // The grid shows the chain that "Gerar" walks: empty until the first search.
    MostrarCadeia(CadeiaDoModo(modo));
    edtFiltro->setFocus();
  } else if (modo == 2) {
    PrepararModoSemFiltro();
    dm.GridProdAll_CadCds.Open();
    MostrarCadeia(&dm.GridProdAll_CadCds);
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
  TDm_CorvanCargaBal& dm = Modulo();
  if (modo == 0) {
    TClientDataSet& cds = dm.GridProdCod_CadCds;
    FecharCadeia(cds);
    cds.FetchParams();
    bool ok = false;
    const int32_t codigo = texto.toInt(&ok);
    if (!ok) {
      // A pasted text or a number beyond 32 bits: the chain stays closed.
      m_mensagens.informar(QStringLiteral("Código inválido: %1").arg(texto));
      return;
    }
    cds.SetParamAsInteger(QStringLiteral("COD"), codigo);
    cds.Open();
    MostrarCadeia(&cds);
  } else {
    TClientDataSet& cds = dm.GridProdNome_CadCds;
    // Every search starts from unmarked rows. The rows fetched when the mode was chosen are
    // filtered again in memory; only a closed chain (after a mode change) goes to the database.
    if (cds.Active()) {
      cds.SetFiltered(false);
      DesmarcarTodas(cds);
    } else {
      dm.Reabrir(cds);
    }
    MostrarCadeia(&cds);
    cds.SetFiltered(false);
    cds.SetFilter(FiltroDescricao(texto));
    cds.SetFiltered(true);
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
  const int modo = cbxFiltro->currentIndex();
  if (modo == ModoAlterados) return MarcarAlterados(CheckBox1->isChecked());
  if (modo != 1 && modo != 2) return;
  MarcarTodos(*CadeiaDoModo(modo), CheckBox1->isChecked());
}

void TF_CorvanCArgaBal::DesmarcarTodas(TClientDataSet& cds) {
  cds.DefinirEmTodas(kMarca, QStringLiteral("F"), QStringLiteral("F"));
}

void TF_CorvanCArgaBal::MarcarTodos(TClientDataSet& cds, bool marcar) {
  // Every row the filter lets through is marked, or cleared, and ticks given one by one elsewhere
  // are cleared, as a refetch would leave them; the rows on screen are not fetched again, so the
  // operator marks exactly the list he sees. A chain closed by a mode change shows no rows and
  // has none to mark.
  if (!cds.Active()) return;
  cds.DefinirEmTodas(kMarca, marcar ? QStringLiteral("T") : QStringLiteral("F"), QStringLiteral("F"));
}

void TF_CorvanCArgaBal::AlternarMarcasSelecionadas() {
  const QModelIndex atual = cxGrid1->currentIndex();
  if (!atual.isValid() || m_gerando) return;
  const QModelIndex marcaAtual = m_modeloGrade->index(atual.row(), ModeloGradeProdutos::ColMarca);
  const bool marcar = marcaAtual.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked;
  // The selected rows go together when the current row is one of them; otherwise the current row.
  QModelIndexList linhas = cxGrid1->selectionModel()->selectedRows(ModeloGradeProdutos::ColMarca);
  if (!cxGrid1->selectionModel()->isRowSelected(atual.row(), QModelIndex())) linhas = {marcaAtual};
  for (const QModelIndex& linha : linhas)
    m_modeloGrade->setData(linha, marcar ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}
