/*
 * Helpers for the command-line tests: running cargabal inside the test process while capturing its
 * exit code, output and error text; small file helpers; the bundled example's path; and readable
 * QString printing in gtest failures.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <ostream>

#include "cli/Comandos.h"

namespace cargabal::teste {

// What a command printed and returned.
struct Resultado {
  int codigo = -1;
  QString saida;
  QString erros;
};

// Runs the command line in this process, as `cargabal <argumentos>` would.
inline Resultado Executar(const QStringList& argumentos) {
  Resultado r;
  QTextStream saida(&r.saida);
  QTextStream erros(&r.erros);
  r.codigo = cli::ExecutarCargabal(argumentos, saida, erros);
  // Flushing both streams makes any still-buffered text reach the strings before the result is
  // returned.
  saida.flush();
  erros.flush();
  return r;
}

inline QString Gravar(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  // A failed open writes nothing, yet the path is still returned.
  if (arquivo.open(QIODevice::WriteOnly)) arquivo.write(conteudo);
  return caminho;
}

inline QByteArray Ler(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

inline QStringList Arquivos(const QString& pasta) {
  // Hidden and system files are listed too, sorted by name.
  return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

inline QString Exemplo() {
  return QStringLiteral(CARGABAL_EXEMPLOS "/itens.json");
}

}  // namespace cargabal::teste

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* os) {
  *os << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE
