/*
 * Runs the built `cargabal exportar` as a separate process against the temporary database from
 * `BancoTemporario` and checks its exit codes, its standard output (the paths written, or the JSON
 * report) and its standard error (summary, notes and log). The `Exportar` fixture points every run
 * at the database's executable folder through `--pasta-executavel`, and state changed in one step
 * of a test (configuration rows, the connections file, product rows, files in a load folder)
 * carries over to the steps after it. The exit codes the tests expect are 0 for a load, 1 for a
 * refusal or missing product or database, 2 for bad arguments, 3 for a strict refusal and 5 for a
 * server that cannot be reached.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include "BancoTemporario.h"

#ifdef CARGABAL_PROGRAMA
#include "cli/Exportar.h"
#endif

namespace {

// Result of one run; `codigo` stays -1 when the run did not finish in time or did not exit
// normally, so a crash or hang never passes as exit 0.
struct Execucao {
  int codigo = -1;
  QString saida;
  QString erros;
};

// The built program in its own process, in the given environment (this one's when none is given).
Execucao cargabal(const QStringList& argumentos,
                  const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
  Execucao execucao;
#ifdef CARGABAL_PROGRAMA
  QProcess processo;
  processo.setProcessEnvironment(ambiente);
  processo.start(QStringLiteral(CARGABAL_PROGRAMA), argumentos);
  // `waitForFinished` takes milliseconds, so a run gets two minutes; on timeout the streams are
  // not read and the result keeps its -1 code.
  if (!processo.waitForFinished(120000)) return execucao;
  // An abnormal exit such as a crash is mapped to -1 rather than to whatever `exitCode` would
  // report.
  execucao.codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
  execucao.saida = QString::fromUtf8(processo.readAllStandardOutput());
  execucao.erros = QString::fromUtf8(processo.readAllStandardError());
#else
  GTEST_SKIP_("programa cargabal não compilado");
#endif
  return execucao;
}

// `cargabal exportar` as a scheduled task runs it.
Execucao exportar(const QStringList& argumentos,
                  const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
  // The subcommand goes first, ahead of the test's own arguments.
  return cargabal(QStringList{QStringLiteral("exportar")} + argumentos, ambiente);
}

class Exportar : public testing::Test {
 protected:
  // A fatal failure here stops gtest from running the test body, so no test runs against a
  // database that was not set up.
  void SetUp() override { ASSERT_TRUE(banco.valido()); }

  // Every run gets the temporary executable folder, where the program looks for
  // `dbxconnections.ini` (removing that file there makes the run fail).
  QStringList comPasta(QStringList argumentos) const {
    return argumentos << QStringLiteral("--pasta-executavel") << banco.pastaExecutavel();
  }
  // The folder a format writes to when no `--saida` is given; its name has no space even where the
  // format's name does ("Toledo MGV5" writes to "ToledoMGV5").
  QString pastaCarga(const char* formato) const {
    return QDir(banco.pastaExecutavel())
        .filePath(QStringLiteral("Arquivos Balança/") + QString::fromLatin1(formato));
  }
  // Stores the scale format in the configuration row with id 1, which the program uses when no
  // `--modelo` is passed; the name is put into the SQL text unescaped, so only literals without
  // quotes are passed.
  void configurarFormato(const QString& formato) const {
    BancoTemporario::executarSql(
        banco.arquivoBanco(),
        QStringLiteral(
            "INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO) VALUES (1, '%1');")
            .arg(formato));
  }
  // An unreadable or missing file gives an empty array, so the checks on it fail instead of the
  // test stopping.
  static QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  BancoTemporario banco;
};

TEST_F(Exportar, FormatoDaConfiguracaoGravaNaPastaDoFormato) {
  configurarFormato(QStringLiteral("Toledo MGV5"));
  // No `--modelo`, so the format comes from the configuration row written just above.
  const Execucao execucao = exportar(comPasta({}));
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  const QString itens = QDir(pastaCarga("ToledoMGV5")).filePath(QStringLiteral("ITENSMGV.TXT"));
  // Standard output has one written path per line, in the platform's native separators, so a
  // script can read it.
  EXPECT_TRUE(execucao.saida.split(u'\n').contains(QDir::toNativeSeparators(itens)))
      << execucao.saida.toStdString();
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("6 produtos exportados no formato Toledo MGV5")));
  const QByteArray bytes = conteudo(itens);
  // Each weighed product is one CRLF-terminated line of ITENSMGV.TXT.
  EXPECT_EQ(bytes.count("\r\n"), BancoTemporario::kPesados);
  // Windows-1252 in the file: the accents of the database arrive.
  EXPECT_TRUE(bytes.contains(QByteArray("P\xC3O D'\xC1GUA"))) << bytes.toStdString();
  // A product outside the export must not reach the file.
  EXPECT_FALSE(bytes.contains("ARROZ"));
}

TEST_F(Exportar, FilizolaApagaOsArquivosAuxiliares) {
  configurarFormato(QStringLiteral("Filizola"));
  const QString pasta = pastaCarga("Filizola");
  // A stale auxiliary file is created in the Filizola folder before the run, to see that the
  // export clears it.
  QDir().mkpath(pasta);
  QFile antigo(QDir(pasta).filePath(QStringLiteral("NUTRI.TXT")));
  ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
  antigo.close();

  const Execucao execucao = exportar(comPasta({QStringLiteral("--descricao"), QStringLiteral("alcatra")}));
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  // Only CADTXT.TXT is left: the NUTRI.TXT made above was removed by the export.
  EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("CADTXT.TXT")});
  EXPECT_EQ(execucao.saida.trimmed(),
            QDir::toNativeSeparators(QDir(pasta).filePath(QStringLiteral("CADTXT.TXT"))));
  // The search is in capitals, as the window's filter box types it: two products, not the small-letter one.
  EXPECT_EQ(conteudo(QDir(pasta).filePath(QStringLiteral("CADTXT.TXT"))).count("\r\n"), 2);
}

TEST_F(Exportar, ModeloECodigoPelaLinhaDeComando) {
  // A folder of the test's choosing, with a space in its name, given through `--saida`.
  const QString saida = banco.caminho(QStringLiteral("minha carga"));
  const Execucao execucao =
      exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Urano"), QStringLiteral("--codigo"),
                         QStringLiteral("13"), QStringLiteral("--saida"), saida}));
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("1 produto exportado no formato Urano")))
      << execucao.erros.toStdString();
  EXPECT_FALSE(QDir(saida).entryList(QDir::Files).isEmpty());
  // With `--saida` the default format folder is not even created.
  EXPECT_FALSE(QDir(pastaCarga("Urano")).exists());
}

TEST_F(Exportar, ErrosTemMensagemClaraECodigoDeSaida) {
  struct Caso {
    QStringList argumentos;
    int codigo;
    QString trecho;
  };
  // Each case holds the arguments, the expected exit code and a piece of the error message; code 1
  // is for a valid request that finds nothing, code 2 for arguments that cannot be used.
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
    // On any error standard output stays empty, so a caller reading paths from it never gets a
    // partial list.
    EXPECT_TRUE(execucao.saida.isEmpty());
  }
}

TEST_F(Exportar, SemArquivoDeConexoesNemSenhaNaMensagem) {
  // Without the connections file the run fails with exit 1 and the message names the missing
  // registry file.
  QFile::remove(QDir(banco.pastaExecutavel()).filePath(QStringLiteral("dbxconnections.ini")));
  Execucao execucao = exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola")}));
  EXPECT_EQ(execucao.codigo, 1);
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("Driver/Connection Registry File '")))
      << execucao.erros.toStdString();

  // The same fixture is then pointed at a database file that does not exist; the message must name
  // the file but not the password from the connections file.
  banco.apontarPara(banco.caminho(QStringLiteral("nao-existe.fdb")));
  execucao = exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola")}));
  EXPECT_EQ(execucao.codigo, 1);
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("nao-existe.fdb"))) << execucao.erros.toStdString();
  EXPECT_FALSE(execucao.erros.contains(QString::fromLatin1(BancoTemporario::kSenha)));
}

// A server that cannot be reached is a passing outage (5), which a scheduled job may retry; a database
// file that is not there (above) stays a refusal (1).
TEST_F(Exportar, BancoInacessivelTerminaComCodigo5) {
  // Both entries use Firebird's `host/port:path` form: the first a local port with no server on
  // it, the second a host under the reserved `.invalid` domain, which never resolves.
  for (const char* database :
       {"127.0.0.1/1:/dados/CORVAN.FDB", "servidor-que-nao-existe.invalid:/dados/CORVAN.FDB"}) {
    // Rewrites the connections file for each case; the password is written in it so the test can
    // check it never leaks into the message.
    banco.escreverConexoes(
        QStringLiteral("[LUMERIA]\nDatabase=%1\nUser_Name=sysdba\nPassword=%2\n"
                       "ConnectionTimeout=5\n")
            .arg(QString::fromLatin1(database), QString::fromLatin1(BancoTemporario::kSenha)));
    const Execucao execucao = exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola")}));
    EXPECT_EQ(execucao.codigo, 5) << database << ": " << execucao.erros.toStdString();
    EXPECT_TRUE(execucao.erros.contains(QStringLiteral("Não foi possível conectar ao banco de dados")))
        << execucao.erros.toStdString();
    EXPECT_FALSE(execucao.erros.contains(QString::fromLatin1(BancoTemporario::kSenha)));
    EXPECT_TRUE(execucao.saida.isEmpty());
  }
}

// Every debug line on, the program's and Qt's: the log tells each step and never the password, on a run
// that connects and on one that fails.
TEST_F(Exportar, RegistroDeEventosSemSenha) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  // Turns on every Qt debug category in the child process, so any category that could print
  // connection details does print.
  ambiente.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
  const QString senha = QString::fromLatin1(BancoTemporario::kSenha);
  Execucao execucao = exportar(
      comPasta({QStringLiteral("-v"), QStringLiteral("--modelo"), QStringLiteral("Filizola")}), ambiente);
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  // Each step of a successful run must appear as a line in the `cargabal.banco` or
  // `cargabal.carga` category.
  for (const char* trecho : {"cargabal.banco: Arquivo de conexões lido: ", "cargabal.banco: Conectando a \"",
                             "cargabal.banco: Conectado a \"", "cargabal.carga: Arquivo gravado: ",
                             "cargabal.carga: Carga de 6 produtos no formato Filizola"})
    EXPECT_TRUE(execucao.erros.contains(QString::fromUtf8(trecho))) << trecho << "\n"
                                                                    << execucao.erros.toStdString();
  EXPECT_FALSE(execucao.erros.contains(senha)) << execucao.erros.toStdString();
  EXPECT_FALSE(execucao.saida.contains(senha));

  // A run that fails to connect, now with `--detalhes` instead of `-v`, must still log the failure
  // without the password.
  banco.apontarPara(banco.caminho(QStringLiteral("nao-existe.fdb")));
  execucao = exportar(
      comPasta({QStringLiteral("--detalhes"), QStringLiteral("--modelo"), QStringLiteral("Filizola")}),
      ambiente);
  EXPECT_EQ(execucao.codigo, 1);
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("cargabal.banco: Falha ao conectar a")))
      << execucao.erros.toStdString();
  EXPECT_FALSE(execucao.erros.contains(senha)) << execucao.erros.toStdString();

  // Without -v only warnings: none on a run that works.
  banco.apontarPara(banco.arquivoBanco());
  // This run passes the test's own environment, without the debug rules above, and no `-v`.
  execucao = exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola")}));
  ASSERT_EQ(execucao.codigo, 0);
  EXPECT_FALSE(execucao.erros.contains(QStringLiteral("cargabal."))) << execucao.erros.toStdString();
}

// A shop's path and login with accents, under cron's empty environment and the C and POSIX locales as under
// UTF-8.
TEST_F(Exportar, CaminhoComAcentoEmQualquerLocale) {
  // Copies the fixture's database under a folder and file name with accents, so the path reaches
  // the Firebird client through every locale below.
  const QString pasta = banco.caminho(QStringLiteral("Loja São José"));
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString arquivo = QDir(pasta).filePath(QStringLiteral("CORVAN Ação.FDB"));
  ASSERT_TRUE(QFile::copy(banco.arquivoBanco(), arquivo));
  // A login with an accent too: the embedded engine takes any user, whose rights decide what it reads.
  BancoTemporario::executarSql(arquivo,
                               QStringLiteral("GRANT SELECT ON emp_produto TO USER \"JOSÉ\";\n"
                                              "GRANT SELECT ON emp_produto_localizacao TO USER \"JOSÉ\";"));
  // Replaces the connections file so the program opens the copy as the accented user that was
  // granted SELECT just above.
  banco.escreverConexoes(QStringLiteral("[LUMERIA]\nDatabase=%1\nUser_Name=JOSÉ\nPassword=%2\n")
                             .arg(arquivo, QString::fromLatin1(BancoTemporario::kSenha)));
  struct Caso {
    const char* nome;
    const char* valor;
  };
  // The first case sets no locale variable at all; the others set C, POSIX and C.UTF-8 through
  // `LANG` or `LC_ALL`.
  for (const Caso& caso : {Caso{nullptr, nullptr}, Caso{"LANG", "C"}, Caso{"LC_ALL", "C"},
                           Caso{"LC_ALL", "POSIX"}, Caso{"LANG", "C.UTF-8"}}) {
    // As `env -i`: nothing of this environment, not even PATH or HOME; only the sanitizers' own options
    // of a sanitizer build (their suppressions of the Firebird client's leaks), which no shop sets.
    QProcessEnvironment ambiente;
    // The only variable passed besides the sanitizer options and the locale case.
    ambiente.insert(QStringLiteral("CARGABAL_TESTE"), QStringLiteral("1"));
    const QProcessEnvironment deste = QProcessEnvironment::systemEnvironment();
    for (const QString& opcoes :
         {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS")})
      if (deste.contains(opcoes)) ambiente.insert(opcoes, deste.value(opcoes));
    // The null case adds nothing, leaving the environment with no locale variable.
    if (caso.nome) ambiente.insert(QString::fromLatin1(caso.nome), QString::fromLatin1(caso.valor));
    const Execucao execucao =
        exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola"), QStringLiteral("--saida"),
                           banco.caminho(QStringLiteral("carga"))}),
                 ambiente);
    EXPECT_EQ(execucao.codigo, 0) << (caso.nome ? caso.nome : "sem LANG") << "="
                                  << (caso.valor ? caso.valor : "") << ": " << execucao.erros.toStdString();
    EXPECT_TRUE(execucao.erros.contains(QStringLiteral("6 produtos exportados")))
        << execucao.erros.toStdString();
  }
}

// Parses standard output as one JSON document; the check is non-fatal, so on bad output the test
// goes on with the empty object that `QJsonDocument::object` returns and its key checks fail one
// by one.
QJsonObject relatorio(const Execucao& execucao) {
  QJsonParseError erro{};
  const QJsonDocument documento = QJsonDocument::fromJson(execucao.saida.toUtf8(), &erro);
  EXPECT_EQ(erro.error, QJsonParseError::NoError) << execucao.saida.toStdString();
  return documento.object();
}

TEST_F(Exportar, RelatorioJsonDosAlteradosERemovidos) {
  const QStringList argumentos =
      comPasta({QStringLiteral("--modelo"), QStringLiteral("Toledo MGV5"), QStringLiteral("--alterados"),
                QStringLiteral("--relatorio"), QStringLiteral("json")});
  // First load: every product is new.
  Execucao execucao = exportar(argumentos);
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  QJsonObject json = relatorio(execucao);
  EXPECT_EQ(json[QStringLiteral("comando")].toString(), QStringLiteral("exportar"));
  EXPECT_EQ(json[QStringLiteral("codigo")].toInt(-1), 0);
  // The report names the model by its internal name, not by the name given on the command line.
  EXPECT_EQ(json[QStringLiteral("modelo")].toString(), QStringLiteral("modToledoMGV5"));
  EXPECT_EQ(json[QStringLiteral("produtos")].toInt(), BancoTemporario::kPesados);
  EXPECT_EQ(json[QStringLiteral("alterados")].toArray().size(), BancoTemporario::kPesados);
  EXPECT_EQ(json[QStringLiteral("alterados")][0][QStringLiteral("situacao")].toString(),
            QStringLiteral("novo"));
  EXPECT_TRUE(json[QStringLiteral("removidos")].toArray().isEmpty());
  const QJsonArray arquivos = json[QStringLiteral("arquivos")].toArray();
  ASSERT_FALSE(arquivos.isEmpty());
  // Each file listed must have the byte count the report gives, checked against the file on disk.
  for (const QJsonValue arquivo : arquivos)
    EXPECT_EQ(arquivo[QStringLiteral("bytes")].toInteger(-1),
              QFileInfo(arquivo[QStringLiteral("caminho")].toString()).size());
  EXPECT_TRUE(json[QStringLiteral("notas")].isArray());
  // The lines for a person went to standard error.
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("000010 ALCATRA BOVINA: novo")))
      << execucao.erros.toStdString();

  // The scale's software takes the load (else the next partial load would keep it); a price changed, a
  // product no longer weighed.
  const QDir pasta(pastaCarga("ToledoMGV5"));
  for (const QString& nome : pasta.entryList({QStringLiteral("*.TXT")}, QDir::Files))
    ASSERT_TRUE(QFile::remove(pasta.filePath(nome)));
  // Product 10 gets a new price and product 14 stops being weighed.
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = 51.50 WHERE prd_id = 10;\n"
                     "UPDATE emp_produto SET prd_produtopesado_cxa = 'F' WHERE prd_id = 14;"));
  execucao = exportar(argumentos);
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  json = relatorio(execucao);
  const QJsonArray alterados = json[QStringLiteral("alterados")].toArray();
  // Only product 10 is altered; product 14 shows up under `removidos`, not `alterados`.
  ASSERT_EQ(alterados.size(), 1) << execucao.saida.toStdString();
  EXPECT_EQ(alterados[0][QStringLiteral("codigo")].toInt(), 10);
  EXPECT_EQ(alterados[0][QStringLiteral("situacao")].toString(), QStringLiteral("alterado"));
  EXPECT_TRUE(alterados[0][QStringLiteral("alteracao")].toString().startsWith(QStringLiteral("preço")));
  const QJsonArray removidos = json[QStringLiteral("removidos")].toArray();
  ASSERT_EQ(removidos.size(), 1);
  EXPECT_EQ(removidos[0][QStringLiteral("codigo")].toInt(), 14);
  EXPECT_EQ(removidos[0][QStringLiteral("descricao")].toString(), QStringLiteral("COXÃO MOLE"));
  // `produtos` counts only the products in this partial load, here the one altered.
  EXPECT_EQ(json[QStringLiteral("produtos")].toInt(), 1);

  // Nothing new: nothing written, and the report says so.
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("UPDATE emp_produto SET prd_produtopesado_cxa = 'T' WHERE prd_id = 14;"));
  // This time the load folder is not emptied before the run, unlike the run above.
  execucao = exportar(argumentos);
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  json = relatorio(execucao);
  EXPECT_EQ(json[QStringLiteral("produtos")].toInt(-1), 0) << execucao.saida.toStdString();
  EXPECT_TRUE(json[QStringLiteral("arquivos")].toArray().isEmpty());
  EXPECT_TRUE(json[QStringLiteral("alterados")].toArray().isEmpty());
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("nenhum produto alterado")));
}

TEST_F(Exportar, EstritoRecusaCargaComCampoCortado) {
  // A weighed product whose 32-character name the Filizola export cuts, the one changed field
  // `camposAlterados` counts.
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral(
          "INSERT INTO emp_produto VALUES (30, 'QUEIJO MUÇARELA FATIADO ESPECIAL', 59.90, 5, 1, 'T');"));
  const QString pasta = pastaCarga("Filizola");
  Execucao execucao =
      exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola"), QStringLiteral("--estrito"),
                         QStringLiteral("--relatorio"), QStringLiteral("json")}));
  // With `--estrito` a cut field refuses the whole load with exit 3 and the folder stays empty,
  // while the JSON report is still printed.
  EXPECT_EQ(execucao.codigo, 3) << execucao.erros.toStdString();
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("Nada foi gravado: com --estrito")));
  EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(relatorio(execucao)[QStringLiteral("camposAlterados")].toInt(), 1);

  // Without --estrito the load goes, with the note; -q keeps it all quiet.
  execucao =
      exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola"), QStringLiteral("-q")}));
  EXPECT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  EXPECT_TRUE(execucao.saida.isEmpty());
  EXPECT_TRUE(execucao.erros.isEmpty()) << execucao.erros.toStdString();
  EXPECT_FALSE(QDir(pasta).entryList(QDir::Files).isEmpty());
}

// A Filizola export keeps CADTXT.TXT only: its notes tell of that file alone, and the items it wrote with
// --itens-saida give `verificar` the full list its tip names.
TEST_F(Exportar, ItensSaidaLevamAListaCompletaAoVerificar) {
  // Adds a third location and 21 weighed products in it, ids 30 to 50, each with a name the
  // Filizola export cuts, so there are 21 notes.
  QString sql = QStringLiteral(
      "INSERT INTO emp_produto_localizacao (loc_id, loc_nome) VALUES (3, 'HORTIFRUTIGRANJEIROS');\n");
  for (int k = 0; k < 21; ++k)
    sql +=
        QStringLiteral(
            "INSERT INTO emp_produto VALUES (%1, 'QUEIJO MUÇARELA FATIADO NÚMERO %2', 59.90, 5, 3, 'T');\n")
            .arg(30 + k)
            .arg(k);
  BancoTemporario::executarSql(banco.arquivoBanco(), sql);
  const QString pasta = pastaCarga("Filizola");
  const QString itens = banco.caminho(QStringLiteral("itens da exportação.json"));
  // The command the program names as its tip; the items path is quoted because it has spaces.
  const QString comando = QStringLiteral("cargabal verificar --modelo modFilizola --itens '%1'").arg(itens);

  // --estrito refuses the load and still writes the items.
  Execucao execucao =
      exportar(comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola"),
                         QStringLiteral("--itens-saida"), itens, QStringLiteral("--estrito")}));
  // The strict refusal writes no load file but does write the items file.
  EXPECT_EQ(execucao.codigo, 3) << execucao.erros.toStdString();
  EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(itens));
  EXPECT_TRUE(execucao.erros.contains(QStringLiteral("a lista completa: ") + comando + u'.'))
      << execucao.erros.toStdString();

  execucao = exportar(
      comPasta({QStringLiteral("--modelo"), QStringLiteral("Filizola"), QStringLiteral("--itens-saida"),
                itens, QStringLiteral("--relatorio"), QStringLiteral("json")}));
  ASSERT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
  EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("CADTXT.TXT")});
  EXPECT_FALSE(execucao.erros.contains(QStringLiteral("SETORTXT.TXT"))) << execucao.erros.toStdString();
  EXPECT_TRUE(execucao.erros.contains(
      QStringLiteral("Atenção: 21 campos gravados diferente do que os itens contêm:")))
      << execucao.erros.toStdString();
  // Of the 21 notes one is left unprinted and counted in this line, which ends with the same
  // `verificar` command.
  EXPECT_TRUE(
      execucao.erros.contains(QStringLiteral("… e mais 1 nota; a lista completa: ") + comando + u'.'));
  // The per-file summary is the last thing on standard error.
  EXPECT_TRUE(
      execucao.erros.endsWith(QStringLiteral("Resumo por arquivo:\n  CADTXT.TXT: 21 textos cortados\n")))
      << execucao.erros.toStdString();
  const QJsonObject json = relatorio(execucao);
  EXPECT_EQ(json[QStringLiteral("itensSaida")].toString(), QDir::toNativeSeparators(itens));
  // The report lists all 21 notes, the one left unprinted on standard error included.
  EXPECT_EQ(json[QStringLiteral("notas")].toArray().size(), 21);

  // The document holds the export's items, in its order: `verificar` repeats every note printed.
  const Execucao verificar = cargabal({QStringLiteral("verificar"), QStringLiteral("--modelo"),
                                       QStringLiteral("modFilizola"), QStringLiteral("--itens"), itens});
  // Checking the saved items alone finds the same cut fields and ends with exit 3, like a strict
  // export.
  EXPECT_EQ(verificar.codigo, 3) << verificar.erros.toStdString();
  // CADTXT.TXT holds the fixture's weighed products plus the 21 added above.
  EXPECT_TRUE(verificar.saida.contains(
      QStringLiteral("  CADTXT.TXT: %1 registros, 21 textos cortados\n").arg(BancoTemporario::kPesados + 21)))
      << verificar.saida.toStdString();
  // Each note line the export printed, beginning with "item ", must appear word for word in the
  // `verificar` output.
  for (const QString& linha : execucao.erros.split(u'\n'))
    if (linha.startsWith(QStringLiteral("item "))) {
      EXPECT_TRUE(verificar.saida.contains(linha + u'\n')) << linha.toStdString();
    }
}

}  // namespace
