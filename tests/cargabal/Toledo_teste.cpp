// The Toledo loads: TXITENS.TXT (Toledo), the item record of Toledo MGV5 Ver1, MGV5 and MGV6, and the
// side files they point into.

#include <gtest/gtest.h>

#include "tests/cargabal/ToledoApoio.h"

using namespace cargabal;
using namespace cargabal::teste::toledo;

namespace {

// Empty fixture; gtest builds a fresh GeracaoToledo for each TEST_F below, so each test starts
// with its own object.
class Toledo : public GeracaoToledo {};

// Item file name shared by MGV5 Ver1, MGV5, MGV6, MGV7 and the Triunfo RDC 429 model, as
// ArquivosGravadosEmOrdemPorModelo expects.
const QString kItens = QStringLiteral("ITENSMGV.TXT");

// Checks the full 150-column MGV5 record field by field. Read left to right it is sector (cols
// 1-2), type (3), code (4-9), price (10-15), validity (16-18), description (19-68), text code
// (69-74), nutrition code (79-84), two print flags (85-86), supplier (87-90), lot (91-102), tare
// (119-122), fractioner (123-126), the two extras (127-134), conservation (135-138) and the EAN-13
// (139-150).
TEST_F(Toledo, ExemploDoRegistroDeItemMGV5) {
  PaoDeQueijo(item(0, u""));
  // The item starts with an empty text code, yet column 69 holds 004521 because the run fills it
  // from the product code.
  const QStringList linhas = gerar(modToledoMGV5)[kItens];
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_EQ(linhas[0],
            Juntar({u"03",           u"1",      u"004521", u"000750",      u"030",  T(u"PAO DE QUEIJO", 50),
                    u"004521",       u"0000",   u"000012", u"1",           u"0",    u"0002",
                    u"0000000000A7", Zeros(11), u"0",      u"0000",        u"0001", u"0000",
                    u"0000",         u"0000",   u"0003",   u"000000000789"}));
  // 2+1+6+6+3+50+6+4+6+1+1+4+12+11+1+4+4+4+4+4+4+12 = 150, so any change to a field width shows up
  // here as well as in the line comparison.
  EXPECT_EQ(linhas[0].size(), 150);
  // The text code stays in the item after the run.
  EXPECT_EQ(bal.Produtos()[0].InformacaoExtra().Codigo, 4521);
}

// CodigoExtra1 and CodigoExtra2 reach columns 127-134 only for MGV6; MGV5 keeps zeros there.
TEST_F(Toledo, CamposExtrasSoNoMGV6) {
  TVektoCargaBalItem& i = item(0, u"");
  PaoDeQueijo(i);
  i.CodigoExtra1 = 7;
  i.CodigoExtra2 = 12345;
  EXPECT_EQ(gerar(modToledoMGV5)[kItens][0].mid(126, 8), QStringLiteral("00000000"));
  // 7 becomes 0007 and 12345 is cut to its first four digits, 1234, giving 00071234.
  EXPECT_EQ(gerar(modToledoMGV6)[kItens][0].mid(126, 8), QStringLiteral("00071234"));
}

// MGV5 Ver1 uses a shorter 113-column layout. The field after the text code is three zeros, and
// the nutrition code takes four columns instead of six, so 12345 becomes 1234. The record ends
// after the lot with Zeros(11), "0" and "00".
TEST_F(Toledo, ExemploDoRegistroDeItemMGV5Ver1) {
  PaoDeQueijo(item(0, u""));
  bal.Produtos()[0].Nutricional().Codigo = 12345;
  const QStringList linhas = gerar(modToledoMGV5Ver1)[kItens];
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_EQ(linhas[0],
            Juntar({u"03", u"1", u"004521", u"000750", u"030", T(u"PAO DE QUEIJO", 50), u"004521", u"000",
                    u"1234", u"1", u"0", u"0002", u"0000000000A7", Zeros(11), u"0", u"00"}));
  // 68 + 6 + 3 + 4 + 1 + 1 + 4 + 12 + 11 + 1 + 2 = 113.
  EXPECT_EQ(linhas[0].size(), 113);
}

// Plain Toledo writes only TXITENS.TXT, with the recipe inline at the end of each item line and no
// separate text file.
TEST_F(Toledo, RegistroDoToledoLevaOTextoESoEle) {
  TVektoCargaBalItem& i = ItemCompleto(bal, 1);
  i.Codigo = 42;
  i.Descricao = QStringLiteral("ALCATRA");
  i.Setor().Codigo = 3;
  i.ModeloEtiqueta = 2;
  i.Tipo = tpvEAN13;
  i.ValorVenda = D("39.90");
  i.Validade = 5;
  i.InformacaoExtra().Codigo = 55;
  // 249 characters plus XYZ is 252, so only the X survives the 250-character limit; the
  // observation set nowhere here is never part of the line anyway.
  i.InformacaoExtra().Receita = QString(249, u'r') + QStringLiteral("XYZ");
  const auto arquivos = gerar(modToledo);
  // nomes holds the names of the files written by the last gerar call, in writing order.
  EXPECT_EQ(nomes, QStringList{QStringLiteral("TXITENS.TXT")});
  const QStringList linhas = arquivos.at(QStringLiteral("TXITENS.TXT"));
  ASSERT_EQ(linhas.size(), 1);
  // The observation is not written; the recipe keeps its first 250 characters.
  EXPECT_EQ(linhas[0], Juntar({u"03", u"02", u"2", u"000042", u"003990", u"005", T(u"ALCATRA", 50),
                               QString(249, u'r'), u"X"}));
  // 2+2+1+6+6+3+50 = 70 columns before the 250-column recipe, giving 320.
  EXPECT_EQ(linhas[0].size(), 320);
  EXPECT_EQ(i.InformacaoExtra().Codigo, 55);  // Toledo does not link items to texts
}

// The fields of the 150-character item record that cut or fill their values (MGV5; MGV6 alike).
TEST_F(Toledo, CamposDoItemCortadosEPreenchidos) {
  // Each case changes one field of a fresh item, code 42 ALCATRA, and names the 1-based column and
  // width to compare. Worked examples: price 12.999 becomes 001299, so cents are truncated, not
  // rounded. 12345.67 is 1234567 cents and keeps its first six digits, 123456. A validity of 1200
  // keeps 120, and -5 is zero-padded as text, giving 0000-5.
  struct Caso {
    const char* caso;
    void (*preparar)(TVektoCargaBalItem&);
    // coluna is 1-based; the check subtracts 1 for QString::mid.
    int coluna, largura;
    const char16_t* esperado;
  } casos[] = {
      {"preço truncado", [](TVektoCargaBalItem& i) { i.ValorVenda = D("12.999"); }, 10, 6, u"001299"},
      {"preço zero", [](TVektoCargaBalItem& i) { i.ValorVenda = D("0"); }, 10, 6, u"000000"},
      {"preço longo", [](TVektoCargaBalItem& i) { i.ValorVenda = D("12345.67"); }, 10, 6, u"123456"},
      {"validade zero", [](TVektoCargaBalItem& i) { i.Validade = 0; }, 16, 3, u"000"},
      {"validade longa", [](TVektoCargaBalItem& i) { i.Validade = 1200; }, 16, 3, u"120"},
      {"código longo", [](TVektoCargaBalItem& i) { i.Codigo = 1234567; }, 4, 6, u"123456"},
      {"código negativo", [](TVektoCargaBalItem& i) { i.Codigo = -5; }, 4, 6, u"0000-5"},
      {"descrição de 50", [](TVektoCargaBalItem& i) { i.Descricao = QString(49, u'a') + u'Z'; }, 19, 51,
       u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaZ0"},
      {"descrição de 51", [](TVektoCargaBalItem& i) { i.Descricao = QString(50, u'a') + u'Z'; }, 19, 51,
       u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa0"},
      {"descrição vazia", [](TVektoCargaBalItem& i) { i.Descricao.clear(); }, 19, 51,
       u"                                                  0"},
      {"descrição acentuada", [](TVektoCargaBalItem& i) { i.Descricao = QStringLiteral("PÃO DE AÇÚCAR"); },
       19, 14, u"PÃO DE AÇÚCAR "},
      {"ImpValidade 0", [](TVektoCargaBalItem& i) { i.ImpValidade = 0; }, 85, 2, u"01"},
      {"ImpValidade 12", [](TVektoCargaBalItem& i) { i.ImpValidade = 12; }, 85, 2, u"11"},
      {"ImpEmbalagem 0", [](TVektoCargaBalItem& i) { i.ImpEmbalagem = 0; }, 85, 2, u"10"},
      {"ImpEmbalagem -1", [](TVektoCargaBalItem& i) { i.ImpEmbalagem = -1; }, 85, 2, u"1-"},
      {"fornecedor negativo", [](TVektoCargaBalItem& i) { i.CodigoFornecedor = -5; }, 87, 4, u"00-5"},
      {"lote padrão", [](TVektoCargaBalItem&) {}, 91, 12, u"000000000000"},
      {"lote longo", [](TVektoCargaBalItem& i) { i.Lote = QStringLiteral("ABCDEFGHIJKLM"); }, 91, 12,
       u"ABCDEFGHIJKL"},
      {"tara longa", [](TVektoCargaBalItem& i) { i.CodigoTara = 12345; }, 119, 4, u"1234"},
      {"fracionador", [](TVektoCargaBalItem& i) { i.CodigoFracionador = 9; }, 123, 4, u"0009"},
      {"conservação", [](TVektoCargaBalItem& i) { i.CodigoConservacao = 32767; }, 135, 4, u"3276"},
      {"EAN-13 de 13 dígitos",
       [](TVektoCargaBalItem& i) { i.EAN13Fornecedor = QStringLiteral("7891234567895"); }, 139, 12,
       u"789123456789"},
      {"EAN-13 vazio", [](TVektoCargaBalItem&) {}, 139, 12, u"000000000000"},
      {"setor de três dígitos", [](TVektoCargaBalItem& i) { i.Setor().Codigo = 123; }, 1, 2, u"12"},
      {"tipo EAN-13 por unidade", [](TVektoCargaBalItem& i) { i.Tipo = tpvEAN13Und; }, 3, 1, u"5"},
      {"tipo peso", [](TVektoCargaBalItem&) {}, 3, 1, u"0"},
  };
  // The descrição cases read 51 columns so that the first digit of the following text-code field
  // (0 for code 42) proves the description never spills past 50.
  for (const Caso& c : casos) {
    // Clearing the products keeps each case independent of the item left by the one before.
    bal.Produtos().Clear();
    TVektoCargaBalItem& i = item(42, u"ALCATRA");
    c.preparar(i);
    // MGV5 and MGV6 share this layout, so every case must give the same columns in both.
    for (TVektoCargaBalModelo modelo : {modToledoMGV5, modToledoMGV6}) {
      const QStringList linhas = gerar(modelo)[kItens];
      ASSERT_EQ(linhas.size(), 1) << c.caso;
      EXPECT_EQ(linhas[0].size(), 150) << c.caso;
      // Columns 85-86 hold two one-character flags. ImpValidade 0 gives "01" and 12 gives "11".
      // ImpEmbalagem 0 gives "10" and -1 gives "1-", the first character of its text.
      EXPECT_EQ(linhas[0].mid(c.coluna - 1, c.largura), QString::fromUtf16(c.esperado)) << c.caso;
    }
  }
}

// The text code: normalised for MGV5 and later (and kept in the item), the product's own code for
// MGV5 Ver1, where InformacaoExtra.Codigo is neither read nor changed.
TEST_F(Toledo, CodigoDoTextoPorModelo) {
  // Each row fixes the recipe, the text code before the run, the expected item field, the code
  // left in the item afterwards, and the start of the TXINFO.TXT line, if one exists.
  struct Caso {
    TVektoCargaBalModelo modelo;
    const char16_t* receita;
    // Worked cases for MGV5: a recipe of 2 characters writes no text and resets code 55 to 0. A
    // recipe of 3 with code 0 takes the product code 4521. Code 55 is kept when the recipe is long
    // enough.
    int32_t codigoAntes;
    const char16_t* campo7;  // columns 69-74 of the item record
    int32_t codigoDepois;
    const char16_t* linhaDeTexto;  // first 6 columns of TXINFO.TXT, or none
  } casos[] = {
      {modToledoMGV5, u"ab", 55, u"000000", 0, nullptr},
      {modToledoMGV5, u"abc", 0, u"004521", 4521, u"004521"},
      {modToledoMGV5, u"abc", 55, u"000055", 55, u"000055"},
      {modToledoMGV6, u"ab", 55, u"000000", 0, nullptr},
      {modToledoMGV6, u"abc", 0, u"004521", 4521, u"004521"},
      {modToledoMGV7, u"ab", 55, u"000000", 0, nullptr},
      {modToledoMGV7, u"abc", 55, u"000055", 55, u"000055"},
      {modTriunfoRdc429, u"", 55, u"000000", 0, nullptr},
      {modTriunfoRdc429, u"abc", 0, u"004521", 4521, u"004521"},
      {modToledoMGV5Ver1, u"ab", 55, u"004521", 55, nullptr},
      {modToledoMGV5Ver1, u"abc", 55, u"004521", 55, u"004521"},
      {modToledoMGV5Ver1, u"abc", 0, u"004521", 0, u"004521"},
  };
  for (const Caso& c : casos) {
    // Appended left to right: `" " + std::string` (an insert at the front) makes GCC 12 at -O3 report a
    // false -Wrestrict overlap inside std::string (GCC bug 105329), an error under CARGABAL_WERROR.
    const std::string nome =
        std::string(NomeDe(c.modelo)) + ' ' + QString::fromUtf16(c.receita).toStdString();
    // The item is rebuilt for each row because the run writes the normalised code back into it.
    bal.Produtos().Clear();
    TVektoCargaBalItem& i = item(4521, u"PAO");
    i.InformacaoExtra().Receita = QString::fromUtf16(c.receita);
    // A long observation alone is not enough; only the recipe length decides whether a text line
    // appears.
    i.InformacaoExtra().Observacao = QStringLiteral("OBSERVAÇÃO SOZINHA NÃO DÁ LINHA");
    i.InformacaoExtra().Codigo = c.codigoAntes;
    auto arquivos = gerar(c.modelo);
    // mid(68, 6) is the text-code field, columns 69-74. For MGV5 Ver1 it always shows the product
    // code, even when codigoAntes is 55.
    EXPECT_EQ(arquivos[kItens][0].mid(68, 6), QString::fromUtf16(c.campo7)) << nome;
    // For MGV5 Ver1, codigoDepois equals codigoAntes in every row, so that model leaves the item's
    // text code untouched.
    EXPECT_EQ(i.InformacaoExtra().Codigo, c.codigoDepois) << nome;
    const QStringList textos = arquivos[QStringLiteral("TXINFO.TXT")];
    if (c.linhaDeTexto) {
      ASSERT_EQ(textos.size(), 1) << nome;
      EXPECT_EQ(textos[0].left(6), QString::fromUtf16(c.linhaDeTexto)) << nome;
    } else {
      EXPECT_TRUE(textos.isEmpty()) << nome;
    }
  }
}

// Every side record, field by field, for an item that fills them all.
TEST_F(Toledo, RegistrosDosArquivosAuxiliares) {
  // Expected MGV5/MGV6 key line: 2+1+2+6+1+24+255 = 291 columns. It carries keyboard 02, key 01
  // and product code 001001 from ItemCompleto(bal, 1).
  const QString tecla = Juntar({u"02", u"1", u"01", u"001001", u"0", T(u"PRODUTO 1", 24), Brancos(255)});
  const QString texto = Juntar({u"001001", T(u"OBS 1", 100), T(u"RECEITA 1", 840)});
  const QString nutricional = Juntar({u"N", u"000001", u"0", u"100", u"0", u"01", u"3", u"03", u"0250",
                                      u"0305", u"082", u"120", u"045", u"000", u"021", u"03800"});
  const QString fornecedor = Juntar({u"0001", T(u"FORNECEDOR 1", 100), Brancos(4 * 56), T(u"LINHA 5", 56)});
  const QString fracionador = Juntar({u"0001", Brancos(100), T(u"FRACIONADOR 1", 56), Brancos(2 * 56)});
  const QString conservacao = Juntar({u"0001", Brancos(100), Brancos(2 * 56), T(u"CONSERVAR 1", 56)});
  const QString departamento = Juntar({u"01", T(u"SETOR 1", 40)});
  // The MGV5 and MGV5 Ver1 tare line is code, value and description only (4+6+20 = 30); MGV6 adds
  // the leading N, the type and the maximum for 38.
  const QString taraCurta = Juntar({u"0001", u"000015", T(u"TARA 1", 20)});
  // Each row names a model, a side file and its exact first line with its length. Only the first
  // line is checked, which for MGV6 TXTECLAS.TXT is the keyboard header, not the key.
  struct Caso {
    TVektoCargaBalModelo modelo;
    const char* arquivo;
    QString linha;
    int tamanho;
  } casos[] = {
      {modToledoMGV6, "TXTECLAS.TXT", Juntar({u"OBS", u"02", T(u"TECLADO 2", 100)}), 105},
      {modToledoMGV6, "TXINFO.TXT", texto, 946},
      {modToledoMGV6, "INFNUTRI.TXT", nutricional, 45},
      {modToledoMGV6, "TARA.TXT", Juntar({u"N", u"0001", u"1", u"000015", u"000100", T(u"TARA 1", 20)}), 38},
      {modToledoMGV6, "TXFORN.TXT", fornecedor, 384},
      {modToledoMGV6, "FRACIONA.TXT", fracionador, 272},
      {modToledoMGV6, "CONSERVA.TXT", conservacao, 272},
      {modToledoMGV6, "CAMPEXT1.TXT", Juntar({u"0001", Brancos(100), T(u"EXTRA UM 1", 56), Brancos(4 * 56)}),
       384},
      {modToledoMGV6, "CAMPEXT2.TXT",
       Juntar({u"0001", Brancos(100), Brancos(4 * 56), T(u"EXTRA DOIS 1", 56)}), 384},
      {modToledoMGV6, "DEPTO.TXT", departamento, 42},
      {modToledoMGV5, "TXTECLAS.TXT", tecla, 291},
      {modToledoMGV5, "TXINFO.TXT", texto, 946},
      {modToledoMGV5, "INFNUTRI.TXT", nutricional, 45},
      {modToledoMGV5, "TARA.TXT", taraCurta, 30},
      {modToledoMGV5, "TXFORN.TXT", fornecedor, 384},
      {modToledoMGV5, "FRACIONA.TXT", fracionador, 272},
      {modToledoMGV5, "CONSERVA.TXT", conservacao, 272},
      {modToledoMGV5, "DEPTO.TXT", departamento, 42},
      {modToledoMGV5Ver1, "TXINFO.TXT", texto, 946},
      {modToledoMGV5Ver1, "INFNUTRI.TXT", nutricional, 45},
      {modToledoMGV5Ver1, "TARA.TXT", taraCurta, 30},
      {modToledoMGV5Ver1, "TXFORN.TXT", fornecedor, 384},
      {modToledoMGV5Ver1, "FRACIONA.TXT", fracionador, 272},
      {modToledoMGV5Ver1, "CONSERVA.TXT", conservacao, 272},
      {modToledoMGV5Ver1, "DEPTO.TXT", departamento, 42},
  };
  // Every row starts from the same single full item, ItemCompleto(bal, 1), so differences come
  // from the model alone.
  for (const Caso& c : casos) {
    const std::string nome = std::string(NomeDe(c.modelo)) + " " + c.arquivo;
    bal.Produtos().Clear();
    ItemCompleto(bal, 1);
    auto arquivos = gerar(c.modelo);
    const QStringList linhas = arquivos[QString::fromLatin1(c.arquivo)];
    ASSERT_FALSE(linhas.isEmpty()) << nome;
    EXPECT_EQ(linhas[0], c.linha) << nome;
    EXPECT_EQ(linhas[0].size(), c.tamanho) << nome;
  }
  // The MGV6 keyboard file: the header, then the key.
  bal.Produtos().Clear();
  ItemCompleto(bal, 1);
  // value(1) returns an empty string if the header were the only line, so a missing key line fails
  // this comparison instead of crashing.
  EXPECT_EQ(gerar(modToledoMGV6)[QStringLiteral("TXTECLAS.TXT")].value(1), tecla);
}

// The order of nomes is the order the files are written: the item file first, then sector, text,
// nutrition, tare, supplier and fractioner. The two extras appear only for MGV6 and later, then
// conservation, and the keyboard file last except in MGV5 Ver1, which has none.
TEST_F(Toledo, ArquivosGravadosEmOrdemPorModelo) {
  struct Caso {
    TVektoCargaBalModelo modelo;
    QStringList nomes;
  } casos[] = {
      {modToledo, {"TXITENS.TXT"}},
      {modToledoMGV5Ver1,
       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT", "FRACIONA.TXT",
        "CONSERVA.TXT"}},
      {modToledoMGV5,
       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT", "FRACIONA.TXT",
        "CONSERVA.TXT", "TXTECLAS.TXT"}},
      {modToledoMGV6,
       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT", "FRACIONA.TXT",
        "CAMPEXT1.TXT", "CAMPEXT2.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"}},
      {modToledoMGV7,
       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT", "FRACIONA.TXT",
        "CAMPEXT1.TXT", "CAMPEXT2.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"}},
      {modTriunfoRdc429,
       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT", "FRACIONA.TXT",
        "CAMPEXT1.TXT", "CAMPEXT2.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"}},
  };
  // Two full items per model, so the list shows each file once even when several items feed it.
  for (const Caso& c : casos) {
    bal.Produtos().Clear();
    ItemCompleto(bal, 1);
    ItemCompleto(bal, 2);
    gerar(c.modelo);
    EXPECT_EQ(nomes, c.nomes) << NomeDe(c.modelo);
  }
  // An item with no sub-record writes the item file alone.
  bal.Produtos().Clear();
  // An item with only a code and description feeds no side file, so only ITENSMGV.TXT is written.
  item(1, u"A");
  gerar(modToledoMGV6);
  EXPECT_EQ(nomes, QStringList{kItens});
}

