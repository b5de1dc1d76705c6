/*
 * Tests the fixed-width field helpers and the Dinheiro money type. The helpers complete a text to
 * a width and, when it is too long, keep its leftmost characters. Integers and decimals are cut
 * the same way, after a decimal is scaled and truncated. Dinheiro holds an exact count of
 * ten-thousandths, read from plain decimal text or from a double, and is scaled to fewer decimals
 * by one of three named roundings.
 */
#include <gtest/gtest.h>

#include "cargabal/modelo/Dinheiro.h"
#include "cargabal/registro/Primitivas.h"
#include "tests/cargabal/Apoio.h"

using namespace cargabal;

namespace {

// Dereferences the parse result without a check, so every text passed to D in these tests is one
// that lerTexto accepts.
Dinheiro D(const char* texto) {
  return *Dinheiro::lerTexto(QString::fromLatin1(texto));
}

// A width below the text's size cuts from the right on both sides, so "abc" at 2 gives "ab" either
// way. A width of zero or less, or equal to the size, returns the text unchanged. A null QString
// is completed like an empty one.
TEST(Primitivas, CompletarDireitaEEsquerda) {
  const QString abc = QStringLiteral("abc");
  EXPECT_EQ(CompletarDireita(abc, 5, u' '), QStringLiteral("abc  "));
  EXPECT_EQ(CompletarDireita(abc, 2, u' '), QStringLiteral("ab"));
  EXPECT_EQ(CompletarDireita(abc, 0, u' '), abc);
  EXPECT_EQ(CompletarDireita(abc, -1, u' '), abc);
  EXPECT_EQ(CompletarDireita(abc, 3, u' '), abc);
  EXPECT_EQ(CompletarEsquerda(abc, 5, u' '), QStringLiteral("  abc"));
  EXPECT_EQ(CompletarEsquerda(abc, 2, u' '), QStringLiteral("ab"));
  EXPECT_EQ(CompletarEsquerda(abc, -1, u'0'), abc);
  EXPECT_EQ(CompletarDireita(QString(), 3, u' '), QStringLiteral("   "));
}

// The sign is written as a digit would be, after the fill: -12 at width 5 becomes "00-12". A value
// longer than the width keeps its leftmost characters: 1234567 at width 6 gives "123456", and
// INT64-range -2147483648 gives "-21474".
TEST(Primitivas, FormatarInteiro) {
  struct Caso {
    int64_t valor;
    int largura;
    const char* esperado;
  } casos[] = {
      {42, 6, "000042"},
      {1234567, 6, "123456"},
      {-12, 5, "00-12"},
      {-5, 3, "0-5"},
      {0, 4, "0000"},
      {7, 0, "7"},
      {-2147483648LL, 6, "-21474"},
      {9999999999LL, 12, "009999999999"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FormatarInteiro(c.valor, c.largura, u'0'), QString::fromLatin1(c.esperado)) << c.valor;
  // The fill character is a parameter: spaces here instead of zeros.
  EXPECT_EQ(FormatarInteiro(12, 4, u' '), QStringLiteral("  12"));
}

TEST(Primitivas, FormatarDecimalTruncaSemArredondar) {
  struct Caso {
    const char* valor;
    int largura, decimais;
    const char* esperado;
  } casos[] = {
      {"12.34", 7, 2, "0001234"},
      {"12.349", 7, 2, "0001234"},
      {"99999.999", 7, 2, "9999999"},
      {"123456.78", 7, 2, "1234567"},
      {"0.0155", 4, 3, "0015"},
      {"-12.349", 7, 2, "00-1234"},
      {"39.90", 7, 2, "0003990"},
      {"12.5", 3, 1, "125"},
      {"0.0009", 5, 3, "00000"},
      {"-0.0009", 5, 3, "00000"},
      {"922337203685477.5807", 20, 4, "09223372036854775807"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FormatarDecimal(D(c.valor), c.largura, c.decimais, u'0'), QString::fromLatin1(c.esperado))
        << c.valor;
}

TEST(Primitivas, SomarCaracteresEHex) {
  // 'A' is 65 and 'B' is 66, so the sum is 131.
  EXPECT_EQ(SomarCaracteres(u"AB"), 131);
  EXPECT_EQ(SomarCaracteres(u""), 0);
  EXPECT_EQ(SomarCaracteres(QString(QChar(0x20AC))), 0x20AC);  // the code unit, not its byte
  EXPECT_EQ(HexMaiusculo(0xA3F, 4), QStringLiteral("0A3F"));
  EXPECT_EQ(HexMinusculo(0xA3F, 4), QStringLiteral("0a3f"));
  // Unlike the decimal formatters, hex output is never cut: 0x1ABCD at width 4 keeps all five
  // digits.
  EXPECT_EQ(HexMaiusculo(0x1ABCD, 4), QStringLiteral("1ABCD"));
}

// The stored count is the value times 10000, so "39.90" is 399000. The text may omit either side
// of the point, but not both. Anything with more than four decimals, a comma, an exponent or
// spaces is refused. So is anything past the int64 range, even by one.
TEST(Dinheiro, LeTextoExato) {
  struct Caso {
    const char* texto;
    int64_t dezMilesimos;
  } validos[] = {
      {"39.90", 399000},
      {"-0.0155", -155},
      {"0", 0},
      {"+7", 70000},
      {"12.", 120000},
      {".5", 5000},
      {"-922337203685477.5808", INT64_MIN},
      {"922337203685477.5807", INT64_MAX},
  };
  for (const Caso& c : validos) {
    auto v = Dinheiro::lerTexto(QString::fromLatin1(c.texto));
    ASSERT_TRUE(v.has_value()) << c.texto;
    EXPECT_EQ(v->dezMilesimos(), c.dezMilesimos) << c.texto;
  }
  for (const char* invalido : {"", "-", ".", "1.23456", "1,5", "1e3", " 1", "1 ", "922337203685477.5808",
                               "1.2.3", "abc", "--1", "99999999999999999999"})
    EXPECT_FALSE(Dinheiro::lerTexto(QString::fromLatin1(invalido)).has_value()) << invalido;
}

TEST(Dinheiro, TextoEArredondamentosNomeados) {
  // Text keeps at least two decimals and otherwise only the significant ones.
  EXPECT_EQ(D("39.9").texto(), QStringLiteral("39.90"));
  EXPECT_EQ(D("-0.0155").texto(), QStringLiteral("-0.0155"));
  EXPECT_EQ(D("12.349").texto(), QStringLiteral("12.349"));
  EXPECT_EQ(Dinheiro::deDezMilesimos(INT64_MIN).texto(), QStringLiteral("-922337203685477.5808"));
  // 12.345 and 12.355: halves to the even cent; away from zero for the other rounding.
  EXPECT_EQ(D("12.345").escaladoMeioPar(2), 1234);
  // 12.355 scaled to cents is 1235.5, a tie, and goes to the even 1236. 12.3451 is above the half
  // and goes up to 1235.
  EXPECT_EQ(D("12.355").escaladoMeioPar(2), 1236);
  EXPECT_EQ(D("12.3451").escaladoMeioPar(2), 1235);
  EXPECT_EQ(D("-12.345").escaladoMeioPar(2), -1234);
  EXPECT_EQ(D("12.345").escaladoMeioAfastado(2), 1235);
  EXPECT_EQ(D("-12.345").escaladoMeioAfastado(2), -1235);
  EXPECT_EQ(D("12.3449").escaladoMeioAfastado(2), 1234);
  EXPECT_EQ(D("-12.349").escaladoTruncado(2), -1234);
}

TEST(Dinheiro, RealArredondadoNaQuartaCasa) {
  // The double is first rounded to four decimals: 0.29999999999 becomes 0.3000. Truncating that to
  // one decimal then gives 3, not 2.
  EXPECT_EQ(Dinheiro::deRealMeioPar(0.29999999999)->escaladoTruncado(1), 3);
  EXPECT_EQ(Dinheiro::deRealMeioPar(2.35)->escaladoTruncado(1), 23);
  EXPECT_EQ(Dinheiro::deRealMeioPar(123.45)->escaladoTruncado(2), 12345);
  EXPECT_EQ(Dinheiro::deRealMeioPar(0.00005)->dezMilesimos(), 0);  // tie to even
  // NaN and values outside the int64 range of ten-thousandths give no value.
  EXPECT_FALSE(Dinheiro::deRealMeioPar(std::nan("")).has_value());
  EXPECT_FALSE(Dinheiro::deRealMeioPar(1e300).has_value());
}

}  // namespace
