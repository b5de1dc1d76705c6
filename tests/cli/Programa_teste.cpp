// The built `cargabal` program end to end: files written, standard output and error, exit codes.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "tests/cli/ApoioCli.h"

using namespace cargabal::teste;

namespace {

// Starts the built cargabal executable as a child process with QProcess and checks its exit code,
// standard output, standard error and the files it leaves. Each run can take arguments, data on
// standard input and a working directory, and Execucao holds what one run returned. The Programa
// fixture writes the items document and numbered output folders inside one temporary root. Each
// test runs the program and then reads the written files back with Ler and Arquivos. Where a
// refusal is expected, a file from an earlier load is planted first and must come out untouched.
struct Execucao {
  // -1 marks a run that never started or did not exit normally, so it cannot match an expected
  // code.
  int codigo = -1;
  QByteArray saida;
  QByteArray erros;
};

const QByteArray kItemDoExemplo = R"({"itens": [{"Codigo": 42, "Descricao": "ALCATRA", "ValorVenda": "39.90",
                                                 "Tipo": "tpvPeso", "Validade": 5}]})";
// The record the example item must produce: 6+1+7+15+10+126+4 = 169 bytes, as checked below, and
// the file adds CR LF after it.
const QByteArray kLinhaDoExemplo =
    "000042PALCATRA" + QByteArray(15, ' ') + "0003990005" + QByteArray(126, ' ') + "0000";

class Programa : public ::testing::Test {
 protected:
  Execucao executar(const QStringList& argumentos, const QByteArray& entrada = QByteArray(),
                    const QString& pastaDeTrabalho = QString()) {
    QProcess processo;
    if (!pastaDeTrabalho.isEmpty()) processo.setWorkingDirectory(pastaDeTrabalho);
    processo.start(QStringLiteral(CARGABAL_PROGRAMA), argumentos);
    // A program that cannot be started yields the default Execucao.
    if (!processo.waitForStarted()) return {};
    processo.write(entrada);
    // Closing the write channel sends end of file, so a run reading items from - can finish; runs
    // with no input get a stream that is closed at once.
    processo.closeWriteChannel();
    // Waits up to 60 seconds; a crash reports -1 instead of the exit code.
    processo.waitForFinished(60000);
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            processo.readAllStandardOutput(), processo.readAllStandardError()};
  }
  QString documento(const QByteArray& conteudo) {
    // Always the same itens.json: each call overwrites the previous document and returns the same
    // path.
    return Gravar(raiz.filePath(QStringLiteral("itens.json")), conteudo);
  }
  // A new output folder beside the items document: "saida", then "saida2"...
  QString pastaDeSaida() {
    // The first folder is named plain saida, which the relative-path test passes as --saida saida.
    const QString nome = ++m_pastas == 1 ? QStringLiteral("saida") : QStringLiteral("saida%1").arg(m_pastas);
    QDir(raiz.path()).mkdir(nome);
    return raiz.filePath(nome);
  }
  QTemporaryDir raiz;

 private:
  int m_pastas = 0;
};

TEST_F(Programa, GerarALinhaDoExemploFilizola) {
  const QString saida = pastaDeSaida();
  const Execucao e =
      executar({"gerar", "--modelo", "modFilizola", "--itens", documento(kItemDoExemplo), "--saida", saida});
  EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
  const QString cadtxt = QDir(saida).filePath(QStringLiteral("CADTXT.TXT"));
  // Standard output is exactly the native path of each written file, one per line.
  EXPECT_EQ(e.saida, QDir::toNativeSeparators(cadtxt).toUtf8() + '\n');
  EXPECT_TRUE(e.erros.isEmpty()) << e.erros.toStdString();
  EXPECT_EQ(Ler(cadtxt), kLinhaDoExemplo + "\r\n");
  EXPECT_EQ(kLinhaDoExemplo.size(), 169);
  EXPECT_EQ(Arquivos(saida), QStringList{"CADTXT.TXT"});
}

TEST_F(Programa, GerarOExemploListaOsArquivosNaOrdemEAvisaOCorte) {
  const QString saida = pastaDeSaida();
  // The model name is accepted without its mod prefix.
  const Execucao e = executar({"gerar", "--modelo", "Filizola", "--itens", Exemplo(), "--saida", saida});
  EXPECT_EQ(e.codigo, 0);
  QByteArray esperada;
  for (const char* nome : {"CADTXT.TXT", "SETORTXT.TXT", "REC_ASS.TXT", "NUTRI.TXT"})
    esperada += QDir::toNativeSeparators(QDir(saida).filePath(QString::fromLatin1(nome))).toUtf8() + '\n';
  // The files are listed in this fixed order.
  EXPECT_EQ(e.saida, esperada);
  // UTF-8 on the terminal; Windows-1252 in the file.
  EXPECT_EQ(e.erros, QStringLiteral("Atenção: 1 campo gravado diferente do que os itens contêm:\n"
                                    "item 3 (código 2210), CADTXT.TXT, Descricao: 'QUEIJO MUÇARELA FATIADO' "
                                    "gravado como 'QUEIJO MUÇARELA FATIAD'\n"
                                    "Resumo por arquivo:\n"
                                    "  CADTXT.TXT: 1 texto cortado\n")
                         .toUtf8());
  // In the file the Ç is a single byte, while the terminal message above carries it in UTF-8.
  EXPECT_TRUE(Ler(QDir(saida).filePath(QStringLiteral("CADTXT.TXT")))
                  .contains("002210PQUEIJO MU\xC7"
                            "ARELA FATIAD0005490"));
}

