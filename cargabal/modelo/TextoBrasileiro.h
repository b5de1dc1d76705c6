#pragma once

#include <QString>

#include "cargabal/modelo/Dinheiro.h"

namespace cargabal {

// The value in Brazilian writing, rounded to `casas` (0..4) decimals with halves away from zero, the
// thousands grouped by points: "1.234,56", "-0,50", "0,500".
QString TextoBrasileiro(Dinheiro valor, int casas);
// In Brazilian currency (two decimals, halves away from zero): "R$ 1.234,56", "-R$ 0,50".
QString TextoReais(Dinheiro valor);

}  // namespace cargabal