TEST_F(Toledo, ModeloMGV5Ver1TemNomeProprio) {
  bal.Modelo = modToledoMGV5Ver1;
  EXPECT_EQ(bal.ModeloStr(), QStringLiteral("Toledo MGV5 Ver1"));
}

// Item lines: one per item, in item order, never merged.
TEST_F(Toledo, UmaLinhaDeItemPorItem) {
  // The two code-7 items are identical, and their lines must stay separate and equal, unlike side
  // lines, which are merged.
  item(7, u"B");
  item(7, u"B");
  item(3, u"A");
  for (TVektoCargaBalModelo modelo : {modToledo, modToledoMGV5Ver1, modToledoMGV5, modToledoMGV6}) {
    auto arquivos = gerar(modelo);
    // nomes.value(0) is the first file written, which is the item file for each of these models.
    const QStringList linhas = arquivos[nomes.value(0)];
    ASSERT_EQ(linhas.size(), 3) << NomeDe(modelo);
    EXPECT_EQ(linhas[0], linhas[1]) << NomeDe(modelo);
    // The third line must contain the zero-padded code 000003, so the items keep their input
    // order.
    EXPECT_NE(linhas[2].indexOf(QStringLiteral("000003")), -1) << NomeDe(modelo);
  }
}

// A side record is added only when its sub-record's code is above 0 (the text: a recipe of 3 or
// more characters), whatever its other fields hold.
TEST_F(Toledo, CondicoesDasLinhasAuxiliares) {
  // Each case disables one sub-record of an otherwise full MGV6 item and expects exactly its file
  // to vanish.
  struct Caso {
    const char* caso;
    void (*preparar)(TVektoCargaBalItem&);
    const char* arquivo;
  } casos[] = {
      {"setor 0", [](TVektoCargaBalItem& i) { i.Setor().Codigo = 0; }, "DEPTO.TXT"},
      {"nutrição 0", [](TVektoCargaBalItem& i) { i.Nutricional().Codigo = 0; }, "INFNUTRI.TXT"},
      {"nutrição negativa", [](TVektoCargaBalItem& i) { i.Nutricional().Codigo = -1; }, "INFNUTRI.TXT"},
      {"receita de 2", [](TVektoCargaBalItem& i) { i.InformacaoExtra().Receita = QStringLiteral("ab"); },
       "TXINFO.TXT"},
      {"tara 0", [](TVektoCargaBalItem& i) { i.Tara().Codigo = 0; }, "TARA.TXT"},
      {"fornecedor negativo", [](TVektoCargaBalItem& i) { i.Fornecedor().Codigo = -1; }, "TXFORN.TXT"},
      {"fracionador 0", [](TVektoCargaBalItem& i) { i.Fracionador().Codigo = 0; }, "FRACIONA.TXT"},
      {"conservação 0", [](TVektoCargaBalItem& i) { i.Conservacao().Codigo = 0; }, "CONSERVA.TXT"},
      {"extra 1 zero", [](TVektoCargaBalItem& i) { i.Extra1().Codigo = 0; }, "CAMPEXT1.TXT"},
      {"extra 2 zero", [](TVektoCargaBalItem& i) { i.Extra2().Codigo = 0; }, "CAMPEXT2.TXT"},
      {"sem tecla", [](TVektoCargaBalItem& i) { i.Teclado() = TVektoCargaBalTeclado(); }, "TXTECLAS.TXT"},
  };
  for (const Caso& c : casos) {
    bal.Produtos().Clear();
    c.preparar(ItemCompleto(bal, 1));
    gerar(modToledoMGV6);
    EXPECT_FALSE(nomes.contains(QString::fromLatin1(c.arquivo))) << c.caso;
    // A full MGV6 item writes 11 files (see ArquivosGravadosEmOrdemPorModelo); removing one leaves
    // 10, which also proves no other file dropped out with it.
    EXPECT_EQ(nomes.size(), 10) << c.caso;
  }
  // The item record still carries the codes of the sub-records that wrote nothing.
  bal.Produtos().Clear();
  TVektoCargaBalItem& i = ItemCompleto(bal, 1);
  i.Setor().Codigo = 0;
  i.Nutricional().Codigo = 0;
  // Sector and nutrition codes are 0 here, so DEPTO.TXT and INFNUTRI.TXT are skipped, but the item
  // line still writes the zero codes.
  const QString linha = gerar(modToledoMGV6)[kItens][0];
  EXPECT_EQ(linha.left(2), QStringLiteral("00"));
  // mid(78, 6) is columns 79-84, the nutrition code.
  EXPECT_EQ(linha.mid(78, 6), QStringLiteral("000000"));
}

