/*
 * Checks the Urano URF32 load. It writes a products file and a nutrition file for every item, plus
 * a recipe file and two link files that pair a product code with a nutrition or recipe number.
 * Records are fixed width: numbers are right-aligned in spaces in products and links and
 * zero-padded in nutrition, and each file cuts the code to its own width. Cases read whole files
 * through Gerar or single kinds of record through Registros.
 */
#include <gtest/gtest.h>

#include "tests/cargabal/UranoApoio.h"

using namespace cargabal;
using namespace cargabal::teste;

namespace {

const QString kProdutos = QStringLiteral("PRODUTOS.TXT");
const QString kNutricionais = QStringLiteral("INFORMACOESNUTRICIONAIS.TXT");
const QString kReceitas = QStringLiteral("RECEITAS.TXT");
const QString kProdutosNutricionais = QStringLiteral("PRODUTOSINFORMACOESNUTRICIONAIS.TXT");
const QString kProdutosReceitas = QStringLiteral("PRODUTOSRECEITAS.TXT");

TEST(UranoURF32, ExemploAlcatraSemNutricionalNemReceita) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoURF32;
  Alcatra(bal);
  const auto arquivos = Gerar(bal);
  // Only the two files that every item fills.
  ASSERT_EQ(bal.ArquivosGerados().size(), 2);
  // The code takes 6 columns, then come '*' and the sale-kind digit and the description in 20. The
  // price takes 9 from index 28, then the validity in 5 with its unit, 43 characters in all.
  EXPECT_EQ(arquivos.at(kProdutos),
            QStringList{QStringLiteral("    42*0ALCATRA                 39,90    5D")});
  // An item without nutrition still gets a nutrition record: its 5-digit code and 52 zeros.
  EXPECT_EQ(arquivos.at(kNutricionais), QStringList{QStringLiteral("   42") + QString(52, u'0')});
}

TEST(UranoURF32, NutricionalComLigacao) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoURF32;
  TVektoCargaBalNutricional& n = Alcatra(bal).Nutricional();
  n.Codigo = 777;  // not used: the product's code numbers the table
  n.Qtd = 100;
  n.ValorEnergetico = 250;
  n.Carboidrato = Valor("12.34");
  n.Proteina = Valor("4.56");
  n.GorduraTotal = Valor("7.89");
  n.GorduraSaturada = Valor("1.05");
  n.Fibra = Valor("2.2");
  n.Sodio = Valor("123.456");
  const auto arquivos = Gerar(bal);
  // The code takes 5 columns, Qtd 6, energy 5, six nutrients 6 each and sodium 5, 57 in all.
  // Nutrients are kept in truncated tenths, 7.89 giving 000078, and sodium in hundredths, 123.456
  // giving 12345.
  EXPECT_EQ(arquivos.at(kNutricionais), QStringList{QStringLiteral("   42"
                                                                   "000100"
                                                                   "00250"
                                                                   "000123"
                                                                   "000045"
                                                                   "000078"
                                                                   "000010"
                                                                   "000000"
                                                                   "000022"
                                                                   "12345")});
  // The product code in 6 columns and, as the nutrition number, the same code in 5.
  EXPECT_EQ(arquivos.at(kProdutosNutricionais), QStringList{QStringLiteral("    42   42")});
}

TEST(UranoURF32, ReceitaELigacao) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoURF32;
  TVektoCargaBalItem& item = Alcatra(bal);
  item.InformacaoExtra().Codigo = 9;  // not used either
  item.InformacaoExtra().Receita = QStringLiteral("Carne bovina.");
  const auto arquivos = Gerar(bal);
  // The 4-digit recipe number, a blank and the text padded to 254 characters, 259 in all.
  EXPECT_EQ(arquivos.at(kReceitas), QStringList{QStringLiteral("0042 Carne bovina.") + Brancos(254 - 13)});
  EXPECT_EQ(arquivos.at(kProdutosReceitas), QStringList{QStringLiteral("    42   42")});
  // Save order: products, texts, nutrition, then the links.
  QStringList nomes;
  for (const QString& caminho : bal.ArquivosGerados()) nomes.append(QFileInfo(caminho).fileName());
  EXPECT_EQ(nomes, (QStringList{kProdutos, kReceitas, kNutricionais, kProdutosReceitas}));
}

// A two-character recipe gives neither a recipe record nor a link record, while a three-character
// one does; the second item also has code 42.
TEST(UranoURF32, ReceitaCurtaNaoGeraLinha) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoURF32;
  Alcatra(bal).InformacaoExtra().Receita = QStringLiteral("Ok");
  EXPECT_TRUE(Registros(bal, TipoArquivo::Receitas).isEmpty());
  EXPECT_TRUE(Registros(bal, TipoArquivo::ProdutosReceitas).isEmpty());
  Alcatra(bal).InformacaoExtra().Receita = QStringLiteral("Sal");
  EXPECT_EQ(Registros(bal, TipoArquivo::Receitas).size(), 1);
}