#ifndef Q_OS_WIN
// Started by systemd, standard error is the journal's stream (JOURNAL_STREAM names its device and inode):
// each log line carries the journal's priority instead of the time. A stream it does not name is a
// terminal's or a file's, with the time.
TEST_F(Programa, RegistroComPrioridadeDoDiarioSoNoFluxoDoDiario) {
  const QString saida = pastaDeSaida();
  const QString arquivoErros = raiz.filePath(QStringLiteral("erros.txt"));
  // Runs twice: once with JOURNAL_STREAM naming the error file itself, once with a pair that is
  // not this file's.
  for (const bool diario : {true, false}) {
    QFile(arquivoErros).remove();
    // The file must exist before stat can read its device and inode.
    Gravar(arquivoErros, QByteArray());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(arquivoErros).constData(), &info), 0);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(
        QStringLiteral("JOURNAL_STREAM"),
        diario ? QStringLiteral("%1:%2").arg(info.st_dev).arg(info.st_ino) : QStringLiteral("1:1"));
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    // Appending to the file that was stat-ed keeps the inode that JOURNAL_STREAM names.
    processo.setStandardErrorFile(arquivoErros, QIODevice::Append);
    // -v turns details on, so the info line of cargabal.carga reaches standard error.
    processo.start(QStringLiteral(CARGABAL_PROGRAMA), {"-v", "gerar", "--modelo", "modFilizola", "--itens",
                                                       documento(kItemDoExemplo), "--saida", saida});
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0);
    const QByteArray erros = Ler(arquivoErros);
    const QByteArray linha = "cargabal.carga: Arquivo gravado: ";
    // The priority form must open a line, either the first one or one after a newline, and only
    // when the stream is the journal's.
    EXPECT_EQ(erros.contains("\n<6>" + linha) || erros.startsWith("<6>" + linha), diario)
        << erros.toStdString();
    // The timed form is recognised by the level word between the time and the category.
    EXPECT_EQ(erros.contains(" info " + linha), !diario) << erros.toStdString();
  }
}
#endif

TEST_F(Programa, ItensDaEntradaPadrao) {
  const QString saida = pastaDeSaida();
  const Execucao e =
      executar({"gerar", "--modelo", "modFilizola", "--itens", "-", "--saida", saida}, kItemDoExemplo);
  EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
  EXPECT_EQ(Ler(QDir(saida).filePath(QStringLiteral("CADTXT.TXT"))), kLinhaDoExemplo + "\r\n");

  const Execucao recusa =
      executar({"verificar", "--modelo", "modFilizola", "--itens", "-"}, "{\"itens\": [5]}");
  // An item that is not an object is refused with code 1, and the message names the item by its
  // position.
  EXPECT_EQ(recusa.codigo, 1);
  EXPECT_EQ(recusa.erros, "Item 1: esperado um objeto, encontrado um n\xC3\xBAmero.\n");
}

TEST_F(Programa, PastaRelativaOuComSeparadorFinalDaOCaminhoCompleto) {
  const QString saida = pastaDeSaida();
  const QString esperado = QDir::toNativeSeparators(QDir(saida).filePath(QStringLiteral("CADTXT.TXT")));
  const QString itens = documento(kItemDoExemplo);
  // Run inside the root, the relative saida resolves to the folder made above, and the printed
  // path is the full one.
  EXPECT_EQ(
      executar({"gerar", "--modelo", "modFilizola", "--itens", itens, "--saida", "saida"}, {}, raiz.path())
          .saida,
      esperado.toUtf8() + '\n');
  // With a trailing slash the printed path is the same, with no doubled separator.
  EXPECT_EQ(executar({"gerar", "--modelo", "modFilizola", "--itens", itens, "--saida", saida + '/'}).saida,
            esperado.toUtf8() + '\n');
}

