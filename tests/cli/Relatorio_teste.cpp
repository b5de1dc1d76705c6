// The switches for scripts: --relatorio json on the commands that write or check a load, and the quiet
// runs (-q, --quiet, --silencioso) that print nothing but errors.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/cli/ApoioCli.h"

using namespace cargabal::teste;

namespace {

// The whole standard output parsed as one JSON object; a failure when it is not one.
QJsonObject relatorio(const Resultado& r) {
  // The output is checked with EXPECT rather than ASSERT, so the test goes on when it is not JSON;
  // QJsonDocument::object() then gives an empty object, and every later field check fails with its
  // default value instead of crashing.
  QJsonParseError erro{};
  const QJsonDocument documento = QJsonDocument::fromJson(r.saida.toUtf8(), &erro);
  EXPECT_EQ(erro.error, QJsonParseError::NoError) << r.saida.toStdString();
  EXPECT_TRUE(documento.isObject()) << r.saida.toStdString();
  return documento.object();
}

// Each test gets a new temporary root, removed when the fixture is destroyed, so folders and files
// from one case never reach another.
class RelatorioJson : public ::testing::Test {
 protected:
  // The result of mkdir is ignored: the path is returned even when the folder already exists or
  // could not be made, and the commands' own checks then decide.
  QString pastaNova(const QString& nome) {
    QDir(raiz.path()).mkdir(nome);
    return raiz.filePath(nome);
  }
  QTemporaryDir raiz;
};

// The example's five items in Filizola: one description cut (item 3, code 2210), four files.
void verificarNotaDoExemplo(const QJsonObject& json) {
  // Exactly one note is expected. The 23-character description "QUEIJO MUÇARELA FATIADO" is
  // written as the 22-character "QUEIJO MUÇARELA FATIAD". An ASSERT failure here returns only from
  // this helper, not from the calling test.
  const QJsonArray notas = json[QStringLiteral("notas")].toArray();
  ASSERT_EQ(notas.size(), 1);
  const QJsonObject nota = notas[0].toObject();
  EXPECT_EQ(nota[QStringLiteral("item")].toInt(), 3);
  EXPECT_EQ(nota[QStringLiteral("codigo")].toInt(), 2210);
  EXPECT_EQ(nota[QStringLiteral("arquivo")].toString(), QStringLiteral("CADTXT.TXT"));
  EXPECT_EQ(nota[QStringLiteral("campo")].toString(), QStringLiteral("Descricao"));
  EXPECT_EQ(nota[QStringLiteral("valor")].toString(), QStringLiteral("QUEIJO MUÇARELA FATIADO"));
  EXPECT_EQ(nota[QStringLiteral("gravado")].toString(), QStringLiteral("QUEIJO MUÇARELA FATIAD"));
  EXPECT_EQ(nota[QStringLiteral("motivo")].toString(), QStringLiteral("TextoCortado"));
  EXPECT_TRUE(nota[QStringLiteral("alteraValor")].toBool());
  // One note that changes a value gives camposAlterados 1; the example raises no label warnings.
  EXPECT_EQ(json[QStringLiteral("camposAlterados")].toInt(), 1);
  EXPECT_EQ(json[QStringLiteral("avisosEtiqueta")].toInt(), 0);
}

// Each file of the report exists and has the size the report gives.
void verificarArquivosGravados(const QJsonObject& json, const QString& pasta, qsizetype quantos) {
  // quantos is the exact number of entries expected in the report's file list.
  const QJsonArray arquivos = json[QStringLiteral("arquivos")].toArray();
  EXPECT_EQ(arquivos.size(), quantos);
  for (const QJsonValue& valor : arquivos) {
    // Paths are compared in '/' form, because the report may give native separators, as on
    // Windows.
    const QString caminho = QDir::fromNativeSeparators(valor[QStringLiteral("caminho")].toString());
    EXPECT_TRUE(caminho.startsWith(pasta)) << caminho.toStdString();
    // The default of -1 means a missing "bytes" never matches. Even a file that does not exist has
    // size 0, which is different from -1.
    EXPECT_EQ(valor[QStringLiteral("bytes")].toInteger(-1), QFileInfo(caminho).size())
        << caminho.toStdString();
    // A size above zero rules out empty files, which would otherwise match a report that says 0
    // bytes.
    EXPECT_GT(QFileInfo(caminho).size(), 0);
  }
}

// With --relatorio json, standard output must hold only the JSON object. On success it has code 0
// and no "erro" key.
TEST_F(RelatorioJson, GerarDizArquivosTamanhosNotasEContagens) {
  const QString saida = pastaNova(QStringLiteral("carga"));
  const Resultado r = Executar(
      {"gerar", "--modelo", "modFilizola", "--itens", Exemplo(), "--saida", saida, "--relatorio", "json"});
  ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
  const QJsonObject json = relatorio(r);
  EXPECT_EQ(json[QStringLiteral("comando")].toString(), QStringLiteral("gerar"));
  EXPECT_EQ(json[QStringLiteral("codigo")].toInt(-1), 0);
  EXPECT_FALSE(json.contains(QStringLiteral("erro")));
  EXPECT_EQ(json[QStringLiteral("modelo")].toString(), QStringLiteral("modFilizola"));
  EXPECT_EQ(json[QStringLiteral("itens")].toInt(), 5);
  EXPECT_EQ(QDir::fromNativeSeparators(json[QStringLiteral("pasta")].toString()), saida);
  verificarArquivosGravados(json, saida, 4);
  verificarNotaDoExemplo(json);
  // The lines for a person went to standard error: the file list, then the notes.
  EXPECT_TRUE(r.erros.contains(QDir::toNativeSeparators(QDir(saida).filePath(QStringLiteral("CADTXT.TXT")))))
      << r.erros.toStdString();
  // This count matches the camposAlterados of 1 in the report.
  EXPECT_TRUE(r.erros.contains(QStringLiteral("Atenção: 1 campo gravado")));
}

// verificar writes nothing, yet it ends with code 3 here, where the cut description is the only
// note. The "--relatorio=json" spelling checks that the equals form is accepted too.
TEST_F(RelatorioJson, VerificarDizOsRegistrosDeCadaArquivoSemGravar) {
  const Resultado r =
      Executar({"verificar", "--modelo", "modFilizola", "--itens", Exemplo(), "--relatorio=json"});
  EXPECT_EQ(r.codigo, 3);
  const QJsonObject json = relatorio(r);
  EXPECT_EQ(json[QStringLiteral("comando")].toString(), QStringLiteral("verificar"));
  EXPECT_EQ(json[QStringLiteral("codigo")].toInt(), 3);
  EXPECT_EQ(json[QStringLiteral("itens")].toInt(), 5);
  const QJsonArray arquivos = json[QStringLiteral("arquivos")].toArray();
  ASSERT_EQ(arquivos.size(), 4);
  // CADTXT.TXT comes first, with one record for each of the five items. It has no "caminho", since
  // no file was written.
  EXPECT_EQ(arquivos[0][QStringLiteral("nome")].toString(), QStringLiteral("CADTXT.TXT"));
  EXPECT_EQ(arquivos[0][QStringLiteral("registros")].toInt(), 5);
  EXPECT_FALSE(arquivos[0].toObject().contains(QStringLiteral("caminho")));
  verificarNotaDoExemplo(json);
  EXPECT_TRUE(r.erros.contains(QStringLiteral("Resumo por arquivo:"))) << r.erros.toStdString();
}

// First a real Filizola load is written so converter has something to read. The target is given as
// "Toledo MGV5", but the report names it "modToledoMGV5".
TEST_F(RelatorioJson, ConverterDizOrigemDestinoEArquivos) {
  const QString filizola = pastaNova(QStringLiteral("filizola"));
  ASSERT_EQ(Executar({"gerar", "--modelo", "modFilizola", "--itens", Exemplo(), "--saida", filizola}).codigo,
            0);
  const QString toledo = pastaNova(QStringLiteral("toledo"));
  const Resultado r = Executar({"converter", "--de", "modFilizola", "--pasta", filizola, "--para",
                                "Toledo MGV5", "--saida", toledo, "--relatorio", "json"});
  ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
  const QJsonObject json = relatorio(r);
  EXPECT_EQ(json[QStringLiteral("comando")].toString(), QStringLiteral("converter"));
  EXPECT_EQ(json[QStringLiteral("de")].toString(), QStringLiteral("modFilizola"));
  EXPECT_EQ(json[QStringLiteral("modelo")].toString(), QStringLiteral("modToledoMGV5"));
  EXPECT_EQ(json[QStringLiteral("itens")].toInt(), 5);
  // The expected count is whatever the command left in the folder, not a fixed number.
  verificarArquivosGravados(json, toledo, Arquivos(toledo).size());
  // "notas" and "deixadosDeFora" must be arrays even when they have no entries.
  EXPECT_TRUE(json[QStringLiteral("notas")].isArray());
  EXPECT_TRUE(json[QStringLiteral("deixadosDeFora")].isArray());
}

// Each case adds "--relatorio json", and each one must still print a report whose "codigo" equals
// the exit code. Traced: a missing items file gives 1, --estrito with a cut field gives 3 with no
// message, and an unknown model gives 2.
TEST_F(RelatorioJson, FalhasTambemTemRelatorioComCodigoEMensagem) {
  const QString saida = pastaNova(QStringLiteral("estrita"));
  struct Caso {
    QStringList argumentos;
    int codigo;
    const char* erro;  // nullptr: the report carries no error message
  };
  const std::vector<Caso> casos = {
      {{"gerar", "--modelo", "modFilizola", "--itens", raiz.filePath(QStringLiteral("nada.json")), "--saida",
        saida},
       1,
       "não existe"},
      {{"gerar", "--modelo", "modFilizola", "--itens", Exemplo(), "--saida", saida, "--estrito"}, 3, nullptr},
      {{"gerar", "--modelo", "Balança X", "--itens", Exemplo(), "--saida", saida}, 2, "modelo desconhecido"},
  };
  for (const Caso& caso : casos) {
    const Resultado r = Executar(caso.argumentos + QStringList{"--relatorio", "json"});
    EXPECT_EQ(r.codigo, caso.codigo) << caso.argumentos.join(u' ').toStdString();
    const QJsonObject json = relatorio(r);
    EXPECT_EQ(json[QStringLiteral("codigo")].toInt(-1), caso.codigo);
    if (caso.erro)
      EXPECT_TRUE(json[QStringLiteral("erro")].toString().contains(QString::fromUtf8(caso.erro)))
          << r.saida.toStdString();
    else
      EXPECT_FALSE(json.contains(QStringLiteral("erro")));
    // No failing run lists files.
    EXPECT_FALSE(json.contains(QStringLiteral("arquivos")));
  }
  // The same output folder serves all three cases, so this shows that none of them, --estrito
  // included, wrote a file.
  EXPECT_TRUE(Arquivos(saida).isEmpty());
  // A report in another format, or a command that has none, is a usage error without a report.
  for (const QStringList& argumentos :
       {QStringList{"verificar", "--modelo", "modFilizola", "--itens", Exemplo(), "--relatorio", "xml"},
        QStringList{"ler", "--modelo", "modFilizola", "--pasta", saida, "--relatorio", "json"}}) {
    // A usage error prints nothing on standard output, not even a report.
    const Resultado r = Executar(argumentos);
    EXPECT_EQ(r.codigo, 2) << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(r.saida.isEmpty());
  }
}

// Each quiet spelling gets its own folder (q1, q2, q3). Both runs in that folder write the same
// four files, so the count stays 4 after the second run overwrites them.
TEST_F(RelatorioJson, SilenciosoSoMostraErrosEORelatorio) {
  int pastas = 0;
  for (const QStringList& comum : {QStringList{"-q"}, QStringList{"--quiet"}, QStringList{"--silencioso"}}) {
    const QString saida = pastaNova(QStringLiteral("q%1").arg(++pastas));
    // After the command or before it.
    for (const QStringList& argumentos :
         {QStringList{"gerar", "--modelo", "modFilizola", "--itens", Exemplo(), "--saida", saida} + comum,
          comum + QStringList{"gerar", "--modelo", "modFilizola", "--itens", Exemplo(), "--saida", saida}}) {
      const Resultado r = Executar(argumentos);
      EXPECT_EQ(r.codigo, 0) << argumentos.join(u' ').toStdString();
      EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();
      EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();
      EXPECT_EQ(Arquivos(saida).size(), 4);
    }
  }
  // Exit code 3 still reaches the caller while nothing at all is printed.
  Resultado r = Executar({"verificar", "-q", "--modelo", "modFilizola", "--itens", Exemplo()});
  EXPECT_EQ(r.codigo, 3);
  EXPECT_TRUE(r.saida.isEmpty() && r.erros.isEmpty()) << (r.saida + r.erros).toStdString();

  // Quiet mode silences standard error only: the JSON report still fills standard output.
  r = Executar({"verificar", "-q", "--modelo", "modFilizola", "--itens", Exemplo(), "--relatorio", "json"});
  EXPECT_EQ(r.codigo, 3);
  EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();
  EXPECT_EQ(relatorio(r)[QStringLiteral("camposAlterados")].toInt(), 1);

  // Errors still speak.
  r = Executar({"gerar", "-q", "--modelo", "modFilizola", "--itens",
                raiz.filePath(QStringLiteral("nada.json")), "--saida", raiz.path()});
  // A missing items file is still reported on standard error despite -q.
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(r.erros.contains(QStringLiteral("não existe"))) << r.erros.toStdString();
}

}  // namespace