TEST(UranoURF32, ReceitaRepetidaUmaLinhaEUmaLigacao) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoURF32;
  const char* receitas[] = {"Farinha e sal.", "Farinha e sal.", "FARINHA E SAL."};
  int codigo = 12345;
  for (const char* receita : receitas) {
    TVektoCargaBalItem& item = Alcatra(bal);
    item.Codigo = codigo++;
    item.InformacaoExtra().Receita = QString::fromLatin1(receita);
  }
  // The four-digit recipe number makes the three lines equal without regard to case.
  EXPECT_EQ(Registros(bal, TipoArquivo::Receitas),
            QStringList{QStringLiteral("1234 Farinha e sal.") + Brancos(254 - 14)});
  // Only one link is written, holding the first product code 12345 in both its 6-column and its
  // 5-column field.
  EXPECT_EQ(Registros(bal, TipoArquivo::ProdutosReceitas), QStringList{QStringLiteral(" 1234512345")});
}

TEST(UranoURF32, CodigoCortadoEmCadaArquivo) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoURF32;
  TVektoCargaBalItem& item = Alcatra(bal);
  item.Codigo = 1234567;
  item.Nutricional().Qtd = 1;
  item.InformacaoExtra().Receita = QStringLiteral("Sal");
  // Each file keeps the leading digits its width allows: 6 in products and on the product side of
  // the links, 5 in nutrition and on the other side of the links, 4 in recipes.
  EXPECT_TRUE(Registros(bal, TipoArquivo::Produtos).value(0).startsWith(QStringLiteral("123456*")));
  EXPECT_TRUE(Registros(bal, TipoArquivo::Nutricionais).value(0).startsWith(QStringLiteral("12345000001")));
  EXPECT_TRUE(Registros(bal, TipoArquivo::Receitas).value(0).startsWith(QStringLiteral("1234 Sal")));
  EXPECT_EQ(Registros(bal, TipoArquivo::ProdutosNutricionais), QStringList{QStringLiteral("12345612345")});
  EXPECT_EQ(Registros(bal, TipoArquivo::ProdutosReceitas), QStringList{QStringLiteral("12345612345")});
}

// The 9-character field groups thousands with commas and puts a comma before the cents. Halves
// round away from zero, 12.345 to 12,35 and -12.345 to -12,35. Values wider than the field lose
// their trailing characters, 123456.78 giving 123,456,7, while the line stays 43 characters.
TEST(UranoURF32, PrecoAgrupadoArredondadoLongeDoZero) {
  struct Caso {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"39.9", "    39,90"},      {"1234.5", " 1,234,50"},     {"0", "     0,00"},
      {"12.345", "    12,35"},    {"12.3449", "    12,34"},    {"999.995", " 1,000,00"},
      {"0.005", "     0,01"},     {"-39.9", "   -39,90"},      {"-12.345", "   -12,35"},
      {"123456.78", "123,456,7"}, {"1234567.89", "1,234,567"}, {"999999.99", "999,999,9"},
      {"100", "   100,00"},       {"100000", "100,000,0"},
  };
  for (const Caso& c : casos) {
    TVektoCargaBal bal;
    bal.Modelo = modUranoURF32;
    Alcatra(bal).ValorVenda = Valor(c.valor);
    const QString linha = Registros(bal).value(0);
    EXPECT_EQ(linha.mid(28, 9), QString::fromLatin1(c.esperado)) << c.valor;
    EXPECT_EQ(linha.size(), 43) << c.valor;
  }
}

// Column 8 holds 0 for tpvPeso and 6 for tpvUnidade. The validity ends in D for days or M for
// months, and 32767 still fits its five digits.
TEST(UranoURF32, TipoDeVendaEValidade) {
  struct Caso {
    TVektoCargaBalTipoVenda tipo;
    TVektoCargaBalTipoValidade tipoValidade;
    int validade;
    const char* inicio;  // columns 7 and 8
    const char* fim;     // columns 38 to 43
  } casos[] = {
      {tpvPeso, tpvDias, 5, "*0", "    5D"},
      {tpvUnidade, tpvMeses, 12, "*6", "   12M"},
      {tpvPeso, tpvDias, 32767, "*0", "32767D"},
  };
  for (const Caso& c : casos) {
    TVektoCargaBal bal;
    bal.Modelo = modUranoURF32;
    TVektoCargaBalItem& item = Alcatra(bal, c.tipo);
    item.TipoValidade = c.tipoValidade;
    item.Validade = static_cast<int16_t>(c.validade);
    const QString linha = Registros(bal).value(0);
    EXPECT_EQ(linha.mid(6, 2), QString::fromLatin1(c.inicio)) << c.validade;
    EXPECT_EQ(linha.mid(37), QString::fromLatin1(c.fim)) << c.validade;
  }
}

}  // namespace
