// What `verificar`, `gerar` and `gerar --estrito` say and return for the notes: the Toledo label (supplier
// EAN, description lines, shelf life), a shelf life in months in the layouts of days, control characters
// in texts, and reports that stay readable.

#include <gtest/gtest.h>

#include "relatorio/Relatorio.h"
#include "tests/cli/ApoioCli.h"

using namespace cargabal;
using namespace cargabal::teste;

namespace {

// Runs the cargabal command line through Executar from the shared test support and checks the
// notes it emits when a value cannot be written as the items give it. Each run reads a one-item
// JSON document written into a temporary folder. The Notas fixture hands out fresh document files
// and empty output folders under numbered names, so cases never share files. Conferir takes one
// Caso through verificar and gerar --estrito and compares the exit code, the note line and the
// files written. A separate test calls DescreverNota directly to pin down how long or unusual
// values are quoted.
class Notas : public ::testing::Test {
 protected:
  QString documento(const QByteArray& conteudo) {
    // Each call writes a new numbered file, itens1.json, itens2.json and so on, so one case's
    // document never overwrites another's.
    return Gravar(pasta.filePath(QStringLiteral("itens%1.json").arg(++m_documentos)), conteudo);
  }
  // One Toledo MGV6 item: `propriedades` is JSON members after the code.
  QString umItem(const QByteArray& propriedades) {
    // The item always has Codigo 1, which is why every expected note begins with item 1 (código
    // 1); the properties are spliced in raw, so they must be valid JSON members with no leading
    // comma.
    return documento(R"({"itens": [{"Codigo": 1, )" + propriedades + "}]}");
  }
  QString pastaVazia() {
    QString caminho = pasta.filePath(QStringLiteral("saida%1").arg(++m_pastas));
    // mkpath creates the folder so gerar gets an existing, empty target; Arquivos on it later
    // tells whether anything was written.
    QDir().mkpath(caminho);
    return caminho;
  }
  QTemporaryDir pasta;