// MGV5 Ver1 writes no keyboard and no extra fields; MGV5 no extra fields.
TEST_F(Toledo, ArquivosQueCadaVersaoNaoEscreve) {
  // A full item gives every sub-record a code, so any missing file is due to the model alone.
  ItemCompleto(bal, 1);
  gerar(modToledoMGV5Ver1);
  for (const char* nome : {"TXTECLAS.TXT", "CAMPEXT1.TXT", "CAMPEXT2.TXT"})
    EXPECT_FALSE(nomes.contains(QString::fromLatin1(nome))) << nome;
  // The same item is generated again under MGV5; nomes is replaced by this run's list.
  gerar(modToledoMGV5);
  EXPECT_TRUE(nomes.contains(QStringLiteral("TXTECLAS.TXT")));
  for (const char* nome : {"CAMPEXT1.TXT", "CAMPEXT2.TXT"})
    EXPECT_FALSE(nomes.contains(QString::fromLatin1(nome)));
}

// Side lines are merged when they match ignoring letter case, and the line written is the first
// item's. Accented letters in another case still match, but AÇOUGUE and ACOUGUE do not. Nutrition
// is compared by the whole line, not just the code, so sodium 12.5 keeps a second line.
TEST_F(Toledo, LinhasIguaisSemDiferencaDeCaixaSaoEscritasUmaVez) {
  struct Caso {
    const char* caso;
    void (*preparar)(TVektoCargaBalItem& primeiro, TVektoCargaBalItem& segundo);
    const char* arquivo;
    int linhas;
    // contains is case-sensitive, so "FRIOS" and "05Frios" prove which item's spelling was kept.
    const char16_t* primeira;  // the first line holds this (letter case counts here)
  } casos[] = {
      {"mesma nutrição", [](TVektoCargaBalItem&, TVektoCargaBalItem&) {}, "INFNUTRI.TXT", 1, u"N000005"},
      {"nutrição de mesmo código e outro valor",
       [](TVektoCargaBalItem&, TVektoCargaBalItem& b) { b.Nutricional().Sodio = D("12.5"); }, "INFNUTRI.TXT",
       2, u"N000005"},
      {"fornecedor FRIOS e Frios",
       [](TVektoCargaBalItem& a, TVektoCargaBalItem& b) {
         a.Fornecedor().Descricao1 = QStringLiteral("FRIOS");
         b.Fornecedor().Descricao1 = QStringLiteral("Frios");
       },
       "TXFORN.TXT", 1, u"FRIOS"},
      {"setor Frios e FRIOS",
       [](TVektoCargaBalItem& a, TVektoCargaBalItem& b) {
         a.Setor().Descricao = QStringLiteral("Frios");
         b.Setor().Descricao = QStringLiteral("FRIOS");
       },
       "DEPTO.TXT", 1, u"05Frios"},
      {"setor com acentos em caixas diferentes",
       [](TVektoCargaBalItem& a, TVektoCargaBalItem& b) {
         a.Setor().Descricao = QStringLiteral("AÇOUGUE E PADARIA SÃO JOÃO");
         b.Setor().Descricao = QStringLiteral("açougue e padaria são joão");
       },
       "DEPTO.TXT", 1, u"05AÇOUGUE"},
      {"setor com outro acento",
       [](TVektoCargaBalItem& a, TVektoCargaBalItem& b) {
         a.Setor().Descricao = QStringLiteral("AÇOUGUE");
         b.Setor().Descricao = QStringLiteral("ACOUGUE");
       },
       "DEPTO.TXT", 2, u"05AÇOUGUE"},
      {"texto compartilhado pelo código",
       [](TVektoCargaBalItem& a, TVektoCargaBalItem& b) {
         // Both items point at text 9, so one TXINFO line serves both; in the default case each
         // item has its own text code, giving two lines, the first starting 001005.
         a.InformacaoExtra().Codigo = b.InformacaoExtra().Codigo = 9;
       },
       "TXINFO.TXT", 1, u"000009"},
      {"texto de cada item", [](TVektoCargaBalItem&, TVektoCargaBalItem&) {}, "TXINFO.TXT", 2, u"001005"},
      {"tara", [](TVektoCargaBalItem&, TVektoCargaBalItem&) {}, "TARA.TXT", 1, u"N0005"},
      {"tara com outra descrição",
       [](TVektoCargaBalItem&, TVektoCargaBalItem& b) { b.Tara().Descricao = QStringLiteral("POTE"); },
       "TARA.TXT", 2, u"N0005"},
      {"fracionador", [](TVektoCargaBalItem&, TVektoCargaBalItem&) {}, "FRACIONA.TXT", 1, u"0005"},
      {"conservação", [](TVektoCargaBalItem&, TVektoCargaBalItem&) {}, "CONSERVA.TXT", 1, u"0005"},
      {"extra 1", [](TVektoCargaBalItem&, TVektoCargaBalItem&) {}, "CAMPEXT1.TXT", 1, u"0005"},
      {"extra 2", [](TVektoCargaBalItem&, TVektoCargaBalItem&) {}, "CAMPEXT2.TXT", 1, u"0005"},
      // Two items on the same key of the same keyboard keep both key lines (and one header).
      {"mesma tecla", [](TVektoCargaBalItem&, TVektoCargaBalItem& b) { b.Codigo = 1005; }, "TXTECLAS.TXT", 3,
       u"OBS02"},
  };
  // ItemCompleto(bal, 5) gives both items sub-records coded 5. b then gets another code and
  // description so only the case's change can split or merge side lines.
  for (const Caso& c : casos) {
    bal.Produtos().Clear();
    // Two items with the same sub-records (all coded 5) but their own product codes and texts.
    TVektoCargaBalItem& a = ItemCompleto(bal, 5);
    TVektoCargaBalItem& b = ItemCompleto(bal, 5);
    b.Codigo = 2005;
    b.Descricao = QStringLiteral("OUTRO");
    // Runs after b's own changes, so "mesma tecla" can reset b.Codigo to 1005 and make both key
    // lines alike; both still stay, under one header.
    c.preparar(a, b);
    const QStringList linhas = gerar(modToledoMGV6)[QString::fromLatin1(c.arquivo)];
    ASSERT_EQ(linhas.size(), c.linhas) << c.caso;
    // The actual line is printed on failure because the expected text is only a fragment of it.
    EXPECT_TRUE(linhas[0].contains(QString::fromUtf16(c.primeira)))
        << c.caso << ": " << linhas[0].toStdString();
  }
  // Equal codes with another value: two lines that start alike, in item order.
  bal.Produtos().Clear();
  ItemCompleto(bal, 5);
  ItemCompleto(bal, 5).Nutricional().Sodio = D("12.5");
  const QStringList nutricionais = gerar(modToledoMGV6)[QStringLiteral("INFNUTRI.TXT")];
  ASSERT_EQ(nutricionais.size(), 2);
  // mid(40, 5) is sodium in columns 41-45: 380 becomes 03800 with one implied decimal, and 12.5
  // becomes 00125.
  EXPECT_EQ(nutricionais[0].mid(40, 5), QStringLiteral("03800"));
  EXPECT_EQ(nutricionais[1].mid(40, 5), QStringLiteral("00125"));
  EXPECT_TRUE(nutricionais[1].startsWith(QStringLiteral("N000005")));
  // The item lines themselves are never merged.
  EXPECT_EQ(gerar(modToledoMGV6)[kItens].size(), 2);
}

