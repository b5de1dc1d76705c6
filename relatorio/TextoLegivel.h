#pragma once

#include <QString>
#include <QStringView>

#include "cargabal/modelo/NomesControle.h"  // control characters by name, as every report shows them

namespace cargabal {

// How much of a value a report shows.
inline constexpr int kLimiteValorLegivel = 80;

// ComControlesNomeados of at most the first `limite` characters; a longer text ends in
// "… (N caracteres)" with its whole length, so that a report stays readable whatever the items hold.
QString Abreviado(QStringView texto, int limite = kLimiteValorLegivel);

}  // namespace cargabal