 private:
  // Counters behind the numbered names; they only grow within a test.
  int m_documentos = 0;
  int m_pastas = 0;
};

// One row of a table-driven test; modelo defaults to modToledoMGV6, the model most cases use.
struct Caso {
  const char* nome;
  QByteArray propriedades;
  int codigo;          // of `verificar` and of `gerar --estrito` alike
  const char* trecho;  // a line of the report of `verificar`, or nullptr when it notes nothing
  const char* modelo = "modToledoMGV6";
};

// For every case: `verificar` returns the code and prints the note; `gerar --estrito` returns the same
// code and writes the load only when it is 0; `gerar` prints the same note on standard error.
void Conferir(const Caso& c, const QString& itens, const QString& saida) {
  // Tags every failure below with the case name and model, since one loop runs many cases.
  SCOPED_TRACE(std::string(c.nome) + " " + c.modelo);
  const QString modelo = QString::fromLatin1(c.modelo);
  const Resultado verificar = Executar({"verificar", "--modelo", modelo, "--itens", itens});
  EXPECT_EQ(verificar.codigo, c.codigo) << verificar.saida.toStdString();
  // Notes from verificar go to standard output; standard error must stay empty even when the code
  // is 3.
  EXPECT_TRUE(verificar.erros.isEmpty()) << verificar.erros.toStdString();
  if (c.trecho) {
    EXPECT_TRUE(verificar.saida.contains(QString::fromUtf8(c.trecho))) << verificar.saida.toStdString();
  } else {
    // With no note expected, the report must say that no field will be cut or changed.
    EXPECT_TRUE(verificar.saida.contains(QStringLiteral("Nenhum campo será cortado ou alterado.\n")))
        << verificar.saida.toStdString();
  }

  // The same input through gerar --estrito: a refusal reuses the code of verificar, and the note
  // goes to standard error.
  const Resultado estrito =
      Executar({"gerar", "--modelo", modelo, "--itens", itens, "--saida", saida, "--estrito"});
  EXPECT_EQ(estrito.codigo, c.codigo) << estrito.erros.toStdString();
  // The output folder stays empty exactly when the code is nonzero, so a refused strict run writes
  // nothing at all.
  EXPECT_EQ(Arquivos(saida).isEmpty(), c.codigo != 0);
  if (c.trecho) {
    EXPECT_TRUE(estrito.erros.contains(QString::fromUtf8(c.trecho))) << estrito.erros.toStdString();
  }
}

TEST_F(Notas, EanDoFornecedor) {
  // The field keeps twelve digits. A valid EAN-13 such as 7891234567895 loses its check digit:
  // 7+24+9+3+2+9+4+15+6+21+8+27 = 135, so the digit must be 5, and ending in 0 gives code 3. An
  // EAN-8 is padded on the left with zeros to 000012345670. A code of 14 digits, or one with a
  // letter, is cut to its first 12. A three-digit code draws no note.
  const Caso casos[] = {
      {"dígito verificador certo", R"("EAN13Fornecedor": "7891234567895")", 0, nullptr},
      {"dígito verificador errado", R"("EAN13Fornecedor": "7891234567890")", 3,
       "item 1 (código 1), ITENSMGV.TXT, EAN13Fornecedor: '7891234567890' gravado como '789123456789' "
       "(dígito "
       "verificador não confere)\n"},
      // An EAN-8 keeps its check digit inside the field, and the scale reads another EAN-13.
      {"8 dígitos", R"("EAN13Fornecedor": "12345670")", 3,
       "item 1 (código 1), ITENSMGV.TXT, EAN13Fornecedor: '12345670' gravado como '000012345670' (um EAN-8 "
       "no campo do EAN-13: a balança lê outro código)\n"},
      {"12 dígitos", R"("EAN13Fornecedor": "036000291452")", 3,
       "EAN13Fornecedor: '036000291452' gravado como '036000291452' (12 dígitos no campo do EAN-13 sem o "
       "dígito verificador: se for um UPC-A, a balança lê outro código)\n"},
      {"7 dígitos", R"("EAN13Fornecedor": "789")", 0, nullptr},
      {"vendido por EAN-13 sem EAN", R"("Tipo": "tpvEAN13")", 3,
       "item 1 (código 1), ITENSMGV.TXT, EAN13Fornecedor: '' gravado como '000000000000' (item vendido por "
       "EAN-13 sem EAN do fornecedor)\n"},
      {"vendido por EAN-13 unitário sem EAN", R"("Tipo": "tpvEAN13Und")", 3,
       "(item vendido por EAN-13 sem EAN do fornecedor)\n"},
      {"vendido por EAN-13 com EAN", R"("Tipo": "tpvEAN13", "EAN13Fornecedor": "7891234567895")", 0, nullptr},
      {"MGV5 sem EAN", R"("Tipo": "tpvEAN13")", 3, "(item vendido por EAN-13 sem EAN do fornecedor)\n",
       "modToledoMGV5"},
      {"MGV5 Ver1 não leva o EAN", R"("Tipo": "tpvEAN13", "EAN13Fornecedor": "12345670")", 0, nullptr,
       "modToledoMGV5Ver1"},
      {"14 dígitos", R"("EAN13Fornecedor": "78912345678952")", 3,
       "EAN13Fornecedor: '78912345678952' gravado como '789123456789' (não é um EAN-13: tem 14 dígitos, não "
       "13)\n"},
      {"letras", R"("EAN13Fornecedor": "789123456789A")", 3,
       "EAN13Fornecedor: '789123456789A' gravado como '789123456789' (não é um EAN-13: tem caractere que não "
       "é dígito)\n"},
  };
  // Each case gets its own document and folder, so one case's strict run cannot find files left by
  // another.
  for (const Caso& c : casos) Conferir(c, umItem(c.propriedades), pastaVazia());
  // casos[1] has the wrong check digit and casos[3] is the EAN-8; the per-file summary counts each
  // in its own phrase.
  const Resultado resumo =
      Executar({"verificar", "--modelo", "modToledoMGV6", "--itens", umItem(casos[1].propriedades)});
  EXPECT_TRUE(resumo.saida.contains(
      QStringLiteral("  ITENSMGV.TXT: 1 registro, 1 EAN com dígito verificador que não confere\n")));
  EXPECT_TRUE(Executar({"verificar", "--modelo", "modToledoMGV6", "--itens", umItem(casos[3].propriedades)})
                  .saida.contains(QStringLiteral("  ITENSMGV.TXT: 1 registro, 1 EAN de 8 ou 12 dígitos\n")));
}

TEST_F(Notas, DescricaoNasDuasLinhasDaEtiqueta) {
  const char* partida =
      "item 1 (código 1), ITENSMGV.TXT, Descricao: 'PRESUNTO COZIDO SADIA FATIADO' sai na etiqueta como "
      "'PRESUNTO COZIDO SADIA FAT' / 'IADO' (palavra partida entre as linhas da etiqueta)\n";
  // While the text fits the 50-character field the split is only a notice, with code 0. When
  // character 25 is a blank, as in the second case, no word is split and nothing is noted. The
  // 51-character text ending in 500 G is cut to 50 and returns 3.
  const Caso casos[] = {
      {"palavra partida", R"("Descricao": "PRESUNTO COZIDO SADIA FATIADO")", 0, partida},
      {"num branco", R"("Descricao": "PRESUNTO COZIDO DA SADIA FATIADO")", 0, nullptr},
      {"exatamente 25", R"("Descricao": "PRESUNTO COZIDO DA SADIAS")", 0, nullptr},
      {"50", R"("Descricao": "PRESUNTO COZIDO SADIA FATIADO EM FATIAS FINAS 500G")", 0,
       "sai na etiqueta como 'PRESUNTO COZIDO SADIA FAT' / 'IADO EM FATIAS FINAS 500G' (palavra partida"},
      {"mais longa", R"("Descricao": "PRESUNTO COZIDO SADIA FATIADO EM FATIAS FINAS 500 G")", 3,
       "Descricao: 'PRESUNTO COZIDO SADIA FATIADO EM FATIAS FINAS 500 G' gravado como 'PRESUNTO COZIDO SADIA "
       "FATIADO EM FATIAS FINAS 500 '\n"},
  };
  for (const Caso& c : casos) Conferir(c, umItem(c.propriedades), pastaVazia());

  // Counted apart in the summary; the total says nothing is cut.
  const Resultado r =
      Executar({"verificar", "--modelo", "modToledoMGV6", "--itens", umItem(casos[0].propriedades)});
  // The whole report is compared, so the wording, the blank line before the summary and the order
  // of the closing lines all matter.
  EXPECT_EQ(r.saida,
            QString::fromUtf8(partida) +
                QStringLiteral("\n"
                               "Resumo por arquivo:\n"
                               "  ITENSMGV.TXT: 1 registro, nada cortado; 1 descrição com palavra partida "
                               "entre as linhas da etiqueta\n"
                               "Nenhum campo será cortado ou alterado.\n"
                               "Etiqueta: 1 descrição com palavra partida entre as linhas da etiqueta; o "
                               "arquivo as leva como estão.\n"));

  // `gerar` writes the load and tells it as a notice, not as a change.
  const QString saida = pastaVazia();
  const Resultado g = Executar(
      {"gerar", "--modelo", "modToledoMGV6", "--itens", umItem(casos[0].propriedades), "--saida", saida});
  EXPECT_EQ(g.codigo, 0);
  // gerar prints the notice under its own heading with code 0, not under the heading used for
  // changed fields.
  EXPECT_EQ(g.erros,
            QStringLiteral("Aviso: 1 aviso sobre a etiqueta:\n") + QString::fromUtf8(partida) +
                QStringLiteral("Resumo por arquivo:\n"
                               "  ITENSMGV.TXT: nada cortado; 1 descrição com palavra partida entre as "
                               "linhas da etiqueta\n"));
  // Bytes 18 to 67 of the written record hold the whole description padded with blanks to 50, so
  // the split is left as the items give it.
  EXPECT_EQ(Ler(QDir(saida).filePath(QStringLiteral("ITENSMGV.TXT"))).mid(18, 50),
            QByteArray("PRESUNTO COZIDO SADIA FATIADO").leftJustified(50, ' '));

  // `previa` shows the two lines the label prints.
  const Resultado p =
      Executar({"previa", "--modelo", "modToledoMGV6", "--itens", umItem(casos[0].propriedades)});
  EXPECT_TRUE(p.saida.contains(QStringLiteral(
      "      19      25  Descricao, linha 1 da etiqueta  \"PRESUNTO COZIDO SADIA FAT\"  [palavra partida "
      "entre as linhas da etiqueta; no item: 'PRESUNTO COZIDO SADIA FATIADO']\n")))
      << p.saida.toStdString();
  EXPECT_TRUE(p.saida.contains(QStringLiteral("      44      25  Descricao, linha 2 da etiqueta  \"IADO") +
                               QString(21, u' ') + QStringLiteral("\"\n")))
      << p.saida.toStdString();
}

TEST_F(Notas, ValidadeDaToledo) {
  // The field accepts 0 to 990. 991 is out of range. 998 and 999 get their own reason. 1000 does
  // not fit three digits and is cut to 100.
  const Caso casos[] = {
      {"990", R"("Validade": 990)", 0, nullptr},
      {"991", R"("Validade": 991)", 3,
       "Validade: '991' gravado como '991' (a balança não aceita esta validade: vai de 0 a 990 dias)\n"},
      {"998", R"("Validade": 998)", 3,
       "Validade: '998' gravado como '998' (a balança lê 998 e 999 como códigos especiais, não como dias)\n"},
      {"999", R"("Validade": 999)", 3, "Validade: '999' gravado como '999' (a balança lê 998 e 999"},
      {"1000", R"("Validade": 1000)", 3, "Validade: '1000' gravado como '100'\n"},
  };
  for (const Caso& c : casos) Conferir(c, umItem(c.propriedades), pastaVazia());
}

// Every layout but Urano URF32 ("M") holds days only: the months go out as days, unchanged, and are
// noted once per item (the Urano product record, not the nutrition and recipe records that repeat it).
TEST_F(Notas, ValidadeEmMesesSaiComoDias) {
  // Six months, used alone and, with nutrition facts and a recipe added, for the case with extra
  // records.
  const QByteArray seisMeses = R"("Validade": 6, "TipoValidade": "tpvMeses")";
  // %1 is the file name and %2 the value written; the days field is three digits in most layouts
  // and four in modUrano and modUranoS, hence 006 and 0006.
  const char* nota = "item 1 (código 1), %1, Validade: '6' gravado como '%2' (6 meses sai como 6 dias)\n";
  struct Layout {
    const char* modelo;
    const char* arquivo;
    const char* gravado;  // nullptr: the layout carries the months
  };
  const Layout layouts[] = {
      {"modToledo", "TXITENS.TXT", "006"},        {"modToledoMGV5Ver1", "ITENSMGV.TXT", "006"},
      {"modToledoMGV5", "ITENSMGV.TXT", "006"},   {"modToledoMGV6", "ITENSMGV.TXT", "006"},
      {"modToledoMGV7", "ITENSMGV.TXT", "006"},   {"modTriunfoRdc429", "ITENSMGV.TXT", "006"},
      {"modFilizola", "CADTXT.TXT", "006"},       {"modUrano", "PRODUTOS.TXT", "0006"},
      {"modUranoS", "PRODUTOS.TXT", "0006"},      {"modRamuza", "RAMUZA_ORIGINAL.TXT", "006"},
      {"modUranoURF32", "PRODUTOS.TXT", nullptr},
  };
  for (const Layout& l : layouts) {
    // For the layout that carries months no note is expected, so the trecho stays empty and its
    // cases expect code 0.
    const QByteArray trecho =
        l.gravado ? QString::fromUtf8(nota).arg(QLatin1String(l.arquivo), QLatin1String(l.gravado)).toUtf8()
                  : QByteArray();
    // Zero in months draws no note in any layout, just as six days draws none.
    const Caso casos[] = {
        {"6 meses", seisMeses, l.gravado ? 3 : 0, l.gravado ? trecho.constData() : nullptr, l.modelo},
        {"6 dias", R"("Validade": 6, "TipoValidade": "tpvDias")", 0, nullptr, l.modelo},
        {"sem validade", R"("Validade": 0, "TipoValidade": "tpvMeses")", 0, nullptr, l.modelo},
        // With nutrition facts and a recipe the Urano item has three records; the note is one.
        {"um só aviso", seisMeses + R"(, "Nutricional": {"Qtd": 1}, "InformacaoExtra": {"Receita": "SAL"})",
         l.gravado ? 3 : 0, l.gravado ? trecho.constData() : nullptr, l.modelo},
    };
    for (const Caso& c : casos) Conferir(c, umItem(c.propriedades), pastaVazia());

    // The files are those of the same number of days, byte for byte.
    const QString meses = pastaVazia(), dias = pastaVazia();
    const QString modelo = QString::fromLatin1(l.modelo);
    // ASSERT ends this test when gerar fails, because the byte comparison below would then mean
    // nothing.
    ASSERT_EQ(
        Executar({"gerar", "--modelo", modelo, "--itens", umItem(casos[3].propriedades), "--saida", meses})
            .codigo,
        0);
    // The reference: the same item with the same value 6 and the same extra records, but no
    // TipoValidade.
    ASSERT_EQ(
        Executar(
            {"gerar", "--modelo", modelo, "--itens",
             umItem(R"("Validade": 6, "Nutricional": {"Qtd": 1}, "InformacaoExtra": {"Receita": "SAL"})"),
             "--saida", dias})
            .codigo,
        0);
    const QString arquivo = QLatin1String(l.arquivo);
    const QByteArray comMeses = Ler(QDir(meses).filePath(arquivo));
    EXPECT_FALSE(comMeses.isEmpty()) << l.modelo;
    if (l.gravado) {
      // For days-only layouts the months file equals the days file byte for byte: the number is
      // not converted.
      EXPECT_EQ(comMeses, Ler(QDir(dias).filePath(arquivo))) << l.modelo;
    } else {
      // The layout that keeps months must write a different file.
      EXPECT_NE(comMeses, Ler(QDir(dias).filePath(arquivo))) << l.modelo;  // "M" rather than "D"
    }
    const Resultado v = Executar({"verificar", "--modelo", modelo, "--itens", umItem(casos[3].propriedades)});
    // One note per item, even where the item yields three records.
    EXPECT_EQ(v.saida.count(QStringLiteral("meses sai como")), l.gravado ? 1 : 0) << v.saida.toStdString();
  }
  // The summary counts month values written as days in their own phrase.
  const Resultado resumo = Executar({"verificar", "--modelo", "modUrano", "--itens", umItem(seisMeses)});
  EXPECT_TRUE(resumo.saida.contains(
      QStringLiteral("  PRODUTOS.TXT: 1 registro, 1 validade em meses que sai como dias\n")))
      << resumo.saida.toStdString();
}

// A product name pasted from a spreadsheet, with CR LF and a tab: one record, noted, refused by --estrito.
TEST_F(Notas, CaracteresDeControleNaoQuebramORegistro) {
  // Two items, and only the first has control characters, so the summary below reports 2 records
  // and 1 changed text.
  const QString itens = documento(R"({"itens": [{"Codigo": 1, "Descricao": "QUEIJO\r\nMINAS\tFRESCAL"},
                                                {"Codigo": 2, "Descricao": "ALCATRA"}]})");
  const Resultado v = Executar({"verificar", "--modelo", "modFilizola", "--itens", itens});
  EXPECT_EQ(v.codigo, 3);
  // Each of CR, LF and tab becomes one blank, so QUEIJO and MINAS end up two blanks apart; the
  // note names the characters as <CR>, <LF> and <HT> and shows the written value padded to the
  // 22-character field.
  EXPECT_TRUE(
      v.saida.startsWith(QStringLiteral("item 1 (código 1), CADTXT.TXT, Descricao: "
                                        "'QUEIJO<CR><LF>MINAS<HT>FRESCAL' gravado como 'QUEIJO  MINAS "
                                        "FRESCAL ' (caractere de controle gravado como branco)\n")))
      << v.saida.toStdString();
  EXPECT_TRUE(v.saida.contains(
      QStringLiteral("  CADTXT.TXT: 2 registros, 1 texto com caractere de controle trocado por branco\n")));

  const QString saida = pastaVazia();
  // --estrito refuses the load for this note alone; the same empty folder is then used for the
  // plain run.
  EXPECT_EQ(
      Executar({"gerar", "--modelo", "modFilizola", "--itens", itens, "--saida", saida, "--estrito"}).codigo,
      3);
  EXPECT_TRUE(Arquivos(saida).isEmpty());
  const Resultado g = Executar({"gerar", "--modelo", "modFilizola", "--itens", itens, "--saida", saida});
  EXPECT_EQ(g.codigo, 0);
  const QByteArray cadtxt = Ler(QDir(saida).filePath(QStringLiteral("CADTXT.TXT")));
  // Only the two record terminators may produce CR or LF bytes: 2 records of 169 bytes plus CR LF
  // each make 342 bytes.
  EXPECT_EQ(cadtxt.count("\r\n"), 2);
  EXPECT_EQ(cadtxt.count('\r'), 2);
  EXPECT_EQ(cadtxt.count('\n'), 2);
  EXPECT_EQ(cadtxt.size(), 2 * (169 + 2));
  // The record opens with the six-digit code 000001 and P, then the description with blanks where
  // the control characters were.
  EXPECT_TRUE(cadtxt.startsWith("000001PQUEIJO  MINAS FRESCAL "));
}