// Whatever the reason of a refusal, the output folder is left exactly as it was.
TEST_F(Programa, CodigosDeSaidaENadaGravadoNaRecusa) {
  // 29 characters of description, too long for the 22-character field.
  const QByteArray longo = R"({"itens": [{"Codigo": 1, "Descricao": "QUEIJO MINAS FRESCAL DA SERRA"}]})";
  // Code 1 for refused items, a bad folder or an empty load, 2 for an unknown option, 3 for a
  // strict run that would cut a field.
  struct Caso {
    const char* nome;
    QByteArray itens;
    QStringList opcoes;  // after --itens; "@" stands for the output folder
    int codigo;
    const char* erros;  // exact standard error; nullptr when only the code matters
  } casos[] = {
      {"itens recusados",
       R"({"itens": [{"ValorVenda": "39,90"}]})",
       {"--saida", "@"},
       1,
       "Item 1, propriedade ValorVenda: \"39,90\" não é um valor monetário: use algarismos e ponto decimal, "
       "como "
       "\"39.90\".\n"},
      {"pasta inexistente",
       kItemDoExemplo,
       {"--saida", "@/nao-existe"},
       1,
       "Diretorio informado não existe!\n"},
      {"pasta em branco",
       kItemDoExemplo,
       {"--saida", "  "},
       1,
       "Informe o diretório onde serão gerados os arquivos de carga!\n"},
      {"sem --saida",
       kItemDoExemplo,
       {},
       1,
       "Informe o diretório onde serão gerados os arquivos de carga!\n"},
      {"sem itens",
       R"({"itens": []})",
       {"--saida", "@"},
       1,
       "Não foram informados os produtos para a geração!\n"},
      {"tipo sem código Filizola",
       R"({"itens": [{"Codigo": 5}, {"Codigo": 6, "Tipo": "tpvEAN13"}]})",
       {"--saida", "@"},
       1,
       nullptr},
      {"opção desconhecida", kItemDoExemplo, {"--saida", "@", "--pressa"}, 2, nullptr},
      {"estrito com corte",
       longo,
       {"--saida", "@", "--estrito"},
       3,
       "Atenção: 1 campo gravado diferente do que os itens contêm:\n"
       "item 1 (código 1), CADTXT.TXT, Descricao: 'QUEIJO MINAS FRESCAL DA SERRA' gravado como 'QUEIJO MINAS "
       "FRESCAL D'\n"
       "Resumo por arquivo:\n"
       "  CADTXT.TXT: 1 texto cortado\n"
       "Nada foi gravado: com --estrito a carga é recusada quando algum campo seria gravado diferente do que "
       "os "
       "itens contêm.\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString saida = pastaDeSaida();
    // A file from an earlier load is planted first; every refusal must leave it, and the folder,
    // unchanged.
    Gravar(QDir(saida).filePath(QStringLiteral("CADTXT.TXT")), "de uma carga anterior\r\n");
    QStringList argumentos{"gerar", "--modelo", "modFilizola", "--itens", documento(c.itens)};
    // Each option is copied before replace, because replace changes its string in place.
    for (const QString& opcao : c.opcoes) argumentos << QString(opcao).replace(u'@', saida);
    const Execucao e = executar(argumentos);
    EXPECT_EQ(e.codigo, c.codigo) << e.erros.toStdString();
    if (c.erros) {
      EXPECT_EQ(e.erros, QByteArray(c.erros));
    }
    // Every refusal explains itself on standard error, even where its exact text is not compared.
    EXPECT_FALSE(e.erros.isEmpty());
    // Standard output lists written files, so a refusal prints nothing there.
    EXPECT_TRUE(e.saida.isEmpty()) << e.saida.toStdString();
    EXPECT_EQ(Arquivos(saida), QStringList{"CADTXT.TXT"});
    EXPECT_EQ(Ler(QDir(saida).filePath(QStringLiteral("CADTXT.TXT"))), "de uma carga anterior\r\n");
  }
}

TEST_F(Programa, EstritoSemCortesGrava) {
  const QString saida = pastaDeSaida();
  const Execucao e = executar({"gerar", "--modelo", "modFilizola", "--itens", documento(kItemDoExemplo),
                               "--saida", saida, "--estrito"});
  // With no field cut, --estrito writes the load and prints nothing on standard error.
  EXPECT_EQ(e.codigo, 0);
  EXPECT_TRUE(e.erros.isEmpty());
  EXPECT_EQ(Ler(QDir(saida).filePath(QStringLiteral("CADTXT.TXT"))), kLinhaDoExemplo + "\r\n");
}

TEST_F(Programa, VerificarEPreviaNaoGravamNada) {
  const QString itens = documento(kItemDoExemplo);
  // Listed after documento, so the items file is part of the snapshot and only new files would
  // differ.
  const QStringList antes = Arquivos(raiz.path());
  const Execucao verificar =
      executar({"verificar", "--modelo", "modFilizola", "--itens", Exemplo()}, {}, raiz.path());
  // The example input has a cut description, so verificar returns 3 and lists the note on standard
  // output.
  EXPECT_EQ(verificar.codigo, 3);
  EXPECT_TRUE(
      verificar.saida.startsWith("item 3 (c\xC3\xB3"
                                 "digo 2210), CADTXT.TXT, Descricao: "));
  EXPECT_EQ(executar({"verificar", "--modelo", "modFilizola", "--itens", itens}, {}, raiz.path()).codigo, 0);
  EXPECT_EQ(executar({"previa", "--modelo", "modFilizola", "--itens", itens}, {}, raiz.path()).codigo, 0);
  // Neither verificar nor previa leaves a file in the working folder.
  EXPECT_EQ(Arquivos(raiz.path()), antes);
}

TEST_F(Programa, AjudaEmPortugues) {
  const Execucao e = executar({"--help"});
  EXPECT_EQ(e.codigo, 0);
  // The help text lists the exit codes under this heading.
  EXPECT_TRUE(QString::fromUtf8(e.saida).contains(QStringLiteral("Códigos de saída:")));
}

}  // namespace