TEST_F(Toledo, TarasNasDuasDisposicoes) {
  struct Caso {
    TVektoCargaBalModelo modelo;
    int32_t codigo, tipo;
    const char *valor, *maximo;
    QString linha;
  } casos[] = {
      {modToledoMGV5, 7, 0, "0.015", "0.1", Juntar({u"0007", u"000015", T(u"POTE", 20)})},
      {modToledoMGV5, 7, 1, "0.015", "0.1", Juntar({u"0007", u"000015", T(u"POTE", 20)})},
      {modToledoMGV5Ver1, 12345, 1, "1234.5", "0", Juntar({u"1234", u"123450", T(u"POTE", 20)})},
      {modToledoMGV6, 7, 1, "0.015", "0.1",
       Juntar({u"N", u"0007", u"1", u"000015", u"000100", T(u"POTE", 20)})},
      {modToledoMGV6, 7, 0, "0.015", "0.1",
       Juntar({u"N", u"0007", u"0", u"000015", u"000000", T(u"POTE", 20)})},
      {modToledoMGV6, 7, 2, "0.015", "0.1",
       Juntar({u"N", u"0007", u"2", u"000015", u"000000", T(u"POTE", 20)})},
      {modToledoMGV6, 7, 12, "0.0159", "0",
       Juntar({u"N", u"0007", u"1", u"000015", u"000000", T(u"POTE", 20)})},
  };
  for (const Caso& c : casos) {
    bal.Produtos().Clear();
    TVektoCargaBalItem& i = item(1, u"A");
    i.Tara().Codigo = c.codigo;
    i.Tara().TipoTara = c.tipo;
    // D parses the decimal text, so each case gives exact values with no binary rounding.
    i.Tara().Valor = D(c.valor);
    i.Tara().ValorMaximoTara = D(c.maximo);
    i.Tara().Descricao = QStringLiteral("POTE");
    EXPECT_EQ(gerar(c.modelo)[QStringLiteral("TARA.TXT")], QStringList{c.linha})
        << NomeDe(c.modelo) << c.tipo;
  }
}

