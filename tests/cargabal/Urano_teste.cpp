/*
 * Checks the Urano product file. Each item yields a product record, then a nutrition record when
 * its nutrition quantity is non-zero, then a recipe record when its recipe is not empty. Each
 * record is framed by a leading control character, STX, a checksum and ETX. Every test builds a
 * load with the Alcatra helper, sets modUrano and inspects the generated lines or the bytes
 * written.
 */
#include <gtest/gtest.h>

#include "cargabal/formats/UranoRegistros.h"
#include "tests/cargabal/UranoApoio.h"

using namespace cargabal;
using namespace cargabal::teste;

namespace {

const QString kProdutos = QStringLiteral("PRODUTOS.TXT");
// 23 characters long, which is why the cases below add 615 - 23 blanks to fill the recipe field.
const QString kReceita = QStringLiteral("Carne bovina resfriada.");

// Columns 3 to 42 of every record of the ALCATRA item.
QString IdentificacaoAlcatra() {
  return Q(u"00042P") + QStringLiteral("ALCATRA") + Brancos(13) +
         Q(u"000039,90"
           u"0005D");
}

TEST(Urano, ExemploDoProdutoAlcatra) {
  TVektoCargaBal bal;
  bal.Modelo = modUrano;
  Alcatra(bal);
  const QStringList linhas = GerarLinhas(bal, kProdutos);
  // Line feed, STX, the 40 identification columns, four checksum digits and ETX give the 47
  // characters checked below.
  const QString esperado = Q(u"\n\x02") + IdentificacaoAlcatra() + Q(u"07B4\x03");
  ASSERT_EQ(linhas, QStringList{esperado});
  EXPECT_EQ(linhas[0].size(), 47);
}

TEST(Urano, RegistrosNutricionalEReceitaDoItem) {
  struct Caso {
    int qtd;
    const char* receita;
    QStringList esperado;
  };
  const QString produto = Q(u"\n\x02") + IdentificacaoAlcatra() + Q(u"07B4\x03");
  // Line feed marks the product record, vertical tab the nutrition record and form feed the recipe
  // record. This one is 2 + 40 + 209 + 4 + 1 = 256 characters.
  const QString nutricional = Q(u"\v\x02") + IdentificacaoAlcatra() + Brancos(209) + Q(u"21D5\x03");
  const Caso casos[] = {
      {0, "", {produto}},
      {1, "", {produto, nutricional}},
      // Without nutrition facts the recipe starts at column 252, after the 209 blanks.
      {0,
       "Carne bovina resfriada.",
       {produto, Q(u"\f\x02") + IdentificacaoAlcatra() + Brancos(209) + kReceita + Brancos(615 - 23) +
                     Q(u"745D\x03")}},
      // With them it starts at column 43.
      {1,
       "Carne bovina resfriada.",
       {produto, nutricional,
        Q(u"\f\x02") + IdentificacaoAlcatra() + kReceita + Brancos(615 - 23) + Q(u"5A3D\x03")}},
  };
  for (const Caso& c : casos) {
    TVektoCargaBal bal;
    bal.Modelo = modUrano;
    TVektoCargaBalItem& item = Alcatra(bal);
    item.Nutricional().Qtd = c.qtd;
    item.InformacaoExtra().Receita = QString::fromUtf8(c.receita);
    EXPECT_EQ(GerarLinhas(bal, kProdutos), c.esperado)
        << "Qtd " << c.qtd << ", receita \"" << c.receita << '"';
  }
}

TEST(Urano, ReceitaDeUmCaractereECortadaEm615) {
  TVektoCargaBal bal;
  bal.Modelo = modUrano;
  Alcatra(bal).InformacaoExtra().Receita = QStringLiteral("X");
  // The first item has no nutrition, so it gives a product and a recipe record. This one gives
  // product, nutrition and recipe, five lines in all, and its 700-character recipe is cut to 615.
  TVektoCargaBalItem& longa = Alcatra(bal);
  longa.Nutricional().Qtd = 1;
  longa.InformacaoExtra().Receita = QString(600, u'A') + QString(100, u'B');
  const QStringList linhas = GerarLinhas(bal, kProdutos);
  ASSERT_EQ(linhas.size(), 5);
  // 2 + 40 + 209 + 615 + 4 + 1 = 871, and the one-character recipe starts at index 251.
  EXPECT_EQ(linhas[1].size(), 871);
  EXPECT_EQ(linhas[1].mid(251, 2), QStringLiteral("X "));
  EXPECT_EQ(linhas[4].size(), 662);
  EXPECT_EQ(linhas[4].mid(42, 615), QString(600, u'A') + QString(15, u'B'));
}

TEST(Urano, PrecoArredondadoMeioParComVirgula) {
  struct Caso {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"12.345", "000012,34"},      {"12.355", "000012,36"},     {"12.3451", "000012,35"},
      {"39.9", "000039,90"},        {"0", "000000,00"},          {"0.005", "000000,00"},
      {"0.015", "000000,02"},       {"999999.994", "999999,99"}, {"999999.995", "1000000,00"},
      {"1234567.89", "1234567,89"}, {"-12.345", "-000012,34"},   {"-0.004", "000000,00"},
  };
  // The cases show ties going to the even cent (12.345 down, 12.355 up) and at least six integer
  // digits. They also show a wider field past 999999,99 and no sign when a negative value rounds
  // to zero.
  for (const Caso& c : casos) {
    const QString preco = QString::fromLatin1(c.esperado);
    EXPECT_EQ(PrecoUrano(Valor(c.valor), u','), preco) << c.valor;
    TVektoCargaBal bal;
    bal.Modelo = modUrano;
    Alcatra(bal).ValorVenda = Valor(c.valor);
    const QString linha = Registros(bal).value(0);
    // A longer price moves the later columns right.
    EXPECT_EQ(linha.mid(28, preco.size()), preco) << c.valor;
    EXPECT_EQ(linha.size(), 38 + preco.size()) << c.valor;
  }
}

