#pragma once

#include "etiqueta/ConteudoEtiqueta.h"

class QPainter;

namespace cargabal::etiqueta {

// The label is drawn in units of its own: kLarguraEtiqueta wide, as tall as its content (AlturaEtiqueta).
// A device scales them to its size.
inline constexpr double kLarguraEtiqueta = 400;

// The height of the picture of `etiqueta` (the label, the fields the layout changed under it and the line
// about the design), in label units.
double AlturaEtiqueta(const ConteudoEtiqueta& etiqueta);

// Paints the picture with its top left corner at the painter's origin, in label units. Fields the layout
// cut or split are outlined in red and named under the label.
void PintarEtiqueta(QPainter& pintor, const ConteudoEtiqueta& etiqueta);

}  // namespace cargabal::etiqueta
