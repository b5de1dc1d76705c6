// A Firebird server that accepts the connection and never answers (a hung server, a firewall that
// lets the connection in and drops the rest): every attempt to connect ends within the connection
// file's ConnectionTimeout with the usual Portuguese message, for the product module as for
// `cargabal exportar`.

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include "data/ErroBanco.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"

namespace {

constexpr int kLimite = 2;
constexpr qint64 kLimiteMs = qint64{kLimite} * 1000;
// The wait may pass the limit by the start of a process and the client's own rounding, never by much.
constexpr qint64 kFolgaMs = 4000;

// Listens on 127.0.0.1; the system completes each connection and nobody reads or writes on it.
class ServidorMudo : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(escuta.listen(QHostAddress::LocalHost, 0)) << escuta.errorString().toStdString();
    escreverConexoes(QStringLiteral("ConnectionTimeout=%1\r\n").arg(kLimite));
  }

  void escreverConexoes(const QString& extra) const {
    QFile arquivo(QDir(exe.path()).filePath(QStringLiteral("dbxconnections.ini")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(
        QStringLiteral("[LUMERIA]\r\nDriverName=Firebird\r\nDatabase=127.0.0.1/%1:/dados/CORVAN.FDB\r\n"
                       "User_Name=sysdba\r\nPassword=senha-do-teste\r\n%2")
            .arg(escuta.serverPort())
            .arg(extra)
            .toUtf8());
  }

  QTemporaryDir exe;
  QTcpServer escuta;
};

void EsperarMensagemDoLimite(const QString& mensagem, int segundos) {
  EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Não foi possível conectar ao banco de dados")))
      << mensagem.toStdString();
  EXPECT_TRUE(mensagem.contains(QStringLiteral("não respondeu em %1 s").arg(segundos)))
      << mensagem.toStdString();
  EXPECT_FALSE(mensagem.contains(QStringLiteral("senha-do-teste")));
}

TEST_F(ServidorMudo, ModuloDeProdutosDesisteNoLimiteEAProximaTentativaTambem) {
  TDm dm(exe.path());
  RepositorioProdutos modulo(dm.MyDB());
  QElapsedTimer relogio;
  relogio.start();
  try {
    modulo.VerificarProdutos();
    FAIL() << "conectou a um servidor que não responde";
  } catch (const ErroBanco& erro) {
    EsperarMensagemDoLimite(erro.mensagem(), kLimite);
  }
  EXPECT_GE(relogio.elapsed(), kLimiteMs - 250);
  EXPECT_LT(relogio.elapsed(), kLimiteMs + kFolgaMs);
  EXPECT_FALSE(dm.MyDB().Connected());

  // A later command that reads the products tries again, bounded in the same way.
  relogio.restart();
  EXPECT_THROW(modulo.Todos(), ErroBanco);
  EXPECT_LT(relogio.elapsed(), kLimiteMs + kFolgaMs);
}

// The first connection of a process fixes the limit of the Firebird client's configuration; a limit
// edited in the file afterwards holds for the next connection all the same.
TEST_F(ServidorMudo, LimiteEditadoDepoisDaPrimeiraConexaoValeNaProxima) {
  for (const int segundos : {3, 1}) {
    escreverConexoes(QStringLiteral("ConnectionTimeout=%1\r\n").arg(segundos));
    TDm dm(exe.path());
    QElapsedTimer relogio;
    relogio.start();
    try {
      dm.MyDB().Open();
      FAIL() << "conectou a um servidor que não responde";
    } catch (const ErroBanco& erro) {
      EsperarMensagemDoLimite(erro.mensagem(), segundos);
    }
    EXPECT_GE(relogio.elapsed(), segundos * 1000 - 250);
    EXPECT_LT(relogio.elapsed(), qint64{segundos} * 1000 + kFolgaMs);
  }
}

TEST_F(ServidorMudo, ExportarDesisteNoLimiteComCodigoDeErro) {
#ifndef CARGABAL_PROGRAMA
  GTEST_SKIP() << "programa cargabal não compilado";
#else
  QProcess programa;
  QElapsedTimer relogio;
  relogio.start();
  programa.start(QStringLiteral(CARGABAL_PROGRAMA),
                 {QStringLiteral("exportar"), QStringLiteral("--pasta-executavel"), exe.path()});
  ASSERT_TRUE(programa.waitForFinished(60000)) << "exportar ainda esperava o servidor";
  const qint64 decorrido = relogio.elapsed();
  const QString erros = QString::fromUtf8(programa.readAllStandardError());
  EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
  // A server that does not answer is a database that cannot be reached: a scheduled job may retry.
  EXPECT_EQ(programa.exitCode(), 5) << erros.toStdString();
  EXPECT_TRUE(erros.contains(QStringLiteral("não respondeu em %1 s").arg(kLimite))) << erros.toStdString();
  EXPECT_GE(decorrido, kLimiteMs - 250);
  EXPECT_LT(decorrido, kLimiteMs + kFolgaMs);
  EXPECT_TRUE(QDir(exe.path()).entryList({QStringLiteral("Arquivos*")}).isEmpty());
#endif
}

struct CasoLimite {
  const char* nome;   // the case's name in the test's name
  const char* valor;  // nullptr: no such line in the file
  int segundos;       // 0: refused with a message naming the parameter
};

void PrintTo(const CasoLimite& caso, std::ostream* saida) {
  *saida << (caso.valor ? "ConnectionTimeout=" + std::string(caso.valor)
                        : std::string("sem ConnectionTimeout"));
}

class LimiteDeConexao : public testing::TestWithParam<CasoLimite> {};

TEST_P(LimiteDeConexao, ValorDoArquivoDeConexoes) {
  TSQLConnection conexao;
  conexao.SetConnectionName(QStringLiteral("LUMERIA"));
  QStringList params{QStringLiteral("Database=/x.fdb")};
  if (GetParam().valor) params << QStringLiteral("ConnectionTimeout=") + QString::fromUtf8(GetParam().valor);
  conexao.SetParams(params);
  if (GetParam().segundos > 0) {
    EXPECT_EQ(conexao.TempoLimiteConexao(), GetParam().segundos);
    return;
  }
  try {
    conexao.TempoLimiteConexao();
    FAIL() << "aceitou ConnectionTimeout=" << GetParam().valor;
  } catch (const ErroBanco& erro) {
    EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("ConnectionTimeout")))
        << erro.mensagem().toStdString();
    EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("[LUMERIA]"))) << erro.mensagem().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Valores, LimiteDeConexao,
    testing::Values(CasoLimite{"SemALinha", nullptr, 15}, CasoLimite{"Vazio", "", 15},
                    CasoLimite{"EntreBrancos", " 30 ", 30}, CasoLimite{"Minimo", "1", 1},
                    CasoLimite{"Maximo", "3600", 3600}, CasoLimite{"Zero", "0", 0},
                    CasoLimite{"Negativo", "-5", 0}, CasoLimite{"AcimaDoMaximo", "3601", 0},
                    CasoLimite{"ComUnidade", "15s", 0}, CasoLimite{"Fracionario", "2.5", 0},
                    CasoLimite{"PorExtenso", "quinze", 0}),
    [](const testing::TestParamInfo<CasoLimite>& info) { return std::string(info.param.nome); });

}  // namespace
