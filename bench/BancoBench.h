#pragma once
// The shop database of the database and window benchmarks, made by isql-fb from the repository's
// schema: weighed products over eight counters and five name prefixes ("ALCATRA 0000005 PESÁVEL"),
// one product that is not weighed, and the settings row "Toledo MGV5".

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

namespace cargabal::bench {

inline QString LiteralSql(QString texto) {
  return texto.replace(u'\'', QStringLiteral("''"));
}

// Runs isql-fb (as SYSDBA, UTF-8) with the script on its input; whether it ended well.
inline bool RodarIsql(const QString& isql, const QStringList& argumentos, const QByteArray& script,
                      bool descartarSaida) {
  QProcess processo;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
  processo.setProcessEnvironment(ambiente);
  if (descartarSaida) processo.setStandardOutputFile(QProcess::nullDevice());
  processo.start(isql, QStringList{QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                                   QStringLiteral("UTF8")} +
                           argumentos);
  processo.write(script);
  processo.closeWriteChannel();
  return processo.waitForFinished(1200000) && processo.exitCode() == 0;
}

// "dbxconnections.ini" in `pasta`, for the database `banco`.
inline bool EscreverConexoes(const QString& pasta, const QString& banco) {
  QFile conexoes(QDir(pasta).filePath(QStringLiteral("dbxconnections.ini")));
  if (!conexoes.open(QIODevice::WriteOnly)) return false;
  conexoes.write(QStringLiteral("[LUMERIA]\nDatabase=%1\nUser_Name=SYSDBA\n").arg(banco).toUtf8());
  return true;
}

// CORVAN.FDB in `pasta` with `produtos` weighed products, and its connection file; the database's
// path, empty when isql-fb is missing or fails.
inline QString CriarBancoBench(const QString& pasta, int produtos) {
  const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
  if (isql.isEmpty()) return QString();
  QString banco = QDir(pasta).filePath(QStringLiteral("CORVAN.FDB"));
  // The schema of the repository this benchmark was built from. A compiler cache may write this
  // file's path relative to the build folder, where the benchmark executable lives.
  const QString esquema =
      QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(__FILE__)))
          .dir()
          .filePath(QStringLiteral("../db/esquema.sql"));
  const QString script = QStringLiteral(R"(SET SQL DIALECT 3;
SET NAMES UTF8;
CREATE DATABASE '%1' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;
INPUT '%2';
INSERT INTO emp_produto_localizacao VALUES (1, 'Açougue');
INSERT INTO emp_produto_localizacao VALUES (2, 'Padaria');
INSERT INTO emp_produto_localizacao VALUES (3, 'Frios e Laticínios');
INSERT INTO emp_produto_localizacao VALUES (4, 'Hortifrúti');
INSERT INTO emp_produto_localizacao VALUES (5, 'Peixaria');
INSERT INTO emp_produto_localizacao VALUES (6, 'Rotisseria');
INSERT INTO emp_produto_localizacao VALUES (7, 'Doces e Confeitaria');
INSERT INTO emp_produto_localizacao VALUES (8, 'Mercearia');
INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO) VALUES (1, 'Toledo MGV5');
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= %3) DO
  BEGIN
    INSERT INTO emp_produto VALUES (:i,
      DECODE(MOD(:i, 5), 0, 'ALCATRA ', 1, 'PÃO ', 2, 'QUEIJO ', 3, 'MAÇÃ ', 'FILÉ ') || LPAD(:i, 7, '0') || ' PESÁVEL',
      MOD(:i, 9973) / 7.0 + 0.99, MOD(:i, 30), IIF(MOD(:i, 50) = 0, NULL, MOD(:i, 8) + 1), 'T');
    i = i + 1;
  END
  INSERT INTO emp_produto VALUES (%3 + 1, 'ARROZ 5KG', 27.90, NULL, 8, 'F');
END^
SET TERM ;^
COMMIT;
)")
                             .arg(LiteralSql(banco), LiteralSql(esquema))
                             .arg(produtos);
  if (!RodarIsql(isql, {}, script.toUtf8(), false) || !EscreverConexoes(pasta, banco)) return QString();
  return banco;
}

}  // namespace cargabal::bench
