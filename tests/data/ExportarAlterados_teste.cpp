// `cargabal exportar --alterados` end to end: the built program against its own shop database.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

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

  // `exportar --alterados` by default; `argumentos` replace "--alterados".
  Execucao exportar(const QStringList& argumentos = {QStringLiteral("--alterados")},
                    const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) const {
    return executar(QStringList{QStringLiteral("exportar")} + argumentos +
                        QStringList{QStringLiteral("--pasta-executavel"), banco.pastaExecutavel()},
                    ambiente);
  }
  Execucao executar(const QStringList& argumentos,
                    const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) const {
    Execucao execucao;
#ifdef CARGABAL_PROGRAMA
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(CARGABAL_PROGRAMA), argumentos);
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
  // A full load follows (a partial load the scales have not taken would stay in the next one).
  e = exportar({});
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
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

  // Sent, and the removed products told once: nothing is printed but that, nothing is written.
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(e.saida, QStringLiteral("nenhum produto alterado\n"));
  // A removed product that comes back is sent again; gone again, it is told again, once.
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_produtopesado_cxa = 'T' WHERE prd_id = 15;\n"));
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_FALSE(e.saida.contains(QStringLiteral("removido"))) << e.saida.toStdString();
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_produtopesado_cxa = 'F' WHERE prd_id = 15;\n"));
  e = exportar();
  EXPECT_EQ(e.saida, QStringLiteral("000015 alcatra caseira: removido\nnenhum produto alterado\n"));
  e = exportar();
  EXPECT_EQ(e.saida, QStringLiteral("nenhum produto alterado\n"));
}

// The nightly export whose files the scale's software has not taken yet: each partial load keeps the one
// before it, until the files are taken (deleted here) or a full load is written.
TEST_F(ExportarAlterados, CargaParcialAcumulaAteAsBalancasLevarem) {
  Execucao e = exportar({});
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  // The order of a full load, which the accumulated partial load keeps for the products it holds.
  const QStringList ordemCompleta = codigosNaCarga();
  auto naOrdemCompleta = [&](const QStringList& codigos) {
    QStringList ordem;
    for (const QString& c : ordemCompleta)
      if (codigos.contains(c)) ordem << c;
    return ordem;
  };
  auto mudarPreco = [&](int id, const char* preco) {
    BancoTemporario::executarSql(
        banco.arquivoBanco(),
        QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = %1 WHERE prd_id = %2;\n")
            .arg(QString::fromLatin1(preco))
            .arg(id));
  };
  auto codigos = [&] {
    QStringList c = codigosNaCarga();
    c.sort();
    return c;
  };
  mudarPreco(10, "51.50");
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(codigos(), QStringList{"000010"});
  mudarPreco(14, "31.00");
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(e.saida.count(u'\n') >= 1 && e.saida.startsWith(QStringLiteral("000014 COXÃO MOLE: preço")), true)
      << e.saida.toStdString();
  EXPECT_EQ(codigos(), (QStringList{"000010", "000014"}));
  EXPECT_EQ(codigosNaCarga(), naOrdemCompleta({"000010", "000014"}));
  const Execucao lida = executar({QStringLiteral("ler"), QStringLiteral("--modelo"),
                                  QStringLiteral("modToledoMGV5"), QStringLiteral("--pasta"), pasta()});
  ASSERT_EQ(lida.codigo, 0) << lida.erros.toStdString();
  EXPECT_TRUE(lida.saida.contains(QStringLiteral("\"51.50\""))) << lida.saida.toStdString();
  EXPECT_TRUE(lida.saida.contains(QStringLiteral("\"31.00\""))) << lida.saida.toStdString();
  // A product of the pending load no longer weighed stays in it, as it was sent; back again, it is no
  // change.
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_produtopesado_cxa = 'F' WHERE prd_id = 10;\n"));
  mudarPreco(12, "18.00");
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(codigos(), (QStringList{"000010", "000012", "000014"})) << e.saida.toStdString();
  // In the full load's order; the product no longer weighed, as it was read back, at the end.
  EXPECT_EQ(codigosNaCarga(), naOrdemCompleta({"000012", "000014"}) + QStringList{"000010"});
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_produtopesado_cxa = 'T' WHERE prd_id = 10;\n"));
  // Nothing changed since: nothing written, the pending load stays.
  e = exportar();
  EXPECT_EQ(e.saida, QStringLiteral("nenhum produto alterado\n"));
  EXPECT_EQ(codigos(), (QStringList{"000010", "000012", "000014"}));

  // The scale's software took the files: the next partial load holds only the new change.
  for (const QString& nome : QDir(pasta()).entryList({QStringLiteral("*.TXT")}, QDir::Files))
    ASSERT_TRUE(QFile::remove(pasta() + nome));
  mudarPreco(12, "19.00");
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(codigos(), QStringList{"000012"});

  // A full load in between starts again.
  e = exportar({});
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  mudarPreco(11, "42.00");
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(codigos(), QStringList{"000011"}) << e.saida.toStdString() << e.erros.toStdString();

  // The folder's history: one entry per run that wrote a load; those that tell of product 14 are the
  // first full load (every product new) and the night that changed its price.
  const Execucao historico = executar({QStringLiteral("historico"), QStringLiteral("--pasta"), pasta(),
                                       QStringLiteral("--codigo"), QStringLiteral("14")});
  ASSERT_EQ(historico.codigo, 0) << historico.erros.toStdString();
  const QStringList linhas = historico.saida.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(linhas.size(), 2) << historico.saida.toStdString();
  for (const char* trecho :
       {"\"programa\":\"cargabal exportar\"", "\"modo\":\"alterados\"", "\"valorVenda\":\"31.00\""})
    EXPECT_TRUE(linhas[1].contains(QString::fromUtf8(trecho))) << trecho << linhas[1].toStdString();
  const Execucao todas = executar({QStringLiteral("historico"), QStringLiteral("--pasta"), pasta()});
  EXPECT_EQ(todas.saida.count(u'\n'), 7) << todas.saida.toStdString();
}