TEST(Urano, SomaDeVerificacao) {
  struct Caso {
    const char* descricao;
    const char* soma;  // followed by ETX
  } casos[] = {
      {"ALCATRA", "07B4"},  // letters in upper case
      {"CAFÉ €", "283B"},   // the euro sign adds its code 0x20AC, not its byte 0x80
      {"中中中中中中中中中中中中中中中中中中中中", "61FA0"},  // above FFFF: five digits
  };
  for (const Caso& c : casos) {
    TVektoCargaBal bal;
    bal.Modelo = modUrano;
    Alcatra(bal).Descricao = QString::fromUtf8(c.descricao);
    const QString linha = Registros(bal).value(0);
    const QString soma = QString::fromLatin1(c.soma);
    // The checksum starts at index 42, right after the identification. Twenty CJK characters fill
    // the description exactly, so only the checksum width changes the line size.
    EXPECT_EQ(linha.mid(42), soma + u'\x03') << c.descricao;
    EXPECT_EQ(linha.size(), 43 + soma.size()) << c.descricao;
  }
}

TEST(Urano, EuroGravadoComoByteDoWindows1252) {
  TVektoCargaBal bal;
  bal.Modelo = modUrano;
  Alcatra(bal).Descricao = QStringLiteral("CAFÉ €");
  QTemporaryDir pasta;
  bal.GerarArquivos(pasta.path());
  const QByteArray bytes = LerArquivo(bal.ArquivosGerados().value(0));
  // 47 characters, one byte each, plus CR LF. The description starts at byte 8, after line feed,
  // STX, five code digits and the type letter.
  ASSERT_EQ(bytes.size(), 49);
  EXPECT_EQ(bytes.mid(8, 6), QByteArray("CAF\xC9 \x80"));
  EXPECT_EQ(bytes.right(7), QByteArray("283B\x03\r\n"));
}

TEST(Urano, CamposCortadosPelaEsquerda) {
  TVektoCargaBal bal;
  bal.Modelo = modUrano;
  TVektoCargaBalItem& item = Alcatra(bal, tpvUnidade);
  item.Codigo = 123456;
  item.Descricao = QStringLiteral("CONTRAFILE BOVINO RESFRIADO");
  item.Validade = 12345;
  const QString linha = Registros(bal).value(0);
  ASSERT_EQ(linha.size(), 47);
  // Each field keeps its leftmost characters: code 123456 becomes 12345, validity 12345 becomes
  // 1234, and the description keeps its first 20. tpvUnidade writes U where tpvPeso writes P.
  EXPECT_EQ(linha.mid(2, 40), Q(u"12345U"
                                u"CONTRAFILE BOVINO RE"
                                u"000039,90"
                                u"1234D"));
}

TEST(Urano, ItemRepetidoRepeteSeusRegistros) {
  TVektoCargaBal bal;
  bal.Modelo = modUrano;
  for (int k = 0; k < 2; ++k) {
    TVektoCargaBalItem& item = Alcatra(bal);
    item.Nutricional().Qtd = 1;
    item.InformacaoExtra().Receita = kReceita;
  }
  const QStringList linhas = GerarLinhas(bal, kProdutos);
  ASSERT_EQ(linhas.size(), 6);
  // Repeated items are not merged: each one yields its own product, nutrition and recipe records.
  EXPECT_EQ(linhas.mid(3), linhas.mid(0, 3));
}

}  // namespace
