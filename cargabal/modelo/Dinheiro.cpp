/*
 * Implements exact money as a signed 64-bit count of ten-thousandths: parsing text, converting
 * from real values, rescaling to 0–4 decimals under three rounding rules, and formatting. Every
 * rescale divides by the power of ten that `divisor` picks from `kPotencias`, which drops 4 minus
 * `decimais` places.
 */
#include "cargabal/modelo/Dinheiro.h"

#include <cmath>
#include <limits>

namespace cargabal {
namespace {

// Indexed by `decimais`; for example, 2 gives 100, which turns ten-thousandths into hundredths.
constexpr int64_t kPotencias[] = {10000, 1000, 100, 10, 1};  // 10^(4 - decimais)

int64_t divisor(int decimais) {
  Q_ASSERT(decimais >= 0 && decimais <= Dinheiro::kCasas);
  return kPotencias[decimais];
}

}  // namespace

std::optional<Dinheiro> Dinheiro::lerTexto(QStringView texto) {
  qsizetype i = 0;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) {
    negativo = texto[i] == u'-';
    ++i;
  }
  // Accumulates the magnitude as a negative number so that the most negative value still fits.
  int64_t acumulado = 0;
  int digitosInteiros = 0;
  int casas = 0;
  bool ponto = false;
  constexpr int64_t kMinimo = std::numeric_limits<int64_t>::min();
  for (; i < texto.size(); ++i) {
    const char16_t c = texto[i].unicode();
    if (c == u'.') {
      if (ponto) return std::nullopt;
      ponto = true;
      continue;
    }
    if (c < u'0' || c > u'9') return std::nullopt;
    if (ponto) {
      if (++casas > kCasas) return std::nullopt;
    } else {
      ++digitosInteiros;
    }
    const int digito = c - u'0';
    // This check keeps `acumulado * 10 - digito` from going below the int64 minimum.
    if (acumulado < (kMinimo + digito) / 10) return std::nullopt;
    acumulado = acumulado * 10 - digito;
  }
  // A lone sign or "." is rejected, while "12." and ".5" are accepted.
  if (digitosInteiros + casas == 0) return std::nullopt;
  // Pads to four decimals: "39.9" accumulates -399 with `casas` 1, times 1000 gives -399000, and
  // the sign flip gives 399000.
  for (int k = casas; k < kCasas; ++k) {
    if (acumulado < kMinimo / 10) return std::nullopt;
    acumulado *= 10;
  }
  if (!negativo) {
    // The int64 minimum can only be written with a leading "-".
    if (acumulado == kMinimo) return std::nullopt;
    acumulado = -acumulado;
  }
  return Dinheiro(acumulado);
}

std::optional<Dinheiro> Dinheiro::deRealMeioPar(double valor) {
  const double escalado = valor * kEscala;
  // 9.2e18 lies just below the int64 maximum (about 9.223e18), so the conversion that follows
  // cannot overflow.
  if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.2e18) return std::nullopt;
  return Dinheiro(static_cast<int64_t>(std::nearbyint(escalado)));  // default mode: ties to even
}

int64_t Dinheiro::escaladoTruncado(int decimais) const {
  // Integer division cuts toward zero: 123490 / 100 = 1234.
  return m_dezMilesimos / divisor(decimais);
}

int64_t Dinheiro::escaladoMeioPar(int decimais) const {
  const int64_t d = divisor(decimais);
  int64_t q = m_dezMilesimos / d;
  const int64_t r = m_dezMilesimos % d;  // same sign as the value
  const int64_t dobro = (r < 0 ? -r : r) * 2;
  // For 12.345 with 2: q = 1234, r = 50, `dobro` = 100 = d, and q is even, so it stays 1234. For
  // -12.355: q = -1235 is odd, so it becomes -1236.
  if (dobro > d || (dobro == d && (q % 2 != 0))) q += (m_dezMilesimos < 0 ? -1 : 1);
  return q;
}

int64_t Dinheiro::escaladoMeioAfastado(int decimais) const {
  const int64_t d = divisor(decimais);
  int64_t q = m_dezMilesimos / d;
  const int64_t r = m_dezMilesimos % d;
  // For 12.345 with 2: r = 50, 100 >= 100, so q becomes 1235.
  if ((r < 0 ? -r : r) * 2 >= d) q += (m_dezMilesimos < 0 ? -1 : 1);
  return q;
}

QString Dinheiro::texto() const {
  const bool negativo = m_dezMilesimos < 0;
  // Unsigned magnitude, so the most negative count prints too.
  const uint64_t magnitude = negativo ? 0 - static_cast<uint64_t>(m_dezMilesimos) : m_dezMilesimos;
  QString casas = QString::number(magnitude % kEscala).rightJustified(kCasas, u'0');
  while (casas.size() > 2 && casas.endsWith(u'0')) casas.chop(1);
  return (negativo ? QStringLiteral("-") : QString()) + QString::number(magnitude / kEscala) + u'.' + casas;
}

}  // namespace cargabal
