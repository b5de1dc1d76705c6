// cargabal: the scale load generator on the command line.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "cargabal/gravacao/PaginasGrandes.h"
#include "cargabal/log/Log.h"
#include "cli/Comandos.h"
#include "instalacao/Instalacao.h"

#ifdef CARGABAL_COM_EXPORTAR
#include "cli/ExportarParada.h"
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char* argv[]) {
  cargabal::UsarPaginasGrandes(argv);
#ifdef CARGABAL_COM_EXPORTAR
  cargabal::cli::ReservarSinaisDoExportar(argc, argv);
#endif
  // Only `etiqueta` draws: it gets Qt's graphical side, without a display (the offscreen platform).
  std::unique_ptr<QCoreApplication> aplicacao;
  if (cargabal::cli::ComandoDesenha(argc, argv)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    aplicacao = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    aplicacao = std::make_unique<QCoreApplication>(argc, argv);
  }
  // Warnings only until -v asks for more; standard error, or the journal under systemd.
  cargabal::log::IniciarLog({});
#ifdef Q_OS_WIN
  // The messages carry accents: the console must read our UTF-8 as UTF-8.
  SetConsoleOutputCP(CP_UTF8);
#endif
  PrepararProcesso(PastasDoExecutavel(QCoreApplication::applicationDirPath()));
  QTextStream saida(stdout);
  QTextStream erros(stderr);
  saida.setEncoding(QStringConverter::Utf8);
  erros.setEncoding(QStringConverter::Utf8);

  QStringList argumentos = QCoreApplication::arguments();
  argumentos.removeFirst();
  const int codigo = cargabal::cli::ExecutarCargabal(argumentos, saida, erros);
  saida.flush();
  erros.flush();
  return codigo;
}