// Q is a single UTF-16 unit, so n letters make a string of exactly n units.
QString Letras(int n) {
  return QString(n, u'Q');
}

TEST(Relatorio, UmValorLongoAparecePelasPrimeirasLetras) {
  // A 201-character value whose last character is a CR, against a 22-character written value.
  NotaTruncamento nota{3,
                       42,
                       TipoArquivo::Produtos,
                       QStringLiteral("CADTXT.TXT"),
                       QStringLiteral("Descricao"),
                       Letras(200) + u'\r',
                       Letras(22),
                       MotivoNota::TextoCortado};
  // Only the first 80 characters are quoted, followed by an ellipsis and the full length; the CR
  // past character 80 is not shown.
  EXPECT_EQ(DescreverNota(nota), QStringLiteral("item 3 (código 42), CADTXT.TXT, Descricao: '") + Letras(80) +
                                     QStringLiteral("… (201 caracteres)' gravado como '") + Letras(22) +
                                     u'\'');
  // Exactly 80 is shown whole; a control character is shown by name, counted as one.
  nota.valor = Letras(79) + u'\t';
  // 79 letters and a tab make exactly 80, so no ellipsis appears and the tab prints as <HT>.
  EXPECT_TRUE(DescreverNota(nota).contains(Letras(79) + QStringLiteral("<HT>' gravado")));
  // Never half of a character outside the basic plane.
  nota.valor = Letras(79) + QStringLiteral("☕😀") + Letras(10);
  // The length counts UTF-16 units, 79 + 1 for ☕ + 2 for 😀 + 10 = 92; the cut at 80 falls right
  // after ☕, before the pair.
  EXPECT_TRUE(DescreverNota(nota).contains(Letras(79) + QStringLiteral("☕… (92 caracteres)'")));
  nota.valor = Letras(78) + QStringLiteral("☕😀") + Letras(10);
  // Here the 80th unit would be the first half of 😀, so the quote stops at 79 units; the length is
  // 91.
  EXPECT_TRUE(DescreverNota(nota).contains(Letras(78) + QStringLiteral("☕… (91 caracteres)'")));
}

