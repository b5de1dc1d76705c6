#include "app/Moeda.h"

#include <cstdint>

QString TextoMoeda(cargabal::Dinheiro valor) {
  const int64_t centavos = valor.escaladoMeioAfastado(2);
  // The magnitude as unsigned so that the most negative value has a positive twin.
  const uint64_t absoluto =
      centavos < 0 ? 0 - static_cast<uint64_t>(centavos) : static_cast<uint64_t>(centavos);
  const QString inteiros = QString::number(absoluto / 100);
  QString agrupado;
  for (qsizetype i = 0; i < inteiros.size(); ++i) {
    if (i > 0 && (inteiros.size() - i) % 3 == 0) agrupado += QLatin1Char('.');
    agrupado += inteiros[i];
  }
  const QString decimais = QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
  return (centavos < 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + agrupado + QLatin1Char(',') +
         decimais;
}
