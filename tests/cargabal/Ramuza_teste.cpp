/*
 * Tests the Ramuza layout: one 192-character fixed-width line per item. A line holds a four-digit
 * sequence taken from the item's position in the list, code, price, sale type, validity, tare and
 * label fields. Eight nutritional groups of ten characters follow, then forty zeros. It ends with
 * a 24-character description between "##" and "####". Numeric values that are too wide keep their
 * leftmost digits. Each call to Alcatra adds one item, and so one line.
 */
#include <gtest/gtest.h>

#include "tests/cargabal/UranoApoio.h"

using namespace cargabal;
using namespace cargabal::teste;

namespace {

const QString kArquivo = QStringLiteral("RAMUZA_ORIGINAL.TXT");

TEST(Ramuza, LinhaCompleta) {
  TVektoCargaBal bal;
  bal.Modelo = modRamuza;
  TVektoCargaBalItem& item = Alcatra(bal);
  item.Tara().Valor = Valor("0.015");
  item.ModeloEtiqueta = 3;
  TVektoCargaBalNutricional& n = item.Nutricional();
  n.Qtd = 100;
  n.ValorEnergetico = 250;
  n.Carboidrato = Valor("4.56");
  n.Proteina = Valor("2.5");
  n.GorduraTotal = Valor("1.2");
  n.GorduraSaturada = Valor("0.35");
  n.Fibra = Valor("0.8");
  n.Sodio = Valor("0.05");
  // Columns 1-4 hold the sequence, 13-18 the price in cents, 19 the sale type and 20-22 the
  // validity. Columns 36-40 hold the tare at four decimals: 0.015 becomes 00150. Columns 41-42
  // hold the label. Each group holds a two-digit number, the portion in five digits and a value in
  // three. Carbohydrate 4.56 gives "456", and sodium 0.05 gives "005". Groups 6 and 7 show that
  // unset values stay zero.
  const QString esperado = QStringLiteral(
                               "0001A0"
                               "000042"
                               "003990"
                               "0"
                               "005"
                               "0000000000000"
                               "00150"
                               "03"
                               "0100100250"
                               "0200100456"
                               "0300100250"
                               "0400100120"
                               "0500100035"
                               "0600100000"
                               "0700100080"
                               "0800100005") +
                           QString(40, u'0') + QStringLiteral("##ALCATRA") + Brancos(17) +
                           QStringLiteral("####");
  const QStringList linhas = GerarLinhas(bal, kArquivo);
  ASSERT_EQ(linhas, QStringList{esperado});
  EXPECT_EQ(linhas[0].size(), 192);
}

TEST(Ramuza, SequenciaPelaPosicaoNaLista) {
  TVektoCargaBal bal;
  bal.Modelo = modRamuza;
  for (int k = 0; k < 10000; ++k) Alcatra(bal, k == 1 ? tpvUnidade : tpvPeso);
  const QStringList linhas = GerarLinhas(bal, kArquivo);
  ASSERT_EQ(linhas.size(), 10000);
  EXPECT_EQ(linhas[0].left(12), QStringLiteral("0001A0000042"));
  EXPECT_EQ(linhas[1].left(12), QStringLiteral("0002A0000042"));
  EXPECT_EQ(linhas[2].left(12), QStringLiteral("0003A0000042"));
  EXPECT_EQ(linhas[9998].left(4), QStringLiteral("9999"));
  // The sequence field has four columns, so the item at position 10000 keeps only "1000" rather
  // than wrapping to 0000.
  EXPECT_EQ(linhas[9999].left(4), QStringLiteral("1000"));  // the leftmost four digits of 10000
  EXPECT_EQ(linhas[0].mid(18, 1), QStringLiteral("0"));
  EXPECT_EQ(linhas[1].mid(18, 1), QStringLiteral("1"));
}

// Each case sets one property and reads the columns of its field (1-based, as in the layout).
TEST(Ramuza, CamposNumericos) {
  using Ajuste = void (*)(TVektoCargaBalItem&);
  // Truncation follows the same rule everywhere: a price of 12.999 is 1299 cents, and 12345.67 is
  // cut to "123456". Energy 1250 and carbohydrate 45.6 (4560) both keep their leftmost three
  // digits, "125" and "456". A tare of 10 is 100000 at four decimals, cut to "10000".
  struct Caso {
    const char* caso;
    Ajuste ajustar;
    int coluna, largura;
    const char* esperado;
  } casos[] = {
      {"preço 7.5", [](TVektoCargaBalItem& i) { i.ValorVenda = Valor("7.5"); }, 13, 6, "000750"},
      {"preço 12.999", [](TVektoCargaBalItem& i) { i.ValorVenda = Valor("12.999"); }, 13, 6, "001299"},
      {"preço 12345.67", [](TVektoCargaBalItem& i) { i.ValorVenda = Valor("12345.67"); }, 13, 6, "123456"},
      {"validade 1234", [](TVektoCargaBalItem& i) { i.Validade = 1234; }, 20, 3, "123"},
      {"validade -5", [](TVektoCargaBalItem& i) { i.Validade = -5; }, 20, 3, "0-5"},
      {"tara 0", [](TVektoCargaBalItem&) {}, 36, 5, "00000"},
      {"tara 0.015", [](TVektoCargaBalItem& i) { i.Tara().Valor = Valor("0.015"); }, 36, 5, "00150"},
      {"tara 0.5", [](TVektoCargaBalItem& i) { i.Tara().Valor = Valor("0.5"); }, 36, 5, "05000"},
      {"tara 1.5", [](TVektoCargaBalItem& i) { i.Tara().Valor = Valor("1.5"); }, 36, 5, "15000"},
      {"tara 10", [](TVektoCargaBalItem& i) { i.Tara().Valor = Valor("10"); }, 36, 5, "10000"},
      {"etiqueta 123", [](TVektoCargaBalItem& i) { i.ModeloEtiqueta = 123; }, 41, 2, "12"},
      {"energia 250", [](TVektoCargaBalItem& i) { i.Nutricional().ValorEnergetico = 250; }, 50, 3, "250"},
      {"energia 1250", [](TVektoCargaBalItem& i) { i.Nutricional().ValorEnergetico = 1250; }, 50, 3, "125"},
      {"carboidrato 4.56", [](TVektoCargaBalItem& i) { i.Nutricional().Carboidrato = Valor("4.56"); }, 60, 3,
       "456"},
      {"carboidrato 45.6", [](TVektoCargaBalItem& i) { i.Nutricional().Carboidrato = Valor("45.6"); }, 60, 3,
       "456"},
      {"sódio 12.5", [](TVektoCargaBalItem& i) { i.Nutricional().Sodio = Valor("12.5"); }, 120, 3, "125"},
      {"porção 123456 em todos os grupos", [](TVektoCargaBalItem& i) { i.Nutricional().Qtd = 123456; }, 115,
       5, "12345"},
  };
  for (const Caso& c : casos) {
    TVektoCargaBal bal;
    bal.Modelo = modRamuza;
    c.ajustar(Alcatra(bal));
    const QString linha = Registros(bal).value(0);
    ASSERT_EQ(linha.size(), 192) << c.caso;
    EXPECT_EQ(linha.mid(c.coluna - 1, c.largura), QString::fromLatin1(c.esperado)) << c.caso;
  }
}

TEST(Ramuza, GruposNutricionaisSemprePresentes) {
  TVektoCargaBal bal;
  bal.Modelo = modRamuza;
  Alcatra(bal).Nutricional().Qtd = 50;
  // Offset 42 is column 43, where the first group begins. The 120 characters cover the eight
  // groups and the forty zeros after them.
  const QString grupos = Registros(bal).value(0).mid(42, 120);
  for (int g = 0; g < 8; ++g)
    EXPECT_EQ(grupos.mid(qsizetype{g} * 10, 10),
              QString::number(g + 1).rightJustified(2, u'0') + QStringLiteral("00050000"))
        << "grupo " << g + 1;
  EXPECT_EQ(grupos.mid(80), QString(40, u'0'));
}

TEST(Ramuza, DescricaoVaziaOuLonga) {
  TVektoCargaBal bal;
  bal.Modelo = modRamuza;
  // Each call adds its own item: the first is left with an empty description, and the second gets
  // the long one.
  Alcatra(bal).Descricao.clear();
  Alcatra(bal).Descricao = QStringLiteral("CONTRAFILÉ BOVINO RESFRIADO EM BIFES");
  const QStringList linhas = Registros(bal);
  // An empty description is padded to all 24 blanks, so the line keeps its width.
  EXPECT_EQ(linhas[0].mid(162), QStringLiteral("##") + Brancos(24) + QStringLiteral("####"));
  // The long description is cut at 24 characters: "CONTRAFILÉ BOVINO RESFRI".
  EXPECT_EQ(linhas[1].mid(162), QStringLiteral("##CONTRAFILÉ BOVINO RESFRI####"));
}

}  // namespace
