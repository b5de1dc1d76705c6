/*
 * Implements the message services. MensagensCaixa shows Qt message boxes, or writes to standard
 * error once silenced. MensagensConsole always writes to standard error. MensagensSemEspera wraps
 * another service and swaps an active override cursor for the arrow around each call. Texts lose
 * their CR LF pairs through ParaCaixa before they are shown or written.
 */
#include "app/Mensagens.h"

#include <QApplication>

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "cargabal/log/Log.h"

QString ComLocalDoLog(const QString& texto) {
  const QString arquivo = cargabal::log::ArquivoLog();
  // With no log file, the text comes back unchanged, so callers can pass any text through.
  if (arquivo.isEmpty()) return texto;
  return texto + QStringLiteral("\n\nRegistro de eventos: %1").arg(QDir::toNativeSeparators(arquivo));
}

QString TituloAplicacao() {
  return QStringLiteral("Corvan - Balança");
}

namespace {

// The texts keep the CR LF of the messages that join two lines; a label wants a plain line feed.
QString ParaCaixa(const QString& texto) {
  QString t = texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

void Escrever(const char* tipo, const QString& texto) {
  // toLocal8Bit converts the text to the terminal's local encoding.
  std::fprintf(stderr, "%s: %s\n", tipo, ParaCaixa(texto).toLocal8Bit().constData());
}

// Every box is a line of the log too: what the operator was told, and when.
void Registrar(bool erro, const QString& texto) {
  QString linha = ParaCaixa(texto);
  // Each line break becomes " / " so that one box stays one log line: "A\r\nB" is logged as "A /
  // B".
  linha.replace(u'\n', QStringLiteral(" / "));
  if (erro)
    qCWarning(lcJanela).noquote() << QStringLiteral("Caixa de erro: ") + linha;
  else
    qCInfo(lcJanela).noquote() << QStringLiteral("Caixa de informação: ") + linha;
}

}  // namespace

void MensagensCaixa::informar(const QString& texto) {
  Registrar(false, texto);
  // The text is logged before the silence check, so a silenced run still records what the box
  // would have said.
  if (m_silenciosa) return Escrever("Informação", texto);
  QMessageBox::information(m_janela, TituloAplicacao(), ParaCaixa(texto));
}

void MensagensCaixa::erro(const QString& texto) {
  Registrar(true, texto);
  if (m_silenciosa) return Escrever("Erro", texto);
  // Only error boxes get the log's path appended; the log line above holds the text without it.
  QMessageBox::critical(m_janela, TituloAplicacao(), ParaCaixa(ComLocalDoLog(texto)));
}

bool MensagensCaixa::perguntar(const QString& texto) {
  // Questions are not logged. A silenced question is answered no without waiting.
  if (m_silenciosa) {
    Escrever("Pergunta (respondida não)", texto);
    return false;
  }
  return QMessageBox::question(m_janela, TituloAplicacao(), ParaCaixa(texto)) == QMessageBox::Yes;
}

void MensagensCaixa::mostrarTexto(const QString& texto) {
  if (m_silenciosa) return Escrever("Informação", texto);
  QDialog janela(m_janela);
  janela.setWindowTitle(TituloAplicacao());
  // The widgets are parented to the dialog on the stack, which deletes them when it goes out of
  // scope.
  auto* caixa = new QPlainTextEdit(ParaCaixa(texto), &janela);
  caixa->setReadOnly(true);
  caixa->setLineWrapMode(QPlainTextEdit::NoWrap);
  caixa->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* botoes = new QDialogButtonBox(&janela);
  botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
  auto* disposicao = new QVBoxLayout(&janela);
  disposicao->addWidget(caixa);
  disposicao->addWidget(botoes);
  janela.resize(900, 500);
  janela.exec();
}

void MensagensConsole::informar(const QString& texto) {
  Escrever("Informação", texto);
}
void MensagensConsole::erro(const QString& texto) {
  Escrever("Erro", texto);
}
bool MensagensConsole::perguntar(const QString& texto) {
  Escrever("Pergunta (respondida não)", texto);
  return false;
}

namespace {

// The arrow while a box is open, when a command has set another cursor.
class CursorDaCaixa {
 public:
  // The arrow is pushed only when an override cursor is already active, and the destructor pops
  // just that one, so the cursor stack ends as it began.
  CursorDaCaixa() : m_ativo(QApplication::overrideCursor() != nullptr) {
    if (m_ativo) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~CursorDaCaixa() {
    if (m_ativo) QApplication::restoreOverrideCursor();
  }
  CursorDaCaixa(const CursorDaCaixa&) = delete;
  CursorDaCaixa& operator=(const CursorDaCaixa&) = delete;

 private:
  bool m_ativo;
};

}  // namespace

void MensagensSemEspera::informar(const QString& texto) {
  const CursorDaCaixa cursor;
  m_destino.informar(texto);
}
void MensagensSemEspera::erro(const QString& texto) {
  const CursorDaCaixa cursor;
  m_destino.erro(texto);
}
bool MensagensSemEspera::perguntar(const QString& texto) {
  const CursorDaCaixa cursor;
  return m_destino.perguntar(texto);
}
void MensagensSemEspera::mostrarTexto(const QString& texto) {
  const CursorDaCaixa cursor;
  m_destino.mostrarTexto(texto);
}

CursorOcupado::CursorOcupado() {
  // Override cursors stack: each instance pushes one and its destructor pops one, so nested
  // commands restore the cursor in order.
  QApplication::setOverrideCursor(Qt::WaitCursor);
}
CursorOcupado::~CursorOcupado() {
  QApplication::restoreOverrideCursor();
}