// Each case changes one nutrition field and reads one slice of the 45-column line under all three
// models. Carbohydrate 12.57 becomes 0125, one decimal truncated. Sodium 12345.6 is 123456 cut to
// its first five digits. Protein -0.5 gives 0-5. The portion fields in columns 12-17 are one, two,
// one and two columns wide, so PartInteira 123 keeps 12.
TEST_F(Toledo, NutricionalClassico) {
  struct Caso {
    const char* caso;
    void (*preparar)(TVektoCargaBalNutricional&);
    int coluna, largura;
    const char16_t* esperado;
  } casos[] = {
      {"carboidrato", [](TVektoCargaBalNutricional& n) { n.Carboidrato = D("12.57"); }, 22, 4, u"0125"},
      {"sódio", [](TVektoCargaBalNutricional& n) { n.Sodio = D("380"); }, 41, 5, u"03800"},
      {"sódio longo", [](TVektoCargaBalNutricional& n) { n.Sodio = D("12345.6"); }, 41, 5, u"12345"},
      {"proteína negativa", [](TVektoCargaBalNutricional& n) { n.Proteina = D("-0.5"); }, 26, 3, u"0-5"},
      {"medidas",
       [](TVektoCargaBalNutricional& n) {
         n.UndPorcao = tpUnidades;
         n.PartInteira = 123;
         n.PartDecimal = tpPara34;
         n.MedCaseira = tpLata;
       },
       12, 6, u"212526"},
      {"título e RDC 429 não entram",
       [](TVektoCargaBalNutricional& n) {
         n.Descricao = QStringLiteral("TÍTULO");
         n.Sodio429 = 999;
       },
       1, 45, u"N00000500000000000000000000000000000000000000"},
  };
  // Code 5 makes each item write one INFNUTRI.TXT line, since a code of 0 or below writes none.
  for (const Caso& c : casos) {
    bal.Produtos().Clear();
    TVektoCargaBalNutricional& n = item(1, u"A").Nutricional();
    n.Codigo = 5;
    c.preparar(n);
    // The nutrition layout is the same for MGV5 Ver1, MGV5 and MGV6.
    for (TVektoCargaBalModelo modelo : {modToledoMGV5Ver1, modToledoMGV5, modToledoMGV6}) {
      const QStringList linhas = gerar(modelo)[QStringLiteral("INFNUTRI.TXT")];
      ASSERT_EQ(linhas.size(), 1) << c.caso;
      EXPECT_EQ(linhas[0].size(), 45) << c.caso;
      // In the last case the whole line is zero after N000005, so the description and Sodio429
      // leave no trace.
      EXPECT_EQ(linhas[0].mid(c.coluna - 1, c.largura), QString::fromUtf16(c.esperado)) << c.caso;
    }
  }
}

