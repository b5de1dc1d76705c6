// The main window: its life, its keys, and what every command shares.

#include "app/U_CorvanCargaBal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <new>

#include "app/ArquivoIni.h"
#include "app/Figura.h"
#include "app/Mensagens.h"
#include "cargabal/modelo/ErroComMensagem.h"
#include "data/ErroBanco.h"
#include "data/RepositorioProdutos.h"
#include "instalacao/Instalacao.h"

QString TextoDoErro(const std::exception& erro) {
  // The database's errors carry a text for the operator, the sentence first and the detail under it.
  if (const auto* e = dynamic_cast<const ErroBanco*>(&erro)) return e->textoDoOperador();
  if (const auto* e = dynamic_cast<const ErroComMensagem*>(&erro)) return e->mensagem();
  if (dynamic_cast<const std::bad_alloc*>(&erro))
    return QStringLiteral(
        "Não há memória suficiente para concluir a operação. Feche outros programas e "
        "tente de novo.");
  return QStringLiteral(
             "Ocorreu uma falha inesperada no programa. Tente de novo; se ela se repetir, "
             "informe o suporte.\r\nDetalhe: ") +
         QString::fromUtf8(erro.what());
}

TF_CorvanCArgaBal::TF_CorvanCArgaBal(Mensagens& mensagens, const QString& caminhoExecutavel, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_caixas(mensagens),
      m_caminhoExecutavel(caminhoExecutavel) {
  setObjectName(QStringLiteral("F_CorvanCArgaBal"));
  criarControles();
  VektoCargaBal1.Modelo = cargabal::modFilizola;
  VektoCargaBal1.OnProgresso = [this](const QString& mensagem, int32_t atual, int32_t total) {
    VektoCargaBal1Progresso(mensagem, atual, total);
  };
  // The window sees every key before the focused control does (and the filter box's keys, and
  // the settings tab's size for its background, through the same filter).
  qApp->installEventFilter(this);
  FormCreate();
}

TF_CorvanCArgaBal::~TF_CorvanCArgaBal() {
  qApp->removeEventFilter(this);
}

void TF_CorvanCArgaBal::AssociarRepositorio(RepositorioProdutos* repositorio) {
  m_repositorio = repositorio;
}

QString TF_CorvanCArgaBal::PastaExecutavel() const {
  return PastasDoExecutavel(QFileInfo(m_caminhoExecutavel).absolutePath()).estado;
}

QString TF_CorvanCArgaBal::ArquivoConfiguracao() const {
  return CaminhoConfiguracao(QDir(PastaExecutavel()).filePath(QFileInfo(m_caminhoExecutavel).fileName()));
}

RepositorioProdutos& TF_CorvanCArgaBal::Repositorio() const {
  if (!m_repositorio) throw ErroBanco(QStringLiteral("A conexão com o banco de dados não foi criada."));
  return *m_repositorio;
}

void TF_CorvanCArgaBal::Executar(const std::function<void()>& comando) {
  // A search or a refetch of a large shop takes a moment: the cursor says so from the start.
  const CursorOcupado ocupado;
  try {
    comando();
  } catch (const std::exception& e) {
    m_mensagens.erro(TextoDoErro(e));
  }
}

void TF_CorvanCArgaBal::FormCreate() {
  LerConfiguracao();
}

void TF_CorvanCArgaBal::FormKeyPress(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) close();
}

bool TF_CorvanCArgaBal::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* alvo = qobject_cast<QWidget*>(objeto);
    // The key reaches the window first, once (it may travel up the parents afterwards), and is
    // never taken from the control.
    if (alvo && isVisible() && (alvo == this || isAncestorOf(alvo))) FormKeyPress(tecla);
    if (objeto == edtFiltro) return edtFiltroKeyPress(tecla);
    // Enter on a focused button presses it, as Space does.
    if (auto* botao = qobject_cast<QPushButton*>(objeto);
        botao && botao->window() == this && botao->isEnabled() && tecla->modifiers() == Qt::NoModifier &&
        (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
      botao->click();
      return true;
    }
    if (objeto == cxGrid1 && tecla->key() == Qt::Key_Space && tecla->modifiers() == Qt::NoModifier) {
      AlternarMarcasSelecionadas();
      return true;
    }
  } else if (objeto == this && evento->type() == QEvent::WindowActivate) {
    AtualizarConfiguracaoSalva();
  } else if (objeto == cxGrid1->viewport() && evento->type() == QEvent::Resize) {
    AjustarColunas();
  } else if (objeto == TabSheet2 && evento->type() == QEvent::Resize) {
    Image2->setGeometry(TabSheet2->rect());
    Image2->lower();
  }
  return QWidget::eventFilter(objeto, evento);
}

void TF_CorvanCArgaBal::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (m_centralizada) return;
  m_centralizada = true;
  if (const QScreen* tela = screen()) {
    QRect quadro = frameGeometry();
    quadro.moveCenter(tela->availableGeometry().center());
    move(quadro.topLeft());
  }
}

void TF_CorvanCArgaBal::EncerrarPeloSistema() {
  m_interromper = m_gerando;
  // A box waiting for a click would hold the shutdown: each one is answered with its escape button.
  for (int i = 0; i < 16; ++i) {
    QWidget* caixa = QApplication::activeModalWidget();
    if (!caixa) break;
    if (auto* dialogo = qobject_cast<QDialog*>(caixa))
      dialogo->reject();
    else
      caixa->close();
  }
  close();
}

void TF_CorvanCArgaBal::closeEvent(QCloseEvent* evento) {
  // A load being written finishes first; the window closes right after it.
  if (m_gerando) {
    m_fecharAoTerminar = true;
    evento->ignore();
    return;
  }
  QWidget::closeEvent(evento);
}
