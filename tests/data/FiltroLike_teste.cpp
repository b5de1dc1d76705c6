/*
 * Tests `FiltroLike`, which reads a filter of the form `FIELD LIKE 'pattern'` and matches text
 * against the pattern, and `FiltroDescricao`, which builds such a filter from a description.
 * Matching covers the whole text, keeps letter case and accents, takes `%` as any run of
 * characters and `_` as exactly one, and reads a doubled quote as one quote. Anything other than a
 * single LIKE comparison is refused with an empty optional.
 */
#include <gtest/gtest.h>

#include "data/Carga.h"
#include "data/FiltroLike.h"

namespace {

TEST(FiltroLike, CasaComAsOpcoesPadraoDoConjuntoDeDados) {
  struct Caso {
    const char* filtro;
    const char* texto;
    bool casa;
  };
  const Caso casos[] = {
      {"PRODUTO_NOME LIKE'ALCATRA%'", "ALCATRA BOVINA", true},
      {"PRODUTO_NOME LIKE 'ALCATRA%'", "ALCATRA", true},
      {"PRODUTO_NOME LIKE'ALCATRA%'", "alcatra bovina", false},   // letter case counts
      {"PRODUTO_NOME LIKE'ALCATRA%'", "FILÉ DE ALCATRA", false},  // a prefix, not a part
      {"PRODUTO_NOME LIKE'PÃO D''%'", "PÃO D'ÁGUA", true},        // doubled quote
      {"PRODUTO_NOME LIKE'PÃO D''%'", "PÃO DOCE", false},
      {"PRODUTO_NOME LIKE'PAO%'", "PÃO FRANCÊS", false},  // accents count
      {"PRODUTO_NOME LIKE'%'", "", true},
      {"PRODUTO_NOME LIKE'%'", "QUALQUER", true},
      {"PRODUTO_NOME LIKE'CAF_%'", "CAFÉ", true},  // _ is one character
      {"PRODUTO_NOME LIKE'CAF_'", "CAF", false},
      {"PRODUTO_NOME LIKE'%MOÍDA'", "ALCATRA MOÍDA", true},
      {"PRODUTO_NOME LIKE'A%B%C'", "AxxBxxBxC", true},
      {"PRODUTO_NOME LIKE'A%B%C'", "AxxBxxCxB", false},
      {"PRODUTO_NOME LIKE'EXATO'", "EXATO", true},
      {"PRODUTO_NOME LIKE'EXATO'", "EXATO ", false},
      {"produto_nome like 'X%'", "XIS", true},
  };
  for (const Caso& caso : casos) {
    const auto filtro = FiltroLike::Ler(QString::fromUtf8(caso.filtro));
    ASSERT_TRUE(filtro.has_value()) << caso.filtro;
    EXPECT_EQ(filtro->Casa(QString::fromUtf8(caso.texto)), caso.casa) << caso.filtro << " / " << caso.texto;
  }
}

TEST(FiltroLike, RecusaOQueNaoEUmaComparacaoLike) {
  // Refused: empty text, no operator, another operator, an unterminated quote, an unquoted
  // pattern, anything after the closing quote, a missing field and a field starting with a digit.
  for (const char* texto :
       {"", "PRODUTO_NOME", "PRODUTO_NOME = 'X'", "PRODUTO_NOME LIKE 'X", "PRODUTO_NOME LIKE X%",
        "PRODUTO_NOME LIKE 'X' OR 1=1", "LIKE 'X%'", "1CAMPO LIKE 'X'"})
    EXPECT_FALSE(FiltroLike::Ler(QString::fromUtf8(texto)).has_value()) << texto;
  const auto filtro = FiltroLike::Ler(QStringLiteral("PRODUTO_NOME LIKE 'A''B'"));
  ASSERT_TRUE(filtro.has_value());
  EXPECT_EQ(filtro->Campo(), QStringLiteral("PRODUTO_NOME"));
  EXPECT_EQ(filtro->Padrao(), QStringLiteral("A'B"));
}

TEST(FiltroLike, FiltroDaDescricaoDobraAspasEAcrescentaPorcento) {
  EXPECT_EQ(FiltroDescricao(QStringLiteral("ALCATRA")), QStringLiteral("PRODUTO_NOME LIKE'ALCATRA%'"));
  EXPECT_EQ(FiltroDescricao(QStringLiteral("PÃO D'")), QStringLiteral("PRODUTO_NOME LIKE'PÃO D''%'"));
  // Each quote of the description is doubled, so the text stays inside the pattern and reading the
  // filter back gives the description unchanged plus the trailing `%`.
  EXPECT_EQ(FiltroDescricao(QStringLiteral("'' OR ''")), QStringLiteral("PRODUTO_NOME LIKE''''' OR ''''%'"));
  const auto lido = FiltroLike::Ler(FiltroDescricao(QStringLiteral("'' OR ''")));
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->Padrao(), QStringLiteral("'' OR ''%"));
}

}  // namespace