// Part of the pending partial load taken, part not: the run stops with nothing written, unless
// --substituir says to replace it.
TEST_F(ExportarAlterados, CargaParcialDanificadaParaSemGravar) {
  ASSERT_EQ(exportar({}).codigo, 0);
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = 51.50 WHERE prd_id = 10;\n"));
  ASSERT_EQ(exportar().codigo, 0);
  const QStringList arquivos = QDir(pasta()).entryList({QStringLiteral("*.TXT")}, QDir::Files);
  ASSERT_GE(arquivos.size(), 2) << arquivos.join(u' ').toStdString();
  ASSERT_TRUE(QFile::remove(pasta() + arquivos.last()));
  const QByteArray antes = Conteudo(pasta() + arquivos.first());
  const QByteArray registroAntes = Conteudo(pasta() + QStringLiteral(".cargabal-enviados"));
  const QByteArray historicoAntes = Conteudo(pasta() + QStringLiteral(".cargabal-historico"));
  ASSERT_FALSE(historicoAntes.isEmpty());
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = 31.00 WHERE prd_id = 14;\n"));
  Execucao e = exportar();
  EXPECT_EQ(e.codigo, 1);
  EXPECT_TRUE(e.erros.contains(QStringLiteral("está danificada"))) << e.erros.toStdString();
  EXPECT_TRUE(e.erros.contains(QStringLiteral("--substituir"))) << e.erros.toStdString();
  EXPECT_EQ(Conteudo(pasta() + arquivos.first()), antes);
  EXPECT_EQ(Conteudo(pasta() + QStringLiteral(".cargabal-enviados")), registroAntes);
  EXPECT_EQ(Conteudo(pasta() + QStringLiteral(".cargabal-historico")), historicoAntes);
  EXPECT_FALSE(QFile::exists(pasta() + arquivos.last()));

  e = exportar({QStringLiteral("--alterados"), QStringLiteral("--substituir")});
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(codigosNaCarga(), QStringList{"000014"});
}

