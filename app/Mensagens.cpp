#include "app/Mensagens.h"

#include <QMessageBox>
#include <cstdio>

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
  std::fprintf(stderr, "%s: %s\n", tipo, ParaCaixa(texto).toLocal8Bit().constData());
}

}  // namespace

void MensagensCaixa::informar(const QString& texto) {
  if (m_silenciosa) return Escrever("Informação", texto);
  QMessageBox::information(m_janela, TituloAplicacao(), ParaCaixa(texto));
}

void MensagensCaixa::erro(const QString& texto) {
  if (m_silenciosa) return Escrever("Erro", texto);
  QMessageBox::critical(m_janela, TituloAplicacao(), ParaCaixa(texto));
}

bool MensagensCaixa::perguntar(const QString& texto) {
  if (m_silenciosa) {
    Escrever("Pergunta (respondida não)", texto);
    return false;
  }
  return QMessageBox::question(m_janela, TituloAplicacao(), ParaCaixa(texto)) == QMessageBox::Yes;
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
