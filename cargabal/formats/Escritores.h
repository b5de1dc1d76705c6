#pragma once

// The writers, one per layout. Each walks the items in order, fills only the lists of its model and
// reports one progress event per item; naming and saving belong to the run. The model descriptor
// names a layout's writer (Escritor); Gerar turns that name into its function.

#include "cargabal/formats/ExecucaoCarga.h"
#include "cargabal/modelo/Modelos.h"

namespace cargabal {

void GerarFilizola(ExecucaoCarga& g);
void GerarToledo(ExecucaoCarga& g);  // Toledo (version 0) and the Toledo MGV family
void GerarUrano(ExecucaoCarga& g);
void GerarUranoS(ExecucaoCarga& g);
void GerarUranoURF32(ExecucaoCarga& g);
void GerarRamuza(ExecucaoCarga& g);

// Runs the writer of that name; Escritor::Nenhum writes nothing.
void Gerar(Escritor escritor, ExecucaoCarga& g);

}  // namespace cargabal
