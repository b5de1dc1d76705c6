// The window and a scheduled `cargabal exportar` on one embedded database file at the same time:
// each process opens the file through its own embedded engine, and the two share it.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>

#include "BancoTemporario.h"
#include "data/ConfiguracaoFirebird.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"
#include "data/TSQLConnection.h"

namespace {

QByteArray conteudo(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(BancoCompartilhado, ExportarEnquantoAJanelaTemOBancoAberto) {
#ifndef CARGABAL_PROGRAMA
  GTEST_SKIP() << "programa cargabal não compilado";
#else
  BancoTemporario banco;
  ASSERT_TRUE(banco.valido());
  // What the window holds from its start to its end: the connection, and the products it fetched.
  TDm dm(banco.pastaExecutavel());
  RepositorioProdutos janela(dm.MyDB());
  ASSERT_EQ(janela.Todos().size(), size_t{BancoTemporario::kPesados});
  ASSERT_TRUE(dm.MyDB().Connected());
  const QString pastaConfiguracao = PastaConfiguracaoFirebird();
  ASSERT_FALSE(pastaConfiguracao.isEmpty()) << "sem a configuração própria do cliente Firebird";
  EXPECT_TRUE(conteudo(QDir(pastaConfiguracao).filePath(QStringLiteral("firebird.conf")))
                  .contains("ServerMode = SuperClassic"));

  // The scheduled task is started by the system, not by the window: nothing of this process's
  // environment reaches it.
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.remove(QStringLiteral("FIREBIRD"));
  QProcess tarefa;
  tarefa.setProcessEnvironment(ambiente);
  const QString saida = banco.caminho(QStringLiteral("carga"));
  tarefa.start(
      QStringLiteral(CARGABAL_PROGRAMA),
      {QStringLiteral("exportar"), QStringLiteral("--modelo"), QStringLiteral("Toledo MGV5"),
       QStringLiteral("--saida"), saida, QStringLiteral("--pasta-executavel"), banco.pastaExecutavel()});
  ASSERT_TRUE(tarefa.waitForFinished(120000));
  const QString erros = QString::fromUtf8(tarefa.readAllStandardError());
  ASSERT_EQ(tarefa.exitCode(), 0) << erros.toStdString();
  EXPECT_EQ(conteudo(QDir(saida).filePath(QStringLiteral("ITENSMGV.TXT"))).count("\r\n"),
            BancoTemporario::kPesados);

  // The window goes on with the same connection, and sees a change the other process commits.
  BancoTemporario::executarSql(
      banco.arquivoBanco(), QStringLiteral("INSERT INTO emp_produto VALUES (30, 'BACON', 40, 5, 1, 'T');"));
  const size_t depois = janela.Todos().size();
  EXPECT_TRUE(dm.MyDB().Connected());
  EXPECT_EQ(depois, size_t{BancoTemporario::kPesados + 1});
#endif
}

// A shop's database keeps names in WIN1252 with the Brazilian collation: the program's own client
// configuration still finds the character-set module, for the process and for what it starts.
TEST(BancoCompartilhado, ColunaWin1252ComColacaoBrasileira) {
  BancoTemporario banco;
  ASSERT_TRUE(banco.valido());
  TDm dm(banco.pastaExecutavel());
  RepositorioProdutos janela(dm.MyDB());
  janela.VerificarProdutos();
  ASSERT_TRUE(dm.MyDB().Connected());
  dm.MyDB().Close();
  ASSERT_FALSE(PastaConfiguracaoFirebird().isEmpty());

  // isql-fb inherits the program's FIREBIRD here: the module must be found there too.
  BancoTemporario::executarSql(banco.arquivoBanco(),
                               QStringLiteral("CREATE TABLE loja_nomes (n VARCHAR(20) CHARACTER SET WIN1252 "
                                              "COLLATE WIN_PTBR);\nCOMMIT;\n"
                                              "INSERT INTO loja_nomes VALUES ('AZEITONA');\n"
                                              "INSERT INTO loja_nomes VALUES ('AÇÚCAR');\nCOMMIT;\n"));
  dm.MyDB().Open();
  QSqlQuery consulta(dm.MyDB().Banco());
  ASSERT_TRUE(consulta.exec(QStringLiteral("SELECT n FROM loja_nomes ORDER BY n")))
      << consulta.lastError().text().toStdString();
  QStringList nomes;
  while (consulta.next()) nomes << consulta.value(0).toString();
  EXPECT_EQ(nomes, (QStringList{QStringLiteral("AÇÚCAR"), QStringLiteral("AZEITONA")}));
}

}  // namespace
