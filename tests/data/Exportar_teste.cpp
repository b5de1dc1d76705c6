#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "BancoTemporario.h"

#ifdef CARGABAL_PROGRAMA
#include "cli/Exportar.h"
#endif

namespace {

struct Execucao {
  int codigo = -1;
  QString saida;
  QString erros;
};

// `cargabal exportar` as a scheduled task runs it: the built program, its own process.
Execucao exportar(const QStringList& argumentos) {
  Execucao execucao;
#ifdef CARGABAL_PROGRAMA
  QProcess processo;
  processo.start(QStringLiteral(CARGABAL_PROGRAMA), QStringList{QStringLiteral("exportar")} + argumentos);
  if (!processo.waitForFinished(120000)) return execucao;
  execucao.codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
  execucao.saida = QString::fromUtf8(processo.readAllStandardOutput());
  execucao.erros = QString::fromUtf8(processo.readAllStandardError());
#else
  GTEST_SKIP_("programa cargabal não compilado");
#endif
  return execucao;
}

class Exportar : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(banco.valido()); }

  QStringList comPasta(QStringList argumentos) const {
    return argumentos << QStringLiteral("--pasta-executavel") << banco.pastaExecutavel();
  }
  QString pastaCarga(const char* formato) const {
    return QDir(banco.pastaExecutavel())
        .filePath(QStringLiteral("Arquivos Balança/") + QString::fromLatin1(formato));
  }
  void configurarFormato(const QString& formato) const {
    BancoTemporario::executarSql(
        banco.arquivoBanco(),
        QStringLiteral(
            "INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO) VALUES (1, '%1');")
            .arg(formato));
  }
  static QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  BancoTemporario banco;
};

TEST_F(Exportar, FormatoDaConfiguracaoGravaNaPastaDoFormato) {
  configurarFormato(QStringLiteral("Toledo MGV5"));
  const Execucao execucao = exportar(comPasta({}));
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  const QString itens = QDir(pastaCarga("ToledoMGV5")).filePath(QStringLiteral("ITENSMGV.TXT"));
  EXPECT_TRUE(execucao.saida.split(u'\n').contains(QDir::toNativeSeparators(itens)))
      << execucao.saida.toStdString();
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("6 produtos exportados no formato Toledo MGV5")));
  const QByteArray bytes = conteudo(itens);
  EXPECT_EQ(bytes.count("\r\n"), BancoTemporario::kPesados);
  // Windows-1252 in the file: the accents of the database arrive.
  EXPECT_TRUE(bytes.contains(QByteArray("P\xC3O D'\xC1GUA"))) << bytes.toStdString();
  EXPECT_FALSE(bytes.contains("ARROZ"));
}

TEST_F(Exportar, FilizolaApagaOsArquivosAuxiliares) {
  configurarFormato(QStringLiteral("Filizola"));
  const QString pasta = pastaCarga("Filizola");
  QDir().mkpath(pasta);
  QFile antigo(QDir(pasta).filePath(QStringLiteral("NUTRI.TXT")));
  ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
  antigo.close();

  const Execucao execucao = exportar(comPasta({QStringLiteral("--descricao"), QStringLiteral("alcatra")}));
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("CADTXT.TXT")});
  EXPECT_EQ(execucao.saida.trimmed(),
            QDir::toNativeSeparators(QDir(pasta).filePath(QStringLiteral("CADTXT.TXT"))));
  // The search is in capitals, as the window's filter box types it: two products, not the small-letter one.
  EXPECT_EQ(conteudo(QDir(pasta).filePath(QStringLiteral("CADTXT.TXT"))).count("\r\n"), 2);
}

TEST_F(Exportar, ModeloECodigoPelaLinhaDeComando) {
  const QString saida = banco.caminho(QStringLiteral("minha carga"));
  const Execucao execucao =
      exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Urano"), QStringLiteral("--codigo"),
                         QStringLiteral("13"), QStringLiteral("--saida"), saida}));
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("1 produto exportado no formato Urano")))
      << execucao.erros.toStdString();
  EXPECT_FALSE(QDir(saida).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(QDir(pastaCarga("Urano")).exists());
}

TEST_F(Exportar, ErrosTemMensagemClaraECodigoDeSaida) {
  struct Caso {
    QStringList argumentos;
    int codigo;
    QString trecho;
  };
  const std::vector<Caso> casos = {
      {{}, 1, QStringLiteral("informe --modelo")},
      {{QStringLiteral("--modelo"), QStringLiteral("Filizola"), QStringLiteral("--codigo"),
        QStringLiteral("20")},
       1,
       QStringLiteral("Produto não encontrado")},
      {{QStringLiteral("--modelo"), QStringLiteral("Filizola"), QStringLiteral("--descricao"),
        QStringLiteral("FEIJÃO")},
       1,
       QStringLiteral("Produto não encontrado")},
      {{QStringLiteral("--modelo"), QStringLiteral("Balança X")}, 2, QStringLiteral("modelo desconhecido")},
      {{QStringLiteral("--codigo"), QStringLiteral("12a")}, 2, QStringLiteral("--codigo")},
      {{QStringLiteral("--codigo"), QStringLiteral("1"), QStringLiteral("--descricao"), QStringLiteral("A")},
       2,
       QStringLiteral("não os dois")},
      {{QStringLiteral("--opcao-errada")}, 2, QStringLiteral("opção desconhecida")},
  };
  for (const Caso& caso : casos) {
    const Execucao execucao = exportar(comPasta(caso.argumentos));
    EXPECT_EQ(execucao.codigo, caso.codigo) << caso.argumentos.join(u' ').toStdString();
    EXPECT_TRUE(execucao.erros.contains(caso.trecho)) << execucao.erros.toStdString();
    EXPECT_TRUE(execucao.saida.isEmpty());
  }
}

TEST_F(Exportar, SemArquivoDeConexoesNemSenhaNaMensagem) {
  QFile::remove(QDir(banco.pastaExecutavel()).filePath(QStringLiteral("dbxconnections.ini")));
  Execucao execucao = exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola")}));
  EXPECT_EQ(execucao.codigo, 1);
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("Driver/Connection Registry File '")))
      << execucao.erros.toStdString();

  banco.apontarPara(banco.caminho(QStringLiteral("nao-existe.fdb")));
  execucao = exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola")}));
  EXPECT_EQ(execucao.codigo, 1);
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("nao-existe.fdb"))) << execucao.erros.toStdString();
  EXPECT_FALSE(execucao.erros.contains(QString::fromLatin1(BancoTemporario::kSenha)));
}

}  // namespace
