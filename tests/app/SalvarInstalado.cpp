// Presses "Salvar" on the settings tab of the window exactly as the installed program does it (its
// folders, its process set-up), without a display. scripts/testar-pacote.sh runs it as each operator
// of the installed package, one after the other.
//
//   QT_QPA_PLATFORM=offscreen salvar_instalado [/usr/bin/CorvanCargaBal] [FORMATO]
//
// Exit 0 when the window said "Configurações Salvas!" and showed no error; 1 otherwise (the texts on
// the standard error output).

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <cstdio>

#include "app/Mensagens.h"
#include "app/Programa.h"
#include "app/U_CorvanCargaBal.h"
#include "instalacao/Configuracao.h"
#include "instalacao/Instalacao.h"

namespace {

class Registro : public Mensagens {
 public:
  void informar(const QString& texto) override {
    std::fprintf(stderr, "informação: %s\n", qPrintable(texto));
    if (texto == QStringLiteral("Configurações Salvas!")) salvo = true;
  }
  void erro(const QString& texto) override {
    std::fprintf(stderr, "erro: %s\n", qPrintable(texto));
    ++erros;
  }
  bool perguntar(const QString& texto) override {
    std::fprintf(stderr, "pergunta: %s\n", qPrintable(texto));
    return false;
  }
  bool salvo = false;
  int erros = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication aplicacao(argc, argv);
  const QStringList argumentos = QCoreApplication::arguments();
  const QString executavel = argumentos.value(1, QStringLiteral(CARGABAL_PASTA_PROGRAMAS "/CorvanCargaBal"));
  PrepararProcesso(PastasDoExecutavel(QFileInfo(executavel).absolutePath()));
  Registro registro;
  Programa programa(registro, executavel);
  TF_CorvanCArgaBal& janela = programa.F_CorvanCArgaBal();
  if (argumentos.size() > 2) {
    auto* formato = janela.findChild<QComboBox*>(QStringLiteral("cbxModelo"));
    if (formato) formato->setCurrentText(argumentos[2]);
  }
  auto* salvar = janela.findChild<QPushButton*>(QStringLiteral("Button1"));
  if (!salvar) {
    std::fprintf(stderr, "O botão \"Salvar\" não foi encontrado.\n");
    return 1;
  }
  salvar->click();
  std::fprintf(stderr, "arquivo de configurações: %s\n", qPrintable(janela.ArquivoConfiguracao()));
  return registro.salvo && registro.erros == 0 ? 0 : 1;
}
