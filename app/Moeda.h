#pragma once

#include <QString>

#include "cargabal/modelo/Dinheiro.h"

// The price as the grid shows it, in Brazilian currency: "R$ 1.234,56", "-R$ 0,50". Built from the
// exact value (two decimals, halves away from zero), never through a floating-point number.
QString TextoMoeda(cargabal::Dinheiro valor);