TEST_F(Notas, GerarMostraVinteNotasEOResumoEVerificarTodas) {
  // Twenty-five items, each with a 300-character description and a 20-character sector name, both
  // cut in this model, so each item draws two notes: 50 in all.
  QByteArray itens = R"({"itens": [)";
  for (int k = 1; k <= 25; ++k) {
    if (k > 1) itens += ',';
    itens += R"({"Codigo": )" + QByteArray::number(k) + R"(, "Descricao": ")" + QByteArray(300, 'D') +
             R"(", "Setor": {"Descricao": "HORTIFRUTIGRANJEIROS"}})";
  }
  itens += "]}";
  const QString documentoItens = documento(itens);

  const Resultado g =
      Executar({"gerar", "--modelo", "modFilizola", "--itens", documentoItens, "--saida", pastaVazia()});
  EXPECT_EQ(g.codigo, 0);
  const QStringList linhas = g.erros.split(u'\n', Qt::SkipEmptyParts);
  // One heading, the first 20 notes, one line counting the rest, then the summary header and its
  // two file lines.
  ASSERT_EQ(linhas.size(), 1 + 20 + 1 + 3);
  EXPECT_EQ(linhas[0], QStringLiteral("Atenção: 50 campos gravados diferente do que os itens contêm:"));
  for (int k = 1; k <= 20; ++k) {
    EXPECT_TRUE(linhas[k].startsWith(QStringLiteral("item "))) << linhas[k].toStdString();
    // A long value is quoted by its first 80 characters, which keeps each note short.
    EXPECT_LT(linhas[k].size(), 250);  // 300 characters of description are not repeated
  }
  // 50 notes minus the 20 shown leaves 30, and the line points to verificar for the full list.
  EXPECT_EQ(linhas[21],
            QStringLiteral("… e mais 30 notas; a lista completa: cargabal verificar, com o mesmo modelo e os "
                           "mesmos itens."));
  EXPECT_EQ(linhas.mid(22), (QStringList{QStringLiteral("Resumo por arquivo:"),
                                         QStringLiteral("  CADTXT.TXT: 25 textos cortados"),
                                         QStringLiteral("  SETORTXT.TXT: 25 textos cortados")}));

  const Resultado v = Executar({"verificar", "--modelo", "modFilizola", "--itens", documentoItens});
  EXPECT_EQ(v.codigo, 3);
  // verificar lists all 50: the report starts with the first note, and each further note starts a
  // line with item.
  EXPECT_EQ(v.saida.count(QStringLiteral("\nitem ")) + 1, 50);
  EXPECT_TRUE(v.saida.contains(QStringLiteral("Total: 50 campos alterados em 25 itens;")));
}

}  // namespace