// The observation is cut at 100 columns and the recipe at 840; the "!" at the limit stays and the
// text after it is dropped.
TEST_F(Toledo, TextosCortadosNaLargura) {
  TVektoCargaBalItem& i = item(1, u"A");
  i.InformacaoExtra().Observacao = QString(99, u'o') + u'!';
  i.InformacaoExtra().Receita = QString(839, u'r') + QStringLiteral("!cortado");
  const QStringList linhas = gerar(modToledoMGV6)[QStringLiteral("TXINFO.TXT")];
  ASSERT_EQ(linhas.size(), 1);
  // The line starts with 000001 because a code-0 text with a 3-character or longer recipe takes
  // the product code, here 1.
  EXPECT_EQ(linhas[0], Juntar({u"000001", QString(99, u'o'), u"!", QString(839, u'r'), u"!"}));
}

TEST_F(Toledo, TecladoSemCabecalhoNoMGV5) {
  // Keys 1, 2, 1 on items 11, 12, 13 with the default keyboard, 1; the third line repeats the
  // first's key but is not merged.
  for (int tecla : {1, 2, 1}) item(tecla + 10, u"X").Teclado().Tecla = tecla;
  const QStringList linhas = gerar(modToledoMGV5)[QStringLiteral("TXTECLAS.TXT")];
  ASSERT_EQ(linhas.size(), 3);
  for (const QString& l : linhas) EXPECT_EQ(l.size(), 291);
  // 01 keyboard, 1, 01 key, then 000011 product code; MGV5 writes no header line.
  EXPECT_EQ(linhas[0].left(11), QStringLiteral("01101000011"));
  EXPECT_EQ(linhas[1].left(11), QStringLiteral("01102000012"));
  EXPECT_EQ(linhas[2].left(11), QStringLiteral("01101000011"));
}

