// cargabal: the scale load generator on the command line.

#include <QCoreApplication>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>

#include "cargabal/gravacao/PaginasGrandes.h"
#include "cli/Comandos.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char* argv[]) {
  cargabal::UsarPaginasGrandes(argv);
  QCoreApplication aplicacao(argc, argv);
#ifdef Q_OS_WIN
  // The messages carry accents: the console must read our UTF-8 as UTF-8.
  SetConsoleOutputCP(CP_UTF8);
#endif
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
