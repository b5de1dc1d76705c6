// The commands run in this process: help, usage errors, the truncation report and the record preview.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <utility>

#include "cargabal/modelo/Modelos.h"
#include "cli/Previa.h"
#include "instalacao/Configuracao.h"
#include "instalacao/Instalacao.h"
#include "tests/cli/ApoioCli.h"

using namespace cargabal;
using namespace cargabal::teste;

namespace {

// The Filizola CADTXT record for the item of exemploDaLinha: six-digit code, type letter,
// 22-column description, seven-digit price without a comma, three-digit validity, 126 blanks and a
// four-digit tare, so 6 + 1 + 22 + 7 + 3 + 126 + 4 = 169 characters.
const QString kLinhaDoExemplo = QStringLiteral("000042PALCATRA") + QString(15, u' ') +
                                QStringLiteral("0003990005") + QString(126, u' ') + QStringLiteral("0000");

class Comandos : public ::testing::Test {
 protected:
  // Each call writes a new file (itens1.json, itens2.json and so on) in the fixture's temporary
  // folder, so the documents of one test never overwrite each other.
  QString documento(const QByteArray& conteudo) {
    return Gravar(pasta.filePath(QStringLiteral("itens%1.json").arg(++m_documentos)), conteudo);
  }
  QString exemploDaLinha() {
    // One weighed item whose Filizola product record is kLinhaDoExemplo; tpvPeso gives the letter
    // P.
    return documento(R"({"itens": [{"Codigo": 42, "Descricao": "ALCATRA", "ValorVenda": "39.90",
                                    "Tipo": "tpvPeso", "Validade": 5}]})");
  }
  QTemporaryDir pasta;

 private:
  // Counts the documents written so far and numbers their file names.
  int m_documentos = 0;
};

// Each way of asking for help, global or per command, exits 0 with nothing on the error stream.
// Its output holds every usage line, a model name, a quoted model text and the exit-code section.
TEST_F(Comandos, AjudaExplicaCadaComando) {
  for (const QStringList& argumentos : {QStringList{"--help"}, QStringList{"ajuda"}, QStringList{"-h"},
                                        QStringList{"gerar", "--help"}, QStringList{"previa", "-h"}}) {
    const Resultado r = Executar(argumentos);
    EXPECT_EQ(r.codigo, 0) << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(r.erros.isEmpty());
    for (const char* trecho :
         {"cargabal gerar --modelo MODELO --itens ARQUIVO.json --saida PASTA [--estrito]",
          "cargabal verificar --modelo MODELO --itens ARQUIVO.json",
          "cargabal previa --modelo MODELO --itens ARQUIVO.json [--item N]", "modTriunfoRdc429",
          "\"Urano (S)\"", "Códigos de saída:"})
      EXPECT_TRUE(r.saida.contains(QString::fromUtf8(trecho))) << trecho;
  }
  // With nothing to do, the help goes where errors go (a script's output stays clean) and the run is a
  // usage error; common switches alone are no command either.
  for (const QStringList& argumentos : {QStringList{}, QStringList{"-q"}, QStringList{"--detalhes"}}) {
    const Resultado vazio = Executar(argumentos);
    EXPECT_EQ(vazio.codigo, 2);
    EXPECT_TRUE(vazio.saida.isEmpty());
    // The error text must equal, character for character, what a separate --help run prints to
    // output.
    EXPECT_EQ(vazio.erros, Executar({"--help"}).saida);
  }
}

