#pragma once

#include "cargabal/Geracao.h"

namespace cargabal {

// One writer per layout. Each walks Produtos in order, fills only the lists of its model and
// reports one progress event per item; naming and saving belong to the run.
void GerarFilizola(Geracao& g);
void GerarToledo(Geracao& g);  // versions 0 to 3 (g.Versao)
void GerarToledoMGV7(Geracao& g);
void GerarTriunfo(Geracao& g);
void GerarUrano(Geracao& g);
void GerarUranoS(Geracao& g);
void GerarUranoURF32(Geracao& g);
void GerarRamuza(Geracao& g);

}  // namespace cargabal
