// The log: its line format (terminal and journal), the rotating file, and secrets kept out of it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cargabal/log/Log.h"

namespace {

// Exercises the log through its public calls: FormatarLinha for the shape of a line, IniciarLog
// with a DestinoLog to open and rotate a file, DefinirDetalhes to switch category levels, and
// OcultarNoLog to mask registered text. Messages reach the file only through Qt's logging macros,
// so each test calls IniciarLog before it logs anything. The fixture's TearDown resets the log
// after every test. conteudo reads back whatever the log wrote, and yields an empty array when the
// file cannot be opened.
QByteArray conteudo(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Each test leaves Qt's own handler and rules as it found them.
class Log : public ::testing::Test {
 protected:
  void TearDown() override {
    // An empty DestinoLog is the state the quiet-category test starts from; removing the installed
    // handler afterwards returns message output to Qt's default.
    cargabal::log::IniciarLog({});
    qInstallMessageHandler(nullptr);
  }
  // Removed with the fixture, so each test's log files go away after it.
  QTemporaryDir pasta;
};

TEST_F(Log, LinhaComHoraNoTerminalEPrioridadeNoDiario) {
  using cargabal::log::FormatarLinha;
  // In journal form (last argument true) the line starts with the syslog priority instead of a
  // time: critical 3, warning 4, info 6, debug 7.
  EXPECT_EQ(FormatarLinha(QtWarningMsg, "cargabal.banco", QStringLiteral("sem resposta"), true),
            QStringLiteral("<4>cargabal.banco: sem resposta"));
  EXPECT_EQ(FormatarLinha(QtDebugMsg, "cargabal.cli", QStringLiteral("x"), true),
            QStringLiteral("<7>cargabal.cli: x"));
  EXPECT_EQ(FormatarLinha(QtInfoMsg, "cargabal.carga", QStringLiteral("x"), true),
            QStringLiteral("<6>cargabal.carga: x"));
  EXPECT_EQ(FormatarLinha(QtCriticalMsg, "qt.sql", QStringLiteral("x"), true),
            QStringLiteral("<3>qt.sql: x"));
  const QString terminal =
      FormatarLinha(QtInfoMsg, "cargabal.carga", QStringLiteral("Arquivo gravado"), false);
  // 2026-12-13 18:20:01.123 info cargabal.carga: Arquivo gravado
  EXPECT_TRUE(terminal.endsWith(QStringLiteral(" info cargabal.carga: Arquivo gravado")))
      << terminal.toStdString();
  // The terminal form starts with a ten-character date, so its first blank sits at index 10.
  EXPECT_EQ(terminal.indexOf(u' '), 10);
}

TEST_F(Log, CategoriasQuietasAbaixoDeAvisoAteSeremLigadas) {
  // With details off, the program's categories drop info and debug but keep warnings.
  cargabal::log::IniciarLog({});
  EXPECT_FALSE(lcBanco().isInfoEnabled());
  EXPECT_FALSE(lcCarga().isDebugEnabled());
  EXPECT_TRUE(lcCli().isWarningEnabled());
  // Details on enable debug and info for every category checked; switching them off brings back
  // the quiet rules.
  cargabal::log::DefinirDetalhes(true);
  EXPECT_TRUE(lcBanco().isDebugEnabled());
  EXPECT_TRUE(lcJanela().isInfoEnabled());
  cargabal::log::DefinirDetalhes(false);
  EXPECT_FALSE(lcBanco().isDebugEnabled());
}

TEST_F(Log, ArquivoGuardaDeInfoParaCimaEGiraPeloTamanho) {
  const QString arquivo = pasta.filePath(QStringLiteral("corvan-balanca.log"));
  cargabal::log::DestinoLog destino;
  destino.arquivo = arquivo;
  // A 2000-byte limit, with two older copies kept beside the current file.
  destino.tamanhoMaximo = 2000;
  destino.copias = 2;
  cargabal::log::IniciarLog(destino);
  EXPECT_EQ(cargabal::log::ArquivoLog(), arquivo);
  // Debug is below the file's info threshold, so this line must not appear in it.
  qCDebug(lcBanco) << "linha de depuração";
  qCInfo(lcCarga).noquote() << QStringLiteral("Arquivo gravado: ITENSMGV.TXT");
  EXPECT_TRUE(conteudo(arquivo).contains("info cargabal.carga: Arquivo gravado: ITENSMGV.TXT"));
  EXPECT_FALSE(conteudo(arquivo).contains("depuração"));

  // About 100 bytes a line: 200 lines pass the limit many times; two old files are kept.
  for (int k = 0; k < 200; ++k)
    qCInfo(lcCarga).noquote() << QStringLiteral("linha %1 ").arg(k) + QString(60, u'x');
  // Two hundred lines of about 100 bytes come near 20000 bytes, ten times the limit; the current
  // file stays within 2000 bytes and only .1 and .2 survive.
  EXPECT_LE(QFile(arquivo).size(), 2000);
  EXPECT_TRUE(QFile::exists(arquivo + QStringLiteral(".1")));
  EXPECT_TRUE(QFile::exists(arquivo + QStringLiteral(".2")));
  EXPECT_FALSE(QFile::exists(arquivo + QStringLiteral(".3")));
  // The last line may sit in .1 when a rotation happened right after it was written.
  EXPECT_TRUE(conteudo(arquivo).contains("linha 199 ") ||
              conteudo(arquivo + QStringLiteral(".1")).contains("linha 199 "));
}

TEST_F(Log, SegredoRegistradoNuncaChegaAoArquivo) {
  const QString arquivo = pasta.filePath(QStringLiteral("corvan-balanca.log"));
  cargabal::log::DestinoLog destino;
  destino.arquivo = arquivo;
  cargabal::log::IniciarLog(destino);
  // The secret is registered before anything is logged; each later occurrence is written as four
  // asterisks, whatever its length.
  cargabal::log::OcultarNoLog(QStringLiteral("s3nh@-da-loja"));
  // Whoever writes it: a category of the program or another (a driver's warning).
  qCInfo(lcBanco).noquote() << QStringLiteral("Password=s3nh@-da-loja");
  // qWarning carries no category of the program, so masking must also cover messages from outside
  // it.
  qWarning().noquote() << QStringLiteral("driver: senha s3nh@-da-loja recusada");
  const QByteArray texto = conteudo(arquivo);
  EXPECT_FALSE(texto.contains("s3nh@-da-loja")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Password=****")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("senha **** recusada")) << texto.toStdString();
}

TEST_F(Log, PastaSemPermissaoDeixaSemArquivo) {
  cargabal::log::DestinoLog destino;
  // The parent folder does not exist, so no file can be opened and ArquivoLog reports an empty
  // path.
  destino.arquivo = pasta.filePath(QStringLiteral("nao-existe/corvan-balanca.log"));
  cargabal::log::IniciarLog(destino);
  EXPECT_TRUE(cargabal::log::ArquivoLog().isEmpty());
}

}  // namespace