// MGV6 puts one header per keyboard, in the order the keyboards first occur, before all keys.
TEST_F(Toledo, CabecalhosDoTecladoPrimeiroNoMGV6) {
  // Each entry gives one item's keyboard, and the items take keys 1, 2, 3 in turn. The expected
  // headers list each keyboard once, in order of first use, before all key lines.
  struct Caso {
    std::vector<int> teclados;  // one item per entry, keys 1, 2, 3...
    QStringList cabecalhos;
  } casos[] = {
      {{1, 1, 1}, {"OBS01TECLADO 1"}},
      {{1, 2, 1, 1}, {"OBS01TECLADO 1", "OBS02TECLADO 2"}},
      {{2, 1, 2}, {"OBS02TECLADO 2", "OBS01TECLADO 1"}},
      {{12, 3}, {"OBS12TECLADO 12", "OBS03TECLADO 3"}},
  };
  for (const Caso& c : casos) {
    bal.Produtos().Clear();
    int tecla = 0;
    for (int teclado : c.teclados) {
      // Products are numbered 101, 102 and so on, matching the 101 + k in the expected key line.
      TVektoCargaBalItem& i = item(100 + ++tecla, u"X");
      i.Teclado().Codigo_Teclado = teclado;
      i.Teclado().Tecla = tecla;
    }
    // An item without a key sets nothing on its keyboard and must add no line.
    item(999, u"SEM TECLA");
    const QStringList linhas = gerar(modToledoMGV6)[QStringLiteral("TXTECLAS.TXT")];
    const int n = static_cast<int>(c.cabecalhos.size());
    ASSERT_EQ(linhas.size(), n + static_cast<int>(c.teclados.size()));
    // Headers are padded with spaces to 105 columns: OBS, two-digit keyboard, then the 100-column
    // name.
    for (int k = 0; k < n; ++k) EXPECT_EQ(linhas[k], c.cabecalhos[k].leftJustified(105, u' '));
    for (int k = 0; k < static_cast<int>(c.teclados.size()); ++k) {
      // For keyboard 12, key 1 and product 101 this builds 12 1 01 000101, that is 12101000101.
      const QString esperado = QString::number(c.teclados[k]).rightJustified(2, u'0') + u'1' +
                               QString::number(k + 1).rightJustified(2, u'0') +
                               QString::number(101 + k).rightJustified(6, u'0');
      EXPECT_EQ(linhas[n + k].left(11), esperado);
      EXPECT_EQ(linhas[n + k].size(), 291);
    }
  }
}

