// Hostile INI files: the connection file "dbxconnections.ini" and the window's settings file are read
// by hand-written parsers; whatever bytes they hold, reading ends with parameters or a clear error,
// and a settings file can always be updated in memory.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/ArquivoIni.h"
#include "data/ErroBanco.h"
#include "data/TSQLConnection.h"

// The connection object registers a SQL connection, and SQL drivers are found through the application.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication aplicacao(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("dbxconnections.ini"));
  {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    arquivo.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
  }

  // A file counts as loaded until an open connection closes: each input gets a connection of its own.
  TSQLConnection nova;
  nova.SetConnectionName(QStringLiteral("LUMERIA"));
  try {
    nova.LoadParamsFromIniFile(caminho);
    for (const QString& entrada : nova.Params())
      if (!entrada.contains(u'=')) {
        std::fprintf(stderr, "parâmetro sem '=': %s\n", entrada.toUtf8().constData());
        std::abort();
      }
    (void)nova.Param(QStringLiteral("Database"));
    (void)nova.TempoLimiteConexao();
  } catch (const ErroBanco& erro) {
    if (erro.mensagem().trimmed().isEmpty()) std::abort();
  }

  ArquivoIni ini(caminho);
  (void)ini.LerTexto(QStringLiteral("Configuracao"), QStringLiteral("Modelo"));
  ini.GravarTexto(QStringLiteral("Configuracao"), QStringLiteral("Modelo"), QStringLiteral("Filizola"));
  if (ini.LerTexto(QStringLiteral("Configuracao"), QStringLiteral("Modelo")) != QStringLiteral("Filizola")) {
    std::fprintf(stderr, "valor gravado não é lido de volta\n");
    std::abort();
  }
  return 0;
}
