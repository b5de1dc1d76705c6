#include "ServidorFirebird.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifndef CARGABAL_RAIZ
#error "CARGABAL_RAIZ must name the repository's root folder"
#endif

namespace {

const QString kScript = QStringLiteral(CARGABAL_RAIZ "/scripts/servidor-firebird-teste.sh");
// Starting creates the security database the first time; stopping waits for the server to end.
constexpr int kLimiteMs = 60000;

// Doubles each single quote so the text can sit inside an SQL string literal: a'b becomes a''b.
QString Literal(QString texto) {
  return texto.replace(u'\'', QStringLiteral("''"));
}

}  // namespace

ServidorFirebird::ServidorFirebird() {
  // Without the temporary folder the reason is kept, and iniciar and parar return false at once,
  // so the destructor's parar does nothing.
  if (!m_pasta.isValid()) m_motivo = QStringLiteral("pasta temporária do servidor não criada");
  QDir().mkpath(pastaDados());
}

ServidorFirebird::~ServidorFirebird() {
  parar();
}

QString ServidorFirebird::pastaDados() const {
  return m_pasta.filePath(QStringLiteral("dados"));
}

QString ServidorFirebird::endereco(const QString& arquivo) const {
  return QStringLiteral("127.0.0.1/%1:%2").arg(m_porta).arg(arquivo);
}

QByteArray ServidorFirebird::arquivoConexoes(const QString& arquivo) const {
  return QStringLiteral(
             "[LUMERIA]\r\nDriverName=Firebird\r\nDatabase=%1\r\nUser_Name=sysdba\r\nPassword=%2\r\n"
             "Role=RoleName\r\nServerCharSet=UTF8\r\nSQLDialect=3\r\n")
      .arg(endereco(arquivo), m_senha)
      .toUtf8();
}

bool ServidorFirebird::rodarScript(const QString& acao, QString* saida) {
  QProcess processo;
  processo.start(QStringLiteral("bash"), {kScript, acao, m_pasta.filePath(QStringLiteral("servidor"))});
  // A script that runs past the 60 s limit is killed and given 5 s more to end; the reason then
  // names the action and the limit, as "parar do servidor Firebird passou de 60 s".
  if (!processo.waitForFinished(kLimiteMs)) {
    processo.kill();
    processo.waitForFinished(5000);
    m_motivo = QStringLiteral("%1 do servidor Firebird passou de %2 s").arg(acao).arg(kLimiteMs / 1000);
    return false;
  }
  *saida = QString::fromUtf8(processo.readAllStandardOutput()).trimmed();
  if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
    m_motivo = QStringLiteral("%1 do servidor Firebird falhou: %2")
                   .arg(acao, QString::fromUtf8(processo.readAllStandardError()).trimmed());
    return false;
  }
  return true;
}

bool ServidorFirebird::iniciar() {
  if (!m_pasta.isValid()) return false;
  QString saida;
  if (!rodarScript(QStringLiteral("iniciar"), &saida)) return false;
  bool ok = false;
  // The script's whole trimmed standard output must be the port number: any other text makes ok
  // false, and the start fails with that text in the reason.
  m_porta = saida.toInt(&ok);
  QFile arquivoSenha(m_pasta.filePath(QStringLiteral("servidor/senha")));
  if (!ok || !arquivoSenha.open(QIODevice::ReadOnly)) {
    m_motivo = QStringLiteral("o script do servidor não informou porta e senha: ") + saida;
    return false;
  }
  m_senha = QString::fromUtf8(arquivoSenha.readAll()).trimmed();
  m_ativo = true;
  return true;
}

bool ServidorFirebird::parar() {
  if (!m_pasta.isValid()) return false;
  QString saida;
  const bool parou = rodarScript(QStringLiteral("parar"), &saida);
  // m_ativo drops only on a successful stop, so after a failed stop ServidorDisponivel still takes
  // the server as running and does not start it again.
  if (parou) m_ativo = false;
  return parou;
}

bool ServidorFirebird::rodarIsql(const QString& script, QString* saida) const {
  QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
  if (isql.isEmpty()) isql = QStandardPaths::findExecutable(QStringLiteral("isql"));
  if (isql.isEmpty()) {
    *saida = QStringLiteral("isql-fb não encontrado (firebird3.0-utils)");
    return false;
  }
  // The password goes through the environment, never on a command line that `ps` shows.
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
  ambiente.insert(QStringLiteral("ISC_PASSWORD"), m_senha);
  QProcess processo;
  processo.setProcessEnvironment(ambiente);
  // Errors and normal output come back as one text, which criarBanco, executarSql and consultar
  // return as the error.
  processo.setProcessChannelMode(QProcess::MergedChannels);
  processo.start(isql,
                 {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"), QStringLiteral("UTF8")});
  processo.write(script.toUtf8());
  processo.closeWriteChannel();
  const bool terminou = processo.waitForFinished(kLimiteMs);
  // A killed isql counts as a failure, but whatever it printed before the kill is still returned.
  if (!terminou) processo.kill();
  *saida = QString::fromUtf8(processo.readAll());
  return terminou && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
}

bool ServidorFirebird::criarBanco(const QString& arquivo, const QString& sqlDados, QString* erro) const {
  // Creates the database, reads the repository's schema through INPUT, runs the caller's data SQL
  // and commits once; both paths are quoted with Literal.
  const QString script = QStringLiteral(
                             "SET SQL DIALECT 3;\nSET NAMES UTF8;\n"
                             "CREATE DATABASE '%1' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n"
                             "INPUT '%2';\n%3\nCOMMIT;\n")
                             .arg(Literal(endereco(arquivo)),
                                  Literal(QStringLiteral(CARGABAL_RAIZ "/db/esquema.sql")), sqlDados);
  QString saida;
  if (rodarIsql(script, &saida)) return true;
  if (erro) *erro = QStringLiteral("banco não criado no servidor: ") + saida;
  return false;
}

bool ServidorFirebird::executarSql(const QString& arquivo, const QString& sql, QString* erro) const {
  QString saida;
  if (rodarIsql(QStringLiteral("SET NAMES UTF8;\nCONNECT '%1';\n%2\nCOMMIT;\n")
                    .arg(Literal(endereco(arquivo)), sql),
                &saida))
    return true;
  if (erro) *erro = saida;
  return false;
}

QStringList ServidorFirebird::consultar(const QString& arquivo, const QString& sql, QString* erro) const {
  QString saida;
  // Plain list output: one "COLUNA valor" line per column and row.
  const QString script =
      QStringLiteral("SET NAMES UTF8;\nCONNECT '%1';\nSET LIST ON;\nSET HEADING OFF;\n%2\n")
          .arg(Literal(endereco(arquivo)), sql);
  if (!rodarIsql(script, &saida)) {
    if (erro) *erro = saida;
    return {};
  }
  QStringList valores;
  // Each non-empty line keeps only what follows its first space, dropping the column name: "COUNT
  // 0" gives "0", and a line with no space gives an empty string.
  for (const QString& linha : saida.split(u'\n')) {
    const QString t = linha.trimmed();
    if (t.isEmpty()) continue;
    const qsizetype espaco = t.indexOf(u' ');
    valores << (espaco < 0 ? QString() : t.mid(espaco).trimmed());
  }
  return valores;
}
