#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace cargabal {

// Exact money: a signed 64-bit count of ten-thousandths (four decimal places).
// No double ever sits between the shop's database and a load file; every rounding is named.
class Dinheiro {
 public:
  static constexpr int kCasas = 4;
  static constexpr int64_t kEscala = 10000;

  constexpr Dinheiro() = default;
  static constexpr Dinheiro deDezMilesimos(int64_t dezMilesimos) { return Dinheiro(dezMilesimos); }

  // Reads "39.90", "-0.0155", "+7", "12." or ".5": a point as separator, at most four decimals,
  // no blanks, no exponent. Empty optional when the text is not such a decimal or does not fit.
  static std::optional<Dinheiro> lerTexto(QStringView texto);

  // Rounds a real value to the nearest ten-thousandth, halves to the even neighbour (the way the
  // scale writers convert the real nutrition properties). Empty optional for NaN or out of range.
  static std::optional<Dinheiro> deRealMeioPar(double valor);

  constexpr int64_t dezMilesimos() const { return m_dezMilesimos; }

  // The value times 10^decimais (0..4), cut toward zero: 12.349 with 2 gives 1234.
  int64_t escaladoTruncado(int decimais) const;
  // The value times 10^decimais (0..4), halves to the even neighbour: 12.345 with 2 gives 1234.
  int64_t escaladoMeioPar(int decimais) const;
  // The value times 10^decimais (0..4), halves away from zero: 12.345 with 2 gives 1235.
  int64_t escaladoMeioAfastado(int decimais) const;

  // Decimal text with a point and at least two decimals, trailing zeros beyond them dropped:
  // "39.90", "12.349", "-0.0155".
  QString texto() const;

  constexpr auto operator<=>(const Dinheiro&) const = default;
  constexpr bool operator==(const Dinheiro&) const = default;

 private:
  constexpr explicit Dinheiro(int64_t dezMilesimos) : m_dezMilesimos(dezMilesimos) {}
  int64_t m_dezMilesimos = 0;
};

}  // namespace cargabal
