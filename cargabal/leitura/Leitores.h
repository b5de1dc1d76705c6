#pragma once

// One reader per layout, the inverse of the writer of the same name (cargabal/formats/). Each appends
// the items of the main file, in its order, and joins the side records onto them.

#include "cargabal/leitura/Leitura.h"

namespace cargabal::leitura {

// The readers (LerFilizola ...) and their property sets are declared with the model descriptors
// (cargabal/modelo/Modelos.h), which name them.

// Which lines a layout splits its files into (see DividirLinhas): the Urano records end in ETX.
char16_t FimDeRegistro(TVektoCargaBalModelo modelo);

}  // namespace cargabal::leitura
