// The dataset's column store: every kind goes in and comes out in the dataset's canonical form,
// NULL stays apart from an empty text or a zero, and a row read whole goes back unchanged.

#include <gtest/gtest.h>

#include "data/ColunasDoConjunto.h"
#include "data/ErroBanco.h"

namespace {

TFieldDefs Campos() {
  return {
      {QStringLiteral("COD"), TFieldType::ftInteger, 0, true},
      {QStringLiteral("NOME"), TFieldType::ftString, 40, false},
      {QStringLiteral("PRECO"), TFieldType::ftFMTBcd, 2, false},
      {QStringLiteral("MARCA"), TFieldType::ftFixedChar, 1, false},
      {QStringLiteral("DATA"), TFieldType::ftDate, 0, false},
  };
}

}  // namespace

TEST(ColunasDoConjunto, CadaTipoVoltaNaFormaCanonicaENuloFicaAParte) {
  ColunasDoConjunto tabela;
  tabela.Definir(Campos());
  const std::vector<QVariant> cheia = {QVariant(-7), QVariant(QStringLiteral("PÃO D'ÁGUA")),
                                       QVariant(QStringLiteral("12.3")), QVariant(QStringLiteral("T")),
                                       QVariant(QDate(2026, 2, 28))};
  const std::vector<QVariant> vazia = {QVariant(0), QVariant(QStringLiteral("")),
                                       QVariant(QStringLiteral("0")), QVariant(QStringLiteral(" ")),
                                       QVariant(QDate(2000, 1, 1))};
  tabela.DefinirLinha(tabela.AcrescentarLinha(), cheia);
  tabela.DefinirLinha(tabela.AcrescentarLinha(), vazia);
  const size_t nula = tabela.AcrescentarLinha();
  ASSERT_EQ(tabela.Linhas(), 3u);

  const std::vector<QVariant> esperada = {QVariant(-7), QVariant(QStringLiteral("PÃO D'ÁGUA")),
                                          QVariant(QStringLiteral("12.30")), QVariant(QStringLiteral("T")),
                                          QVariant(QDate(2026, 2, 28))};
  EXPECT_EQ(tabela.Linha(0), esperada);
  EXPECT_EQ(tabela.Decimal(0, 2), cargabal::Dinheiro::deDezMilesimos(123000));
  EXPECT_EQ(tabela.Valor(1, 2).toString(), QStringLiteral("0.00"));
  for (size_t campo = 0; campo < 5; ++campo) {
    EXPECT_FALSE(tabela.Nulo(1, campo)) << campo;
    EXPECT_TRUE(tabela.Nulo(nula, campo)) << campo;
    EXPECT_FALSE(tabela.Valor(nula, campo).isValid()) << campo;
  }
  ASSERT_NE(tabela.Texto(1, 1), nullptr);
  EXPECT_TRUE(tabela.Texto(1, 1)->isEmpty());
  EXPECT_EQ(tabela.Texto(nula, 1), nullptr);
  EXPECT_EQ(tabela.Texto(0, 0), nullptr);  // not a text field
  EXPECT_FALSE(tabela.Decimal(nula, 2).has_value());
  EXPECT_FALSE(tabela.Decimal(0, 0).has_value());  // not a decimal field

  // A row read whole and written back is the same row; a value set to NULL reads as NULL.
  tabela.DefinirLinha(1, tabela.Linha(0));
  EXPECT_EQ(tabela.Linha(1), esperada);
  tabela.Definir(1, 1, QVariant());
  EXPECT_TRUE(tabela.Nulo(1, 1));
  tabela.DefinirDecimal(nula, 2, cargabal::Dinheiro::deDezMilesimos(-155));
  EXPECT_EQ(tabela.Valor(nula, 2).toString(), QStringLiteral("-0.0155"));

  tabela.Limpar();
  EXPECT_EQ(tabela.Linhas(), 0u);
  tabela.DefinirLinha(tabela.AcrescentarLinha(), cheia);
  EXPECT_EQ(tabela.Linha(0), esperada);  // the kinds outlive the rows
}

TEST(ColunasDoConjunto, DecimalQueNaoENumeroERecusado) {
  ColunasDoConjunto tabela;
  tabela.Definir(Campos());
  const size_t linha = tabela.AcrescentarLinha();
  EXPECT_THROW(tabela.Definir(linha, 2, QVariant(QStringLiteral("12,30"))), ErroBanco);
  EXPECT_TRUE(tabela.Nulo(linha, 2));
}
