/*
 * Tests the connection a TDm owns: its built-in parameters, and how Open takes the LUMERIA section
 * of dbxconnections.ini in the executable folder. The tests expect the section to be read on the
 * first Open, kept while loaded, and read again only after a Close. A failure before reading
 * leaves nothing loaded, and a failure after it keeps what was read. mensagemAoAbrir turns a
 * failed Open into its message, and contarPesados counts weighed products to tell which database
 * file is open.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include "BancoTemporario.h"
#include "data/ErroBanco.h"
#include "data/TDm.h"

namespace {

// An empty result means Open did not throw, so the tests compare against QString() for success.
QString mensagemAoAbrir(TSQLConnection& conexao) {
  try {
    conexao.Open();
  } catch (const ErroBanco& erro) {
    return erro.mensagem();
  }
  return {};
}

// Gives -1 when the query returns no row, a value no real count has.
int contarPesados(TSQLConnection& conexao) {
  QSqlQuery consulta(conexao.Banco());
  consulta.exec(QStringLiteral("SELECT COUNT(*) FROM emp_produto WHERE prd_produtopesado_cxa = 'T'"));
  return consulta.next() ? consulta.value(0).toInt() : -1;
}

TEST(Conexao, ParametrosEmbutidosNaoTemSenha) {
  TDm dm(QDir::tempPath());
  TSQLConnection& conexao = dm.MyDB();
  EXPECT_EQ(conexao.ConnectionName(), QStringLiteral("LUMERIA"));
  EXPECT_EQ(conexao.DriverName(), QStringLiteral("Firebird"));
  EXPECT_FALSE(conexao.LoginPrompt);
  EXPECT_TRUE(conexao.LoadParamsOnConnect);
  EXPECT_FALSE(conexao.Connected());
  const QStringList& params = conexao.Params();
  // Only the first entry and the last ten are compared; entries between them are not checked here.
  ASSERT_EQ(params.first(), QStringLiteral("DriverName=Firebird"));
  const QStringList esperados = {QStringLiteral("Database=C:\\Corvan\\Lumeria\\DB\\CORVAN.FDB"),
                                 QStringLiteral("User_Name=sysdba"),
                                 QStringLiteral("Role=RoleName"),
                                 QStringLiteral("MaxBlobSize=-1"),
                                 QStringLiteral("LocaleCode=0000"),
                                 QStringLiteral("IsolationLevel=ReadCommitted"),
                                 QStringLiteral("SQLDialect=3"),
                                 QStringLiteral("CommitRetain=False"),
                                 QStringLiteral("WaitOnLocks=True"),
                                 QStringLiteral("TrimChar=False")};
  EXPECT_EQ(params.mid(params.size() - esperados.size()), esperados);
  // The built-in parameters carry no password, and the checked text appears in none of them.
  EXPECT_TRUE(conexao.Param(QStringLiteral("Password")).isEmpty());
  EXPECT_FALSE(params.join(u'\n').contains(QStringLiteral("plumtrees")));
}

TEST(Conexao, SemArquivoDeConexoesFalhaComOCaminhoEsperado) {
  BancoTemporario banco;
  ASSERT_TRUE(banco.valido());
  QFile::remove(QDir(banco.pastaExecutavel()).filePath(QStringLiteral("dbxconnections.ini")));
  TDm dm(banco.pastaExecutavel());
  // The message names the full path in native separators, built from the executable folder passed
  // to TDm.
  const QString esperado =
      QStringLiteral("Driver/Connection Registry File '%1' not found")
          .arg(QDir::toNativeSeparators(banco.pastaExecutavel() + QStringLiteral("/dbxconnections.ini")));
  EXPECT_EQ(mensagemAoAbrir(dm.MyDB()), esperado);
  EXPECT_FALSE(dm.MyDB().Connected());
  EXPECT_FALSE(dm.MyDB().ParamsLoaded());

  // The file is read on the next attempt, since the failed one had not loaded it.
  banco.apontarPara(banco.arquivoBanco());
  EXPECT_EQ(mensagemAoAbrir(dm.MyDB()), QString());
  EXPECT_TRUE(dm.MyDB().Connected());
}

TEST(Conexao, SemSecaoLumeriaFicaSemParametrosENaoConecta) {
  BancoTemporario banco;
  ASSERT_TRUE(banco.valido());
  // The file has only a section other than LUMERIA: the built-in parameters are dropped, none are
  // left, and Open fails.
  banco.escreverConexoes(QStringLiteral("[OUTRA]\nDatabase=%1\nPassword=%2\n")
                             .arg(banco.arquivoBanco(), BancoTemporario::kSenha));
  TDm dm(banco.pastaExecutavel());
  const QString mensagem = mensagemAoAbrir(dm.MyDB());
  EXPECT_FALSE(mensagem.isEmpty());
  EXPECT_TRUE(dm.MyDB().Params().isEmpty());
  EXPECT_FALSE(dm.MyDB().Connected());
  // The failure message must not echo the password written in the file.
  EXPECT_FALSE(mensagem.contains(QString::fromLatin1(BancoTemporario::kSenha)));
}

TEST(Conexao, SecaoDoArquivoSubstituiOsParametrosNaOrdemDoArquivo) {
  BancoTemporario banco;
  ASSERT_TRUE(banco.valido());
  // The section name matches in any case, CRLF endings and spaces around '=' are accepted, and the
  // ';' line and the other sections are skipped.
  banco.escreverConexoes(
      QStringLiteral("; conexões da loja\n[outra]\nDatabase=/nao/existe.fdb\n\n"
                     "[lumeria]\r\nDriverName = Firebird\r\nDatabase=%1\r\nUser_Name=sysdba\r\n"
                     "Password=%2\r\n[DEPOIS]\r\nDatabase=/nao/existe.fdb\r\n")
          .arg(banco.arquivoBanco(), BancoTemporario::kSenha));
  // Entries of the driver registry never reach the connection.
  QFile drivers(QDir(banco.pastaExecutavel()).filePath(QStringLiteral("dbxdrivers.ini")));
  ASSERT_TRUE(drivers.open(QIODevice::WriteOnly));
  drivers.write("[LUMERIA]\nVendorLib=outra.dll\n[Firebird]\nLibraryName=dbxfb.dll\n");
  drivers.close();

  TDm dm(banco.pastaExecutavel());
  dm.MyDB().Open();
  ASSERT_TRUE(dm.MyDB().Connected());
  // Exactly the section's four entries in file order, with 'DriverName = Firebird' trimmed; no
  // built-in default survives.
  EXPECT_EQ(
      dm.MyDB().Params(),
      (QStringList{QStringLiteral("DriverName=Firebird"), QStringLiteral("Database=") + banco.arquivoBanco(),
                   QStringLiteral("User_Name=sysdba"),
                   QStringLiteral("Password=") + QString::fromLatin1(BancoTemporario::kSenha)}));
  EXPECT_EQ(contarPesados(dm.MyDB()), BancoTemporario::kPesados);
}

TEST(Conexao, ReconexaoReleArquivoDeConexoes) {
  BancoTemporario banco;
  ASSERT_TRUE(banco.valido());
  const QString outro = banco.caminho(QStringLiteral("banco/OUTRO.FDB"));
  // A second database holding one weighed product, so a count of 1 instead of kPesados shows which
  // file is open.
  BancoTemporario::criarBanco(
      outro, QStringLiteral("INSERT INTO emp_produto VALUES (1, 'ÚNICO', 1, NULL, NULL, 'T');"));

  TDm dm(banco.pastaExecutavel());
  dm.MyDB().Open();
  EXPECT_EQ(contarPesados(dm.MyDB()), BancoTemporario::kPesados);

  // While connected, an edited file changes nothing; after a disconnect it is read anew.
  banco.apontarPara(outro);
  // Open on a live connection keeps the parameters it already loaded.
  dm.MyDB().Open();
  EXPECT_EQ(contarPesados(dm.MyDB()), BancoTemporario::kPesados);
  dm.MyDB().Close();
  EXPECT_FALSE(dm.MyDB().ParamsLoaded());
  dm.MyDB().Open();
  // Reopened after the Close, the edited file now points at the second database.
  EXPECT_EQ(contarPesados(dm.MyDB()), 1);
}

TEST(Conexao, FalhaDepoisDeCarregarMantemParametrosCarregados) {
  BancoTemporario banco;
  ASSERT_TRUE(banco.valido());
  banco.apontarPara(banco.caminho(QStringLiteral("banco/NAO_EXISTE.FDB")));
  TDm dm(banco.pastaExecutavel());
  const QString mensagem = mensagemAoAbrir(dm.MyDB());
  // The error names the missing file but never the password.
  EXPECT_TRUE(mensagem.contains(QStringLiteral("NAO_EXISTE.FDB"))) << mensagem.toStdString();
  EXPECT_FALSE(mensagem.contains(QString::fromLatin1(BancoTemporario::kSenha)));
  // The file was read before the connect failed, so the parameters stay loaded.
  EXPECT_TRUE(dm.MyDB().ParamsLoaded());

  // The corrected file is not read again until a connection has been opened and closed.
  banco.apontarPara(banco.arquivoBanco());
  EXPECT_FALSE(mensagemAoAbrir(dm.MyDB()).isEmpty());
  EXPECT_FALSE(dm.MyDB().Connected());
}

TEST(Conexao, CadaModuloTemSuaPropriaConexao) {
  BancoTemporario banco;
  ASSERT_TRUE(banco.valido());
  // Two TDm on the same folder: closing one connection leaves the other open and usable.
  TDm primeiro(banco.pastaExecutavel());
  TDm segundo(banco.pastaExecutavel());
  primeiro.MyDB().Open();
  segundo.MyDB().Open();
  primeiro.MyDB().Close();
  EXPECT_FALSE(primeiro.MyDB().Connected());
  EXPECT_TRUE(segundo.MyDB().Connected());
  EXPECT_EQ(contarPesados(segundo.MyDB()), BancoTemporario::kPesados);
}

}  // namespace
