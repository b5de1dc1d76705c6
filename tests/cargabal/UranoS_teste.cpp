/*
 * Checks the Urano S records. The product record is 90 characters: a two-character start, an
 * 83-character body, then a lower-case checksum of the body and a closing \x03. The nutrition and
 * recipe records match the Urano ones, with a point in the price. The helpers below rebuild
 * ALCATRA's fields column by column so the tests can compare whole lines.
 */
#include <gtest/gtest.h>

#include "tests/cargabal/UranoApoio.h"

using namespace cargabal;
using namespace cargabal::teste;

namespace {

const QString kProdutos = QStringLiteral("PRODUTOS.TXT");
const QString kReceita = QStringLiteral("Carne bovina resfriada.");

// The body of the ALCATRA product record: columns 3 to 85.
QString CorpoAlcatra() {
  // 7 + 7 + 23 + 9 + 4 + 5 + 28 = 83 characters. The U after the 6-digit code comes from
  // tpvUnidade; tpvPeso gives P instead.
  return Q(u"000042U") + QStringLiteral("ALCATRA") + Brancos(23) +
         Q(u"000039.90"
           u"0005"
           u"D0000") +
         Brancos(28);
}

// Columns 3 to 42 of its nutrition and recipe records, those of the Urano load with the point.
QString IdentificacaoAlcatra() {
  // 40 characters. The code shrinks to 5 digits and the description to 20, against 6 and 30 in the
  // product record.
  return Q(u"00042U") + QStringLiteral("ALCATRA") + Brancos(13) +
         Q(u"000039.90"
           u"0005D");
}

TEST(UranoS, ExemploDoProdutoAlcatra) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoS;
  Alcatra(bal, tpvUnidade);
  const QStringList linhas = GerarLinhas(bal, kProdutos);
  // The checksum sums the body only, in lower case.
  ASSERT_EQ(linhas, QStringList{Q(u"\x10\x02") + CorpoAlcatra() + Q(u"0d5f\x03")});
  EXPECT_EQ(linhas[0].size(), 90);
}

TEST(UranoS, NutricionalEReceitaSaoOsDoUranoComPonto) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoS;
  TVektoCargaBalItem& item = Alcatra(bal, tpvUnidade);
  item.Nutricional().Qtd = 1;
  item.InformacaoExtra().Receita = kReceita;
  const QStringList esperado = {
      Q(u"\x10\x02") + CorpoAlcatra() + Q(u"0d5f\x03"),
      Q(u"\v\x02") + IdentificacaoAlcatra() + Brancos(209) + Q(u"21DC\x03"),
      Q(u"\f\x02") + IdentificacaoAlcatra() + kReceita + Brancos(615 - 23) + Q(u"5A44\x03"),
  };
  EXPECT_EQ(GerarLinhas(bal, kProdutos), esperado);
}

TEST(UranoS, ReceitaSemNutricionalTemOs209Brancos) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoS;
  Alcatra(bal).InformacaoExtra().Receita = QStringLiteral("X");
  const QStringList linhas = Registros(bal);
  ASSERT_EQ(linhas.size(), 2);
  EXPECT_EQ(linhas[1].size(), 871);
  // Index 251 is 2 + 40 + 209, so without nutrition the recipe text starts after 209 blanks and
  // the record reaches 871.
  EXPECT_EQ(linhas[1].mid(251, 2), QStringLiteral("X "));
  EXPECT_TRUE(
      linhas[1].startsWith(Q(u"\f\x02"
                             u"00042P")));
}

TEST(UranoS, SomaDoProdutoSoDoCorpo) {
  struct Caso {
    const char* descricao;
    const char* soma;
  } casos[] = {
      {"ALCATRA", "0d5f"}, {"CAFÉ €", "2de6"},  // 0x20AC for the euro sign; DLE and STX are not summed
  };
  for (const Caso& c : casos) {
    TVektoCargaBal bal;
    bal.Modelo = modUranoS;
    Alcatra(bal, tpvUnidade).Descricao = QString::fromUtf8(c.descricao);
    const QString linha = Registros(bal).value(0);
    // Index 85 is just past the body, so the four checksum characters and \x03 close the record.
    EXPECT_EQ(linha.mid(85), QString::fromLatin1(c.soma) + u'\x03') << c.descricao;
  }
}

TEST(UranoS, PrecoComPontoEmTodosOsRegistros) {
  struct Caso {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"39.9", "000039.90"},         {"12.345", "000012.34"}, {"12.355", "000012.36"},
      {"1234567.891", "1234567.89"}, {"-1.5", "-000001.50"},
  };
  for (const Caso& c : casos) {
    TVektoCargaBal bal;
    bal.Modelo = modUranoS;
    TVektoCargaBalItem& item = Alcatra(bal);
    item.ValorVenda = Valor(c.valor);
    item.Nutricional().Qtd = 1;
    item.InformacaoExtra().Receita = kReceita;
    const QString preco = QString::fromLatin1(c.esperado);
    const QStringList linhas = Registros(bal);
    ASSERT_EQ(linhas.size(), 3);
    // The price starts at index 39 of the product record and at index 28 of the other two. A
    // ten-character price lengthens the product record to 91 instead of being cut.
    EXPECT_EQ(linhas[0].mid(39, preco.size()), preco) << c.valor;
    EXPECT_EQ(linhas[0].size(), 81 + preco.size()) << c.valor;
    EXPECT_EQ(linhas[1].mid(28, preco.size()), preco) << c.valor;
    EXPECT_EQ(linhas[2].mid(28, preco.size()), preco) << c.valor;
  }
}

TEST(UranoS, CodigoEDescricaoCortados) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoS;
  TVektoCargaBalItem& item = Alcatra(bal);
  item.Codigo = 1234567;
  item.Descricao = QStringLiteral("CONTRAFILE BOVINO RESFRIADO EM BIFES");
  item.Nutricional().Qtd = 1;
  const QStringList linhas = Registros(bal);
  ASSERT_EQ(linhas.size(), 2);
  // The code is cut to 6 digits and the description to 30 in the product record, and to 5 and 20
  // in the nutrition record.
  EXPECT_EQ(linhas[0].mid(2, 37), Q(u"123456P"
                                    u"CONTRAFILE BOVINO RESFRIADO EM"));
  EXPECT_EQ(linhas[1].mid(2, 26), Q(u"12345P"
                                    u"CONTRAFILE BOVINO RE"));
}

}  // namespace