#ifdef CARGABAL_COM_EXPORTAR
// Only when the database is built in: exportar is listed in the help and its own --help succeeds.
TEST_F(Comandos, ExportarEDespachadoEDescritoNaAjuda) {
  EXPECT_TRUE(Executar({"--help"})
                  .saida.contains(QStringLiteral("  exportar   Exportar produtos pesáveis do banco.")));
  const Resultado r = Executar({"exportar", "--help"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_FALSE(r.saida.isEmpty());
}
#else
// Built without the database (CARGABAL_DB=OFF): the command is known, and refused with the reason.
TEST_F(Comandos, ExportarSemBancoDizQueNaoHaSuporte) {
  // The description wraps after "banco de", so only its first line, up to the line break, is
  // matched.
  EXPECT_TRUE(Executar({"--help"})
                  .saida.contains(QStringLiteral(
                      "  exportar   Não disponível: este cargabal foi compilado sem suporte a banco de\n")));
  // No usage line is offered for a command that cannot run.
  EXPECT_FALSE(Executar({"--help"}).saida.contains(QStringLiteral("cargabal exportar ...")));
  // Every form, --help included, exits 2 with the same single line on the error stream and nothing
  // on output.
  for (const QStringList& argumentos : {QStringList{"exportar"}, QStringList{"exportar", "--help"},
                                        QStringList{"exportar", "--modelo", "modFilizola"}}) {
    const Resultado r = Executar(argumentos);
    EXPECT_EQ(r.codigo, 2) << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(r.saida.isEmpty());
    EXPECT_EQ(r.erros,
              QStringLiteral("cargabal exportar: este cargabal foi compilado sem suporte a banco de dados "
                             "e não exporta os produtos do banco; use \"cargabal gerar\" com os itens "
                             "em JSON.\n"));
  }
}
#endif

// Each case gives the first line the error stream must show. With no option at all, gerar names
// --modelo as the missing one. A carriage return in the output folder is refused like a line feed,
// and --esperar takes seconds from 0 to 86400.
TEST_F(Comandos, ErrosDeUsoTerminamComCodigo2) {
  const QString itens = exemploDaLinha();
  struct Caso {
    QStringList argumentos;
    const char* primeiraLinha;
  } casos[] = {
      {{"gerar"}, "cargabal gerar: falta a opção --modelo"},
      {{"gerar", "--modelo", "modFilizola", "--saida", "x"}, "cargabal gerar: falta a opção --itens"},
      {{"gerar", "--modelo"}, "cargabal gerar: falta o valor da opção --modelo"},
      {{"gerar", "--modelo", "modBalanca", "--itens", itens},
       "cargabal gerar: modelo desconhecido: \"modBalanca\" (modelos: modFilizola, modToledo, modUrano, "
       "modUranoS, "
       "modToledoMGV5, modToledoMGV6, modToledoMGV7, modUranoURF32, modRamuza, modToledoMGV5Ver1, "
       "modTriunfoRdc429)"},
      {{"gerar", "--modelo", "modFilizola", "--modelo", "modToledo"},
       "cargabal gerar: a opção --modelo foi dada mais de uma vez"},
      {{"gerar", "--cor", "azul"}, "cargabal gerar: opção desconhecida: --cor"},
      {{"gerar", "--modelo", "modFilizola", "solto"}, "cargabal gerar: argumento inesperado: \"solto\""},
      {{"gerar", "--estrito=sim"}, "cargabal gerar: a opção --estrito não recebe valor"},
      {{"verificar", "--modelo", "modFilizola", "--itens", itens, "--saida", "x"},
       "cargabal verificar: opção desconhecida: --saida"},
      {{"previa", "--modelo", "modFilizola", "--itens", itens, "--item", "0"},
       "cargabal previa: --item espera a posição do item na lista, contando de 1; recebeu \"0\""},
      {{"previa", "--modelo", "modFilizola", "--itens", itens, "--item", "dois"},
       "cargabal previa: --item espera a posição do item na lista, contando de 1; recebeu \"dois\""},
      {{"previa", "--modelo", "modFilizola", "--itens", itens, "--item", "2"},
       "cargabal previa: --item 2: a carga tem 1 item"},
      {{"voar"}, "cargabal: comando desconhecido: \"voar\""},
      // The list of files written is one path per line: a folder name with a line break would split one.
      {{"gerar", "--modelo", "modFilizola", "--itens", itens, "--saida", "carga\nfalsa"},
       "cargabal gerar: a pasta de saída tem uma quebra de linha no nome; a lista de arquivos gravados "
       "mostra um caminho por linha. Use uma pasta sem quebra de linha no nome."},
      {{"gerar", "--modelo", "modFilizola", "--itens", itens, "--saida", "carga\r"},
       "cargabal gerar: a pasta de saída tem uma quebra de linha no nome; a lista de arquivos gravados "
       "mostra um caminho por linha. Use uma pasta sem quebra de linha no nome."},
      {{"gerar", "--modelo", "modFilizola", "--itens", itens, "--saida", "x", "--esperar", "-1"},
       "cargabal gerar: --esperar precisa de um número de segundos entre 0 e 86400: \"-1\""},
  };
  for (const Caso& c : casos) {
    const Resultado r = Executar(c.argumentos);
    EXPECT_EQ(r.codigo, 2) << c.argumentos.join(u' ').toStdString();
    // The error text is exactly two lines: first the problem, prefixed by the command's name, then
    // the hint to use --help. The section from 1 on must be that hint and its final line feed, so
    // no third line can follow.
    EXPECT_EQ(r.erros.section(u'\n', 0, 0), QString::fromUtf8(c.primeiraLinha));
    EXPECT_EQ(r.erros.section(u'\n', 1),
              QStringLiteral("Use \"cargabal --help\" para ver os comandos e as opções.\n"));
    EXPECT_TRUE(r.saida.isEmpty());
  }
}

// The model is found by its enumeration name, by its text, and in lower case. Both --modelo and
// --itens also accept the --opcao=valor form.
TEST_F(Comandos, ModeloPeloNomeOuPeloTexto) {
  const QString itens = exemploDaLinha();
  for (const char* modelo : {"modFilizola", "Filizola", "filizola"})
    EXPECT_EQ(Executar({"verificar", "--modelo", modelo, "--itens", itens}).codigo, 0) << modelo;
  EXPECT_EQ(Executar({"verificar", "--modelo=modFilizola", "--itens=" + itens}).codigo, 0);
  // The name of the model's load folder (an instance of the nightly export service) names it too.
  for (const auto& [nome, modelo] : {std::pair{"ToledoMGV5", modToledoMGV5},
                                     {"UranoS", modUranoS},
                                     {"ToledoMGV5Ver1", modToledoMGV5Ver1},
                                     {"UranoURF32", modUranoURF32}}) {
    // Lookup and NomePastaModelo go both ways: the folder name finds the model, and the model
    // gives back the same name.
    EXPECT_EQ(ModeloPorNome(QString::fromLatin1(nome)), modelo) << nome;
    EXPECT_EQ(NomePastaModelo(modelo), QString::fromLatin1(nome));
  }
}

TEST_F(Comandos, VersaoDoProjeto) {
  for (const char* opcao : {"--version", "versao"}) {
    const Resultado r = Executar({opcao});
    EXPECT_EQ(r.codigo, 0);
    // Both forms print only the program name and CARGABAL_VERSAO on output, ending in a line feed.
    EXPECT_EQ(r.saida, QStringLiteral("cargabal " CARGABAL_VERSAO "\n"));
    EXPECT_TRUE(r.erros.isEmpty());
  }
}

// A copy anywhere but the installed programs' folder keeps everything beside its executable; the
// installed one takes the system's folders.
TEST(Pastas, InstaladaOuAoLadoDoExecutavel) {
  QTemporaryDir pasta;
  // A temporary folder is not the installed programs' folder, so the connection and state folders
  // are the folder itself and instalada is false.
  const PastasDoPrograma aoLado = PastasDoExecutavel(pasta.path());
  EXPECT_EQ(aoLado.conexao, pasta.path());
  EXPECT_EQ(aoLado.estado, pasta.path());
  EXPECT_FALSE(aoLado.instalada);
  // The installed case needs CARGABAL_PASTA_PROGRAMAS to exist on this machine; without it the
  // rest of the test is skipped, not failed.
  if (!QFileInfo::exists(QStringLiteral(CARGABAL_PASTA_PROGRAMAS)))
    GTEST_SKIP() << "sem " CARGABAL_PASTA_PROGRAMAS;
  const PastasDoPrograma instalada = PastasDoExecutavel(QStringLiteral(CARGABAL_PASTA_PROGRAMAS));
  EXPECT_TRUE(instalada.instalada);
  EXPECT_EQ(instalada.conexao, QStringLiteral(CARGABAL_PASTA_CONEXAO));
  EXPECT_EQ(instalada.estado, QStringLiteral(CARGABAL_PASTA_ESTADO));
  // PastasAoLado gives the beside-the-executable layout even for the installed programs' folder.
  EXPECT_FALSE(PastasAoLado(QStringLiteral(CARGABAL_PASTA_PROGRAMAS)).instalada);
}

// Exit code 1 covers refused items, a missing items file and an empty item list, and each message
// ends in one line feed. Validade must fit from -32768 to 32767, so 1000000 is refused.
TEST_F(Comandos, ItensRecusadosEArquivoAusenteTerminamComCodigo1) {
  const Resultado recusado = Executar({"verificar", "--modelo", "modFilizola", "--itens",
                                       documento(R"({"itens": [{"Validade": 1000000}]})")});
  EXPECT_EQ(recusado.codigo, 1);
  EXPECT_EQ(recusado.erros,
            QStringLiteral(
                "Item 1, propriedade Validade: o valor 1000000 está fora do intervalo de -32768 a 32767.\n"));
  EXPECT_TRUE(recusado.saida.isEmpty());

  const QString ausente = pasta.filePath(QStringLiteral("nao-existe.json"));
  const Resultado semArquivo = Executar({"previa", "--modelo", "modFilizola", "--itens", ausente});
  EXPECT_EQ(semArquivo.codigo, 1);
  EXPECT_EQ(semArquivo.erros, QStringLiteral("O arquivo de itens \"%1\" não existe.\n").arg(ausente));

  const Resultado vazio =
      Executar({"verificar", "--modelo", "modFilizola", "--itens", documento(R"({"itens": []})")});
  EXPECT_EQ(vazio.codigo, 1);
  EXPECT_EQ(vazio.erros, QStringLiteral("Não foram informados os produtos para a geração!\n"));
}

// The bundled example has one cut field, so the run exits 3. The report lists each altered field,
// leaves a blank line, then counts records and cuts per file. The description is cut to its 22
// columns.
TEST_F(Comandos, VerificarOExemploMostraODescritivoCortado) {
  const Resultado r = Executar({"verificar", "--modelo", "modFilizola", "--itens", Exemplo()});
  EXPECT_EQ(r.codigo, 3);
  EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();
  EXPECT_EQ(
      r.saida,
      QStringLiteral(
          "item 3 (código 2210), CADTXT.TXT, Descricao: 'QUEIJO MUÇARELA FATIADO' gravado como 'QUEIJO "
          "MUÇARELA FATIAD'\n"
          "\n"
          "Resumo por arquivo:\n"
          "  CADTXT.TXT: 5 registros, 1 texto cortado\n"
          "  SETORTXT.TXT: 5 registros, nada cortado\n"
          "  REC_ASS.TXT: 3 registros, nada cortado\n"
          "  NUTRI.TXT: 1 registro, nada cortado\n"
          "Total: 1 campo alterado em 1 item; a balança receberá esses valores diferentes do que os itens "
          "contêm.\n"));
}

// With nothing cut, the exit code is 0 and the report has no field lines and no blank line before
// the summary.
TEST_F(Comandos, VerificarSemCortesTerminaComCodigo0) {
  const Resultado r = Executar({"verificar", "--modelo", "modFilizola", "--itens", exemploDaLinha()});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(r.saida, QStringLiteral("Resumo por arquivo:\n"
                                    "  CADTXT.TXT: 1 registro, nada cortado\n"
                                    "Nenhum campo será cortado ou alterado.\n"));
}

// Every reason shows up: code -12 fills six columns as 000-12, ☕ becomes ?, 100000.00 loses a
// digit in the seven-digit price, and the tab shows as <HT> and is written as a blank. The sector
// description is cut to 12 characters. Item 2's description gives two notes, one for the cut and
// one for the tab, yet counts as one field. So seven note lines make six fields altered in two
// items.
TEST_F(Comandos, VerificarNomeiaCadaMotivo) {
  const Resultado r = Executar(
      {"verificar", "--modelo", "modFilizola", "--itens",
       documento(
           R"({"itens": [{"Codigo": -12, "Descricao": "CAFÉ ☕", "ValorVenda": "100000", "Tara": {"Valor": 10}},
                                {"Codigo": 7, "Descricao": "QUEIJO\tMINAS FRESCAL DA SERRA", "Setor": {"Descricao": "HORTIFRUTIGRANJEIROS"}}]})")});
  EXPECT_EQ(r.codigo, 3);
  EXPECT_EQ(
      r.saida,
      QStringLiteral(
          "item 1 (código -12), CADTXT.TXT, Codigo: '-12' gravado como '000-12' (valor negativo)\n"
          "item 1 (código -12), CADTXT.TXT, Descricao: 'CAFÉ ☕' gravado como 'CAFÉ ?                ' "
          "(caractere que o Windows-1252 não tem, gravado como ?)\n"
          "item 1 (código -12), CADTXT.TXT, ValorVenda: '100000.00' gravado como '1000000'\n"
          "item 1 (código -12), CADTXT.TXT, Tara.Valor: '10.00' gravado como '1000'\n"
          "item 2 (código 7), CADTXT.TXT, Descricao: 'QUEIJO<HT>MINAS FRESCAL DA SERRA' gravado como "
          "'QUEIJO MINAS FRESCAL D'\n"
          "item 2 (código 7), CADTXT.TXT, Descricao: 'QUEIJO<HT>MINAS FRESCAL DA SERRA' gravado como "
          "'QUEIJO MINAS FRESCAL D' (caractere de controle gravado como branco)\n"
          "item 2 (código 7), SETORTXT.TXT, Setor.Descricao: 'HORTIFRUTIGRANJEIROS' gravado como "
          "'HORTIFRUTIGR'\n"
          "\n"
          "Resumo por arquivo:\n"
          "  CADTXT.TXT: 2 registros, 1 texto cortado, 2 números cortados, 1 número negativo, 1 texto com "
          "caractere trocado por ?, 1 texto com caractere de controle trocado por branco\n"
          "  SETORTXT.TXT: 1 registro, 1 texto cortado\n"
          "Total: 6 campos alterados em 2 itens; a balança receberá esses valores diferentes do que os itens "
          "contêm.\n"));
}

TEST_F(Comandos, PreviaMostraReguaMarcasETabelaDeCampos) {
  const Resultado r = Executar({"previa", "--modelo", "modFilizola", "--itens", exemploDaLinha()});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_TRUE(r.erros.isEmpty());
  const QStringList linhas = r.saida.split(u'\n');
  ASSERT_GE(linhas.size(), 2);
  EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Prévia dos registros do modelo Filizola.")));
  EXPECT_EQ(linhas[1], QString());
  // Each 100 columns of the record get a line of column numbers, a ruler of ten-column marks, the
  // text itself and a caret under each field's first column. Here 169 characters make a block of
  // 100 and one of 69. Carets at indexes 0, 6, 7, 29, 36 and 39 mark columns 1, 7, 8, 30, 37 and
  // 40, and the lone caret after 65 blanks marks column 166. The table gives each field's 1-based
  // column, its width and its quoted content, and a run of blanks by its count.
  const QStringList esperadas = {
      QStringLiteral("Item 1 (código 42), CADTXT.TXT: registro de 169 caracteres"),
      QStringLiteral("        10        20        30        40        50        60        70        80       "
                     " 90       100"),
      QStringLiteral("----+----|").repeated(10),
      kLinhaDoExemplo.left(100),
      QStringLiteral("^     ^^                     ^      ^  ^"),
      QStringLiteral("       110       120       130       140       150       160"),
      QStringLiteral("----+----|").repeated(6) + QStringLiteral("----+----"),
      kLinhaDoExemplo.mid(100),
      QString(65, u' ') + u'^',
      QStringLiteral("  coluna largura  campo       conteúdo"),
      QStringLiteral("       1       6  Codigo      \"000042\""),
      QStringLiteral("       7       1  Tipo        \"P\""),
      QStringLiteral("       8      22  Descricao   \"ALCATRA               \""),
      QStringLiteral("      30       7  ValorVenda  \"0003990\""),
      QStringLiteral("      37       3  Validade    \"005\""),
      QStringLiteral("      40     126  brancos     (126 brancos)"),
      QStringLiteral("     166       4  Tara.Valor  \"0000\""),
      QString(),
      QString(),
  };
  // Splitting leaves two empty strings at the end: the blank line that closes the record and the
  // text after the final line feed.
  EXPECT_EQ(linhas.mid(2), esperadas);
}

TEST_F(Comandos, PreviaDeUmItemMarcaOCampoCortado) {
  // --item 3 limits the preview to the third item: its product, sector and recipe records. The cut
  // description is annotated with the item's own text.
  const Resultado r = Executar({"previa", "--modelo", "modFilizola", "--itens", Exemplo(), "--item", "3"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_FALSE(r.saida.contains(QStringLiteral("Item 1 ")));
  EXPECT_EQ(r.saida.count(QStringLiteral("Item 3 (código 2210), ")), 3);  // product, sector and recipe
  EXPECT_TRUE(
      r.saida.contains(QStringLiteral("Item 3 (código 2210), CADTXT.TXT: registro de 169 caracteres\n")));
  EXPECT_TRUE(
      r.saida.contains(QStringLiteral("Item 3 (código 2210), SETORTXT.TXT: registro de 25 caracteres\n")));
  EXPECT_TRUE(
      r.saida.contains(QStringLiteral("Item 3 (código 2210), REC_ASS.TXT: registro de 865 caracteres\n")));
  EXPECT_TRUE(r.saida.contains(QStringLiteral(
      "       8      22  Descricao   \"QUEIJO MUÇARELA FATIAD\"  [texto cortado; no item: 'QUEIJO "
      "MUÇARELA FATIADO']\n")));
  // The blank tail of the 840-character recipe is told in one line.
  EXPECT_TRUE(r.saida.contains(QStringLiteral("(colunas 101 a 800: só brancos)\n")));
}

// Builds one record by hand, each field given as name, zero-based start and width. The record's
// item 1 takes its code from the first product. STX and ETX show as control pictures in the line
// and by name in the table, and ☕ shows as ?. With no tenth column, the column-number line under
// the heading stays empty.
TEST(Previa, ControlesPorFiguraNaLinhaEPorNomeNaTabela) {
  TVektoCargaBalItens produtos;
  produtos.New().Codigo = 7;
  const RegistroRastreado registro{
      TipoArquivo::Produtos,
      QStringLiteral("PRODUTOS.TXT"),
      1,
      QStringLiteral("\x02"
                     "A☕\x03"),
      {{QStringLiteral("STX"), 0, 1}, {QStringLiteral("Descricao"), 1, 2}, {QStringLiteral("ETX"), 3, 1}}};
  QString texto;
  QTextStream saida(&texto);
  // Item 0 selects no single item, so every record given is shown.
  cli::EscreverPrevia({registro}, {}, produtos, 0, saida);
  saida.flush();
  EXPECT_EQ(texto, QStringLiteral("Item 1 (código 7), PRODUTOS.TXT: registro de 4 caracteres\n"
                                  "\n"
                                  "----\n"
                                  "␂A?␃\n"
                                  "^^ ^\n"
                                  "  coluna largura  campo      conteúdo\n"
                                  "       1       1  STX        \"<STX>\"\n"
                                  "       2       2  Descricao  \"A?\"\n"
                                  "       4       1  ETX        \"<ETX>\"\n"
                                  "\n"));
}

}  // namespace
