#include "cargabal/modelo/TextoBrasileiro.h"

#include <cstdint>

namespace cargabal {
namespace {

// The magnitude's digits, grouped by points, with `casas` of them after a comma.
QString digitosBrasileiros(uint64_t absoluto, int casas) {
  uint64_t escala = 1;
  for (int i = 0; i < casas; ++i) escala *= 10;
  const QString inteiros = QString::number(absoluto / escala);
  QString texto;
  for (qsizetype i = 0; i < inteiros.size(); ++i) {
    if (i > 0 && (inteiros.size() - i) % 3 == 0) texto += QLatin1Char('.');
    texto += inteiros[i];
  }
  if (casas > 0)
    texto += QLatin1Char(',') + QStringLiteral("%1").arg(absoluto % escala, casas, 10, QLatin1Char('0'));
  return texto;
}

// Unsigned, so that the most negative value has a positive twin.
uint64_t magnitude(int64_t valor) {
  return valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
}

}  // namespace

QString TextoBrasileiro(Dinheiro valor, int casas) {
  const int64_t escalado = valor.escaladoMeioAfastado(casas);
  return (escalado < 0 ? QStringLiteral("-") : QString()) + digitosBrasileiros(magnitude(escalado), casas);
}

QString TextoReais(Dinheiro valor) {
  const int64_t centavos = valor.escaladoMeioAfastado(2);
  return (centavos < 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) +
         digitosBrasileiros(magnitude(centavos), 2);
}

}  // namespace cargabal
