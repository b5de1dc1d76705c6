#pragma once

#include <QString>
#include <QStringView>

#include "cargabal/modelo/NomesControle.h"

namespace cargabal::cli {

// Control characters by name (NomesControle.h), as every report of the command line shows them.
using cargabal::ComControlesNomeados;
using cargabal::NomeControle;

// How much of a value a report shows.
inline constexpr int kLimiteValorLegivel = 80;

// ComControlesNomeados of at most the first `limite` characters; a longer text ends in
// "… (N caracteres)" with its whole length, so that a report stays readable whatever the items hold.
QString Abreviado(QStringView texto, int limite = kLimiteValorLegivel);

}  // namespace cargabal::cli
