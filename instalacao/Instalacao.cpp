/*
 * Picks where a program reads its connection file and keeps its state. Only an executable whose
 * canonical folder matches the installed programs' folder gets the built-in system folders; any
 * other keeps both beside itself. PrepararProcesso acts only for the installed layout.
 */
#include "instalacao/Instalacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "instalacao/Configuracao.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

bool mesmaPasta(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  // A folder that cannot be resolved has an empty canonical path, so two missing folders never
  // match.
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

}  // namespace

PastasDoPrograma PastasAoLado(const QString& pasta) {
  const QString absoluta = QDir(pasta).absolutePath();
  return {absoluta, absoluta, false};
}

PastasDoPrograma PastasDoExecutavel(const QString& pastaExecutavel) {
#ifndef Q_OS_WIN
  if (mesmaPasta(pastaExecutavel, QStringLiteral(CARGABAL_PASTA_PROGRAMAS)))
    return {QStringLiteral(CARGABAL_PASTA_CONEXAO), QStringLiteral(CARGABAL_PASTA_ESTADO), true};
#endif
  return PastasAoLado(pastaExecutavel);
}

void PrepararProcesso(const PastasDoPrograma& pastas) {
  if (!pastas.instalada) return;
#ifndef Q_OS_WIN
  ::umask(002);
  if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
    qputenv("FIREBIRD_LOCK", QFile::encodeName(QDir(pastas.estado).filePath(QStringLiteral("firebird"))));
#endif
}

QString TextoVersao(const QString& programa) {
  return programa + u' ' + QStringLiteral(CARGABAL_VERSAO);
}