// The folder was switched to another format: its record says nothing of this one, every product is new.
TEST_F(ExportarAlterados, RegistroDeOutroModeloFazTudoNovo) {
  ASSERT_EQ(exportar({}).codigo, 0);
  const QString registro = pasta() + QStringLiteral(".cargabal-enviados");
  QByteArray conteudo = Conteudo(registro);
  conteudo.replace("modToledoMGV5", "modFilizola");
  {
    QFile f(registro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
  }
  const Execucao e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(e.saida.count(QStringLiteral(": novo\n")), BancoTemporario::kPesados) << e.saida.toStdString();
  EXPECT_TRUE(e.erros.contains(QStringLiteral("é do formato Filizola, não do formato Toledo MGV5")))
      << e.erros.toStdString();
  EXPECT_EQ(codigosNaCarga().size(), BancoTemporario::kPesados);
}

// The history edited by hand: the next run tells it, keeps it aside and starts a new one; the load, the
// record and the run's entry are written as always.
TEST_F(ExportarAlterados, HistoricoDanificadoAMaoNadaMaisSePerde) {
  ASSERT_EQ(exportar({}).codigo, 0);
  const QString historico = pasta() + QStringLiteral(".cargabal-historico");
  {
    QFile f(historico);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("{\"quando\": \"ontem\", editado");
  }
  const QByteArray danificado = Conteudo(historico);
  Execucao e = executar({QStringLiteral("historico"), QStringLiteral("--pasta"), pasta()});
  EXPECT_EQ(e.codigo, 1);
  EXPECT_TRUE(e.erros.contains(QStringLiteral("o histórico está danificado"))) << e.erros.toStdString();

  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = 51.50 WHERE prd_id = 10;\n"));
  e = exportar();
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_TRUE(e.erros.contains(QStringLiteral("está danificado: ele foi guardado como")))
      << e.erros.toStdString();
  EXPECT_EQ(codigosNaCarga(), QStringList{"000010"});
  EXPECT_TRUE(Conteudo(pasta() + QStringLiteral(".cargabal-enviados")).contains("\t51.50\t"));
  EXPECT_EQ(Conteudo(historico + QStringLiteral(".danificado")), danificado);
  e = executar({QStringLiteral("historico"), QStringLiteral("--pasta"), pasta()});
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(e.saida.count(u'\n'), 1) << e.saida.toStdString();
  EXPECT_TRUE(e.saida.contains(QStringLiteral("\"valorVenda\":\"51.50\""))) << e.saida.toStdString();
}

// The days the history keeps: the shop's settings file (CorvanCargaBal.ini of the state folder, section
// [Historico], key Dias), the environment variable over it, 90 without either; a value that is not a
// number of days is told and not used.
TEST_F(ExportarAlterados, DiasDoHistoricoDaConfiguracaoEDoAmbiente) {
  ASSERT_EQ(exportar({}).codigo, 0);
  const QString historico = pasta() + QStringLiteral(".cargabal-historico");
  const QString configuracao = QDir(banco.pastaExecutavel()).filePath(QStringLiteral("CorvanCargaBal.ini"));
  // An entry `dias` old put first in the history.
  auto antiga = [&](int dias) {
    const QByteArray linha =
        "{\"quando\":\"" +
        QDateTime::currentDateTime().addDays(-dias).toOffsetFromUtc(0).toString(Qt::ISODate).toUtf8() +
        "\",\"modo\":\"antiga\"}\n";
    const QByteArray resto = Conteudo(historico);
    QFile f(historico);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(linha + resto);
  };
  auto temAntiga = [&] { return Conteudo(historico).contains("\"modo\":\"antiga\""); };
  auto configurar = [&](const QByteArray& texto) {
    QFile f(configuracao);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
  };
  QProcessEnvironment semVariavel = QProcessEnvironment::systemEnvironment();
  semVariavel.remove(QStringLiteral("CARGABAL_HISTORICO_DIAS"));
  QProcessEnvironment comVariavel = semVariavel;
  comVariavel.insert(QStringLiteral("CARGABAL_HISTORICO_DIAS"), QStringLiteral("30"));

  struct Caso {
    const char* configuracao;  // the settings file's text
    bool variavel;             // CARGABAL_HISTORICO_DIAS=30
    int idade;                 // days of the entry put first
    bool fica;                 // whether the run keeps it
    const char* aviso;         // on standard error
  };
  const Caso casos[] = {
      {"", false, 80, true, nullptr},  // 90 by default
      {"", false, 100, false, nullptr},
      {"[Configuracao]\r\nModelo=Toledo MGV5\r\n[historico]\r\n dias = 10 \r\n", false, 20, false, nullptr},
      {"[Historico]\r\nDias=10\r\n", false, 5, true, nullptr},
      {"[Historico]\r\nDias=10\r\n", true, 20, true, nullptr},  // the variable overrides the file
      {"[Historico]\r\nDias=10\r\n", true, 40, false, nullptr},
      {"[Historico]\r\nDias=dez\r\n", false, 80, true, "diz Dias=dez na seção [Historico]"},
      {"[Historico]\r\nDias=0\r\n", false, 100, false, "não é um número de dias"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.configuracao) + (c.variavel ? " +variável " : " ") + std::to_string(c.idade));
    configurar(c.configuracao);
    antiga(c.idade);
    const Execucao e = exportar({}, c.variavel ? comVariavel : semVariavel);
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_EQ(temAntiga(), c.fica);
    if (c.aviso)
      EXPECT_TRUE(e.erros.contains(QString::fromUtf8(c.aviso))) << e.erros.toStdString();
    else
      EXPECT_FALSE(e.erros.contains(QStringLiteral("dias"))) << e.erros.toStdString();
    if (temAntiga()) {
      // Taken out again for the next case.
      QByteArray conteudo = Conteudo(historico);
      conteudo.remove(0, conteudo.indexOf('\n') + 1);
      QFile f(historico);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(conteudo);
    }
  }
  QProcessEnvironment errada = semVariavel;
  errada.insert(QStringLiteral("CARGABAL_HISTORICO_DIAS"), QStringLiteral("noventa"));
  const Execucao e = exportar({}, errada);
  ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_TRUE(e.erros.contains(QStringLiteral("CARGABAL_HISTORICO_DIAS=\"noventa\" não é um número de dias")))
      << e.erros.toStdString();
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
