// `cargabal exportar --alterados` end to end: the built program against its own shop database.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "BancoTemporario.h"

namespace {

struct Execucao {
  int codigo = -1;
  QString saida;
  QString erros;
};

QByteArray Conteudo(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExportarAlterados : public testing::Test {
 protected:
  void SetUp() override {
#ifndef CARGABAL_PROGRAMA
    GTEST_SKIP() << "programa cargabal não compilado";
#endif
    ASSERT_TRUE(banco.valido());
    BancoTemporario::executarSql(banco.arquivoBanco(),
                                 QStringLiteral("INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, "
                                                "BALCONFIG_CARGA_MODELO) VALUES (1, 'Toledo MGV5');"));
  }

  Execucao exportar() const {
    Execucao execucao;
#ifdef CARGABAL_PROGRAMA
    QProcess processo;
    processo.start(QStringLiteral(CARGABAL_PROGRAMA),
                   {QStringLiteral("exportar"), QStringLiteral("--alterados"),
                    QStringLiteral("--pasta-executavel"), banco.pastaExecutavel()});
    if (!processo.waitForFinished(120000)) return execucao;
    execucao.codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    execucao.saida = QString::fromUtf8(processo.readAllStandardOutput());
    execucao.erros = QString::fromUtf8(processo.readAllStandardError());
#endif
    return execucao;
  }
  QString pasta() const {
    return QDir(banco.pastaExecutavel()).filePath(QStringLiteral("Arquivos Balança/ToledoMGV5/"));
  }
  // The product codes of ITENSMGV.TXT (columns 4 to 9).
  QStringList codigosNaCarga() const {
    QStringList codigos;
    for (const QByteArray& linha : Conteudo(pasta() + QStringLiteral("ITENSMGV.TXT")).split('\n'))
      if (!linha.isEmpty()) codigos << QString::fromLatin1(linha.mid(3, 6));
    return codigos;
  }

  BancoTemporario banco;
};

TEST_F(ExportarAlterados, SoOQueMudouDesdeAUltimaCarga) {
  // No load and no record yet: every weighed product is new.
  Execucao e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_TRUE(e.saida.contains(QStringLiteral("000010 ALCATRA BOVINA: novo\n"))) << e.saida.toStdString();
  EXPECT_EQ(codigosNaCarga().size(), BancoTemporario::kPesados);
  const QString registro = pasta() + QStringLiteral(".cargabal-enviados");
  ASSERT_TRUE(QFile::exists(registro));

  // Nothing changed: nothing written.
  const QByteArray carga = Conteudo(pasta() + QStringLiteral("ITENSMGV.TXT"));
  const QByteArray antes = Conteudo(registro);
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(e.saida, QStringLiteral("nenhum produto alterado\n"));
  EXPECT_EQ(Conteudo(pasta() + QStringLiteral("ITENSMGV.TXT")), carga);
  EXPECT_EQ(Conteudo(registro), antes);

  // A price, a description and a sector change; a product is added, one deleted, one no longer weighed.
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = 51.50 WHERE prd_id = 10;\n"
                     "UPDATE emp_produto SET prd_nomecont = 'PÃO FRANCÊS' WHERE prd_id = 12;\n"
                     "UPDATE emp_produto SET prd_fkloc_id = 2 WHERE prd_id = 14;\n"
                     "INSERT INTO emp_produto VALUES (16, 'CUPIM', 28.00, 4, 1, 'T');\n"
                     "DELETE FROM emp_produto WHERE prd_id = 13;\n"
                     "UPDATE emp_produto SET prd_produtopesado_cxa = 'F' WHERE prd_id = 15;\n"));
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  for (const QString& linha :
       {QStringLiteral("000010 ALCATRA BOVINA: preço 49,90 → 51,50"),
        QStringLiteral("000012 PÃO FRANCÊS: descrição PÃO D'ÁGUA → PÃO FRANCÊS"),
        QStringLiteral("000014 COXÃO MOLE: setor Açougue → Padaria"), QStringLiteral("000016 CUPIM: novo"),
        QStringLiteral("000013 CAFÉ EM GRÃOS: removido"), QStringLiteral("000015 alcatra caseira: removido")})
    EXPECT_TRUE(e.saida.contains(linha + u'\n')) << linha.toStdString() << "\n" << e.saida.toStdString();
  QStringList codigos = codigosNaCarga();
  codigos.sort();
  EXPECT_EQ(codigos, (QStringList{"000010", "000012", "000014", "000016"}));

  // Sent: only the removed products are still told, and nothing is written.
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(e.saida, QStringLiteral("000013 CAFÉ EM GRÃOS: removido\n000015 alcatra caseira: removido\n"
                                    "nenhum produto alterado\n"));
}

// What a shop meets in the folder: a replacement a killed run left (finished, and nothing of it left
// behind, although there is nothing to send), a line break inside a name (printed by name: one line per
// product), and a FIFO planted under the record's name (refused with its name, never waited on).
TEST_F(ExportarAlterados, SobrasDeUmaExecucaoMortaNomeComQuebraEFifo) {
  Execucao e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  const QString temporario = pasta() + QStringLiteral(".ITENSMGV.TXT.abc123");
  ASSERT_TRUE(QFile::copy(pasta() + QStringLiteral("ITENSMGV.TXT"), temporario));
  {
    QFile diario(pasta() + QStringLiteral(".cargabal-troca"));
    ASSERT_TRUE(diario.open(QIODevice::WriteOnly));
    diario.write("cargabal troca 1\nS\t1\t.ITENSMGV.TXT.abc123\tITENSMGV.TXT\nfim\t1\n");
  }
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(e.saida, QStringLiteral("nenhum produto alterado\n"));
  for (const QString& sobra : {QStringLiteral(".cargabal-troca"), QStringLiteral(".ITENSMGV.TXT.anterior"),
                               QStringLiteral(".ITENSMGV.TXT.abc123"), QStringLiteral(".cargabal.lck")})
    EXPECT_FALSE(QFile::exists(pasta() + sobra)) << sobra.toStdString();

  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_nomecont = 'LINHA' || ascii_char(13) || "
                     "ascii_char(10) || 'DUAS' WHERE prd_id = 10;\n"));
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_TRUE(e.saida.contains(QStringLiteral("\n000010 LINHA<CR><LF>DUAS: ")) ||
              e.saida.startsWith(QStringLiteral("000010 LINHA<CR><LF>DUAS: ")))
      << e.saida.toStdString();
  EXPECT_FALSE(e.saida.contains(u'\r')) << e.saida.toStdString();

#ifdef Q_OS_UNIX
  const QString registro = pasta() + QStringLiteral(".cargabal-enviados");
  ASSERT_TRUE(QFile::remove(registro));
  ASSERT_EQ(::mkfifo(QFile::encodeName(registro).constData(), 0600), 0);
  e = exportar();
  EXPECT_EQ(e.codigo, 1);
  EXPECT_TRUE(e.erros.contains(QStringLiteral(".cargabal-enviados: não é um arquivo comum, é um FIFO")))
      << e.erros.toStdString();
#endif
}

}  // namespace
