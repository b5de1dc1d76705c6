/*
 * Builds Firebird databases for the tests from SQL rows and gives each test its own copy, along
 * with a connections file that names it. CriarModelo runs isql once for each distinct SQL text and
 * keeps the database file it builds in a temporary folder shared by the whole process. PastaTeste
 * copies that file to banco() and writes dbxconnections.ini pointing at the copy. Failures are
 * recorded in m_erro instead of being thrown, so a test checks them before going on.
 * ProdutosDeTeste and LinhaConfiguracao supply the SQL rows that the tests put together.
 */
#include "PastaTeste.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#ifndef CORVAN_RAIZ
#error "CORVAN_RAIZ must name the repository's root folder"
#endif

namespace {

// Doubles every apostrophe so the text can sit inside an SQL string; for example, PÃO D'ÁGUA
// becomes PÃO D''ÁGUA.
QString Literal(QString texto) {
  return texto.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// The databases built so far in this process, by their rows; removed when the process ends.
QTemporaryDir& Modelos() {
  // A function-local static, so it lives until the process ends, and QTemporaryDir deletes the
  // folder and every built database when it is destroyed.
  static QTemporaryDir dir;
  return dir;
}

QString CriarModelo(const QString& sqlDados, QString* erro) {
  // Keyed by the SHA-1 of the SQL text in hex, so tests with identical rows reuse one built file.
  // Only successes are inserted, so a failed build is tried again on the next call.
  static QMap<QByteArray, QString> prontos;
  const QByteArray chave = QCryptographicHash::hash(sqlDados.toUtf8(), QCryptographicHash::Sha1).toHex();
  if (prontos.contains(chave)) return prontos.value(chave);

  // Uses isql-fb when it is on the PATH and falls back to isql; if neither is found, the error is
  // reported and nothing is built.
  const QString isql = !QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty()
                           ? QStandardPaths::findExecutable(QStringLiteral("isql-fb"))
                           : QStandardPaths::findExecutable(QStringLiteral("isql"));
  if (isql.isEmpty()) {
    *erro = QStringLiteral("isql-fb não encontrado");
    return QString();
  }
  // The database and script files are named by the key, so different SQL texts never overwrite
  // each other's files.
  QString banco = Modelos().filePath(QString::fromLatin1(chave) + QStringLiteral(".FDB"));
  const QString script = Modelos().filePath(QString::fromLatin1(chave) + QStringLiteral(".sql"));
  QFile arquivo(script);
  if (!arquivo.open(QIODevice::WriteOnly)) {
    *erro = QStringLiteral("não foi possível escrever ") + script;
    return QString();
  }
  // The script creates the database, reads the schema from the repository, runs the caller's rows
  // and commits. Both paths go through Literal so an apostrophe in a folder name cannot break the
  // quoting.
  const QString texto =
      QStringLiteral(
          "SET SQL DIALECT 3;\nSET NAMES UTF8;\n"
          "CREATE DATABASE '%1' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n"
          "INPUT '%2';\n%3\nCOMMIT;\n")
          .arg(Literal(banco), Literal(QStringLiteral(CORVAN_RAIZ "/db/esquema.sql")), sqlDados);
  arquivo.write(texto.toUtf8());
  arquivo.close();

  QProcess processo;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  // The tool connects as SYSDBA, and any password set in the caller's environment is removed
  // before the run.
  ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
  ambiente.remove(QStringLiteral("ISC_PASSWORD"));
  processo.setProcessEnvironment(ambiente);
  // Output and error streams are merged, so the failure message carries all of isql's text.
  processo.setProcessChannelMode(QProcess::MergedChannels);
  processo.start(isql, {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                        QStringLiteral("UTF8"), QStringLiteral("-i"), script});
  // Waits up to two minutes. A timeout or a nonzero exit code returns an empty path with isql's
  // output in erro, and nothing is cached.
  if (!processo.waitForFinished(120000) || processo.exitCode() != 0) {
    *erro = QStringLiteral("isql-fb falhou: ") + QString::fromUtf8(processo.readAll());
    return QString();
  }
  prontos.insert(chave, banco);
  return banco;
}

}  // namespace

// Each test works on its own copy, so its writes never reach the cached model that later tests
// copy.
PastaTeste::PastaTeste(const QString& sqlDados) {
  const QString modelo = CriarModelo(sqlDados, &m_erro);
  // An empty path means CriarModelo has already set m_erro.
  if (modelo.isEmpty()) return;
  if (!QFile::copy(modelo, banco())) {
    m_erro = QStringLiteral("não foi possível copiar o banco para ") + banco();
    return;
  }
  // The copy is given read and write permission for its owner, so the program under test can open
  // it for writing.
  QFile::setPermissions(banco(), QFile::ReadOwner | QFile::WriteOwner);
  QFile conexoes(m_dir.filePath(QStringLiteral("dbxconnections.ini")));
  if (!conexoes.open(QIODevice::WriteOnly)) {
    m_erro = QStringLiteral("não foi possível escrever dbxconnections.ini");
    return;
  }
  conexoes.write(QStringLiteral("[LUMERIA]\nDriverName=Firebird\nDatabase=%1\nUser_Name=SYSDBA\n"
                                "ServerCharSet=UTF8\nSQLDialect=3\n")
                     .arg(banco())
                     .toUtf8());
  // Readable by its owner only, as a shop keeps it (a wider one is warned about).
  conexoes.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

PastaTeste PastaTeste::SemBanco() {
  return PastaTeste();
}

// Five products. 1004 has NULL shelf life and NULL location, and 2001 has 'F' in
// prd_produtopesado_cxa where the others have 'T'. These two differ from the three ordinary rows.
// The apostrophe in PÃO D'ÁGUA is already doubled here.
QString ProdutosDeTeste() {
  return QStringLiteral(
      "INSERT INTO emp_produto_localizacao (loc_id, loc_nome) VALUES (1, 'Açougue');\n"
      "INSERT INTO emp_produto_localizacao (loc_id, loc_nome) VALUES (2, 'Padaria');\n"
      "INSERT INTO emp_produto (prd_id, prd_nomecont, prd_pcovenda_emb1, prd_validade_balanca, prd_fkloc_id, "
      "prd_produtopesado_cxa) VALUES (1001, 'ALCATRA BOVINA', 49.9, 3, 1, 'T');\n"
      "INSERT INTO emp_produto (prd_id, prd_nomecont, prd_pcovenda_emb1, prd_validade_balanca, prd_fkloc_id, "
      "prd_produtopesado_cxa) VALUES (1002, 'PICANHA BOVINA', 89.9, 3, 1, 'T');\n"
      "INSERT INTO emp_produto (prd_id, prd_nomecont, prd_pcovenda_emb1, prd_validade_balanca, prd_fkloc_id, "
      "prd_produtopesado_cxa) VALUES (1003, 'PÃO D''ÁGUA', 18.5, 1, 2, 'T');\n"
      "INSERT INTO emp_produto (prd_id, prd_nomecont, prd_pcovenda_emb1, prd_validade_balanca, prd_fkloc_id, "
      "prd_produtopesado_cxa) VALUES (1004, 'FILÉ SEM SETOR', 1234.5, NULL, NULL, 'T');\n"
      "INSERT INTO emp_produto (prd_id, prd_nomecont, prd_pcovenda_emb1, prd_validade_balanca, prd_fkloc_id, "
      "prd_produtopesado_cxa) VALUES (2001, 'ARROZ TIPO 1', 5.99, NULL, 1, 'F');\n");
}

// One settings row with the given id. Unlike the products text, the format name goes through
// Literal, so names with apostrophes are accepted.
QString LinhaConfiguracao(int id, const QString& formato) {
  return QStringLiteral(
             "INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO, BALCONFIG_BALANCA, "
             "BALCONFIG_MONITORAR) VALUES (%1, '%2', 'Nenhuma', 'F');\n")
      .arg(id)
      .arg(Literal(formato));
}