TEST_F(Toledo, TecladoPadraoNaoEscreveTXTECLAS) {
  item(1, u"A");
  // Key 0 counts as no key, like the default keyboard of item 1, so TXTECLAS.TXT is not written.
  item(2, u"B").Teclado().Tecla = 0;
  for (TVektoCargaBalModelo modelo : {modToledoMGV5, modToledoMGV6, modToledoMGV7, modTriunfoRdc429}) {
    gerar(modelo);
    EXPECT_EQ(nomes, QStringList{kItens}) << NomeDe(modelo);
  }
}

// Every model reports the same events. The start and first product both report 0 of 3, each later
// product reports its index, and Terminado reports 3 of 3.
TEST_F(Toledo, ProgressoDeCadaModelo) {
  item(42, u"ALCATRA");
  item(1234567, u"PÃO DE AÇÚCAR");
  item(7, u"");
  // Progress text zero-pads codes to six digits but keeps 1234567 whole. An empty description
  // leaves the trailing space after the code.
  const std::vector<Evento> esperados = {
      {QStringLiteral("Iniciando a geração dos arquivos"), 0, 3},
      {QStringLiteral("Gerando produto 000042 ALCATRA"), 0, 3},
      {QStringLiteral("Gerando produto 1234567 PÃO DE AÇÚCAR"), 1, 3},
      {QStringLiteral("Gerando produto 000007 "), 2, 3},
      {QStringLiteral("Terminado"), 3, 3},
  };
  // The same three items are regenerated for each model with no reset; eventos must hold only this
  // run's events.
  for (TVektoCargaBalModelo modelo :
       {modToledo, modToledoMGV5Ver1, modToledoMGV5, modToledoMGV6, modToledoMGV7, modTriunfoRdc429}) {
    gerar(modelo);
    EXPECT_EQ(eventos, esperados) << NomeDe(modelo);
  }
}

// An exception from the progress handler ends the run before anything is saved.
TEST_F(Toledo, ErroNoProgressoNaoGravaNada) {
  ItemCompleto(bal, 1);
  ItemCompleto(bal, 2);
  // Throws when the second product is announced, after the first product has been processed.
  bal.OnProgresso = [](const QString& m, int atual, int) {
    if (m.startsWith(QStringLiteral("Gerando")) && atual == 1) throw std::runtime_error("cancelado");
  };
  QTemporaryDir pasta;
  bal.Modelo = modToledoMGV6;
  // The exception leaves GerarArquivos unhandled, so the caller sees it.
  EXPECT_THROW(bal.GerarArquivos(pasta.path()), std::runtime_error);
  // Neither the generated-file list nor the folder gets anything, so nothing is written before all
  // items are processed.
  EXPECT_TRUE(bal.ArquivosGerados().isEmpty());
  EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Toledo, BytesEmWindows1252ComCrLf) {
  item(1, u"PÃO DE AÇÚCAR");
  gerar(modToledoMGV5);
  const QByteArray conteudo = bytes[kItens];
  // 150 characters plus CR LF is 152 bytes, so each accented letter takes exactly one byte.
  ASSERT_EQ(conteudo.size(), 152);
  // Bytes 19-31 are the description's first 13 characters in Windows-1252.
  EXPECT_EQ(conteudo.mid(18, 13), QByteArray("P\xC3O DE A\xC7\xDA"
                                             "CAR"));
  EXPECT_TRUE(conteudo.endsWith("\r\n"));
}

// The same items can be generated again, for the same or another model, with the same result.
TEST_F(Toledo, GerarDeNovoDaOMesmoResultado) {
  // Three full items give every side file several lines to merge and order.
  for (int k = 1; k <= 3; ++k) ItemCompleto(bal, k);
  gerar(modToledoMGV6);
  // Copies the MGV6 bytes, since the next gerar calls replace bytes.
  const auto primeira = bytes;
  gerar(modToledoMGV5);
  gerar(modToledoMGV6);
  // The first run writes normalised text codes back into the items (see CodigoDoTextoPorModelo),
  // and the MGV5 run comes in between. Equal bytes show that neither changes a later MGV6 result.
  EXPECT_EQ(bytes, primeira);
}

}  // namespace
