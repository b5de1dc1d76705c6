/*
 * Builds a separate Firebird shop database for each test by piping SQL scripts into the isql-fb
 * command-line tool, then writes a dbxconnections.ini into an "executable folder" that points at
 * it. The constructor runs these steps in order: make the folder, create the database from the
 * schema plus the sample products, write the connection file, and only then set valido. Any
 * failing step throws out of the constructor. The static helpers can also be used on other
 * database files.
 */
#include "BancoTemporario.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <stdexcept>

namespace {

// The INSERTs give no column list, so they depend on the column order in esquema.sql. The six rows
// marked 'T' (10 to 15) are the kPesados weighed products. The doubled quote in 'PÃO D''ÁGUA' is
// SQL escaping.
const char* const kProdutos = R"(
INSERT INTO emp_produto_localizacao (loc_id, loc_nome) VALUES (1, 'Açougue');
INSERT INTO emp_produto_localizacao (loc_id, loc_nome) VALUES (2, 'Padaria');
INSERT INTO emp_produto VALUES (10, 'ALCATRA BOVINA', 49.90, 3, 1, 'T');
INSERT INTO emp_produto VALUES (11, 'ALCATRA MOÍDA', 39.9999, 2, 1, 'T');
INSERT INTO emp_produto VALUES (12, 'PÃO D''ÁGUA', 18.50, 1, 2, 'T');
INSERT INTO emp_produto VALUES (13, 'CAFÉ EM GRÃOS', 64.3333, NULL, NULL, 'T');
INSERT INTO emp_produto VALUES (14, 'COXÃO MOLE', 29.90, 3, 1, 'T');
INSERT INTO emp_produto VALUES (15, 'alcatra caseira', 10, 3, 1, 'T');
INSERT INTO emp_produto VALUES (20, 'ARROZ 5KG', 27.90, NULL, 1, 'F');
INSERT INTO emp_produto VALUES (21, 'LEITE 1L', 5.49, NULL, 2, 'N');
COMMIT;
)";

// Doubles single quotes so a path fits inside a '...' SQL literal: /tmp/a'b becomes /tmp/a''b.
QString aspas(QString texto) {
  return texto.replace(u'\'', QStringLiteral("''"));
}

void rodarIsql(const QString& script, const QStringList& argumentos) {
  // isql-fb is tried first, then plain isql. If neither is found, an exception with a package hint
  // is thrown.
  QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
  if (isql.isEmpty()) isql = QStandardPaths::findExecutable(QStringLiteral("isql"));
  if (isql.isEmpty()) throw std::runtime_error("isql-fb não encontrado (pacote firebird3.0-utils)");
  QProcess processo;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  // The user comes from ISC_USER, so it never appears on the command line.
  ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
  processo.setProcessEnvironment(ambiente);
  // Merged channels put isql's error text into the exception message.
  processo.setProcessChannelMode(QProcess::MergedChannels);
  processo.start(isql, QStringList{QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                                   QStringLiteral("UTF8")} +
                           argumentos);
  // The script is fed through standard input. Closing the write channel gives isql its end of
  // input, without which it would wait until the 60-second timeout.
  processo.write(script.toUtf8());
  processo.closeWriteChannel();
  if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
    throw std::runtime_error("isql-fb falhou: " + processo.readAll().toStdString());
}

}  // namespace

void BancoTemporario::criarBanco(const QString& arquivo, const QString& sqlExtra) {
  // The database file's folder is created first.
  QDir().mkpath(QFileInfo(arquivo).absolutePath());
  // No database argument is passed, since the script's CREATE DATABASE opens the new file itself.
  // sqlExtra is inserted as raw SQL, not quoted.
  rodarIsql(QStringLiteral("SET SQL DIALECT 3;\nSET NAMES UTF8;\n"
                           "CREATE DATABASE '%1' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n"
                           "INPUT '%2';\n%3\nCOMMIT;\n")
                .arg(aspas(arquivo), aspas(QStringLiteral(CARGABAL_PASTA_DB "/esquema.sql")), sqlExtra),
            {});
}

void BancoTemporario::executarSql(const QString& banco, const QString& sql) {
  // The appended COMMIT keeps the statements.
  rodarIsql(sql + QStringLiteral("\nCOMMIT;\n"), {banco});
}

BancoTemporario::BancoTemporario() {
  // An invalid temporary folder leaves valido false, and nothing is created.
  if (!m_pasta.isValid()) return;
  QDir().mkpath(pastaExecutavel());
  criarBanco(arquivoBanco(), QString::fromUtf8(kProdutos));
  apontarPara(arquivoBanco());
  m_valido = true;
}

void BancoTemporario::escreverConexoes(const QString& conteudo) const {
  QFile arquivo(QDir(pastaExecutavel()).filePath(QStringLiteral("dbxconnections.ini")));
  // Truncate replaces any earlier content of the connection file.
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("ini não gravado");
  arquivo.write(conteudo.toUtf8());
  // The file holds the login: readable by its owner only, as a shop keeps it (a wider one is warned about).
  arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

void BancoTemporario::apontarPara(const QString& banco) const {
  // The password in the file is kSenha.
  escreverConexoes(
      QStringLiteral("[LUMERIA]\nDriverName=Firebird\nDatabase=%1\nUser_Name=sysdba\nPassword=%2\n")
          .arg(banco, QString::fromLatin1(kSenha)));
}
