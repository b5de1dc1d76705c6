#pragma once

// The window's own facts about the scale models, beside the generator's descriptors
// (cargabal/modelo/Modelos.h): which models its "Configurações" tab offers and in what order, what a
// load it writes (and one `cargabal exportar` writes) keeps, and which runs put its status line back
// at rest.

#include <QStringList>
#include <vector>

#include "cargabal/modelo/Enumeracoes.h"

namespace cargabal {

// How the window offers a model.
struct ModeloNaJanela {
  TVektoCargaBalModelo modelo;
  bool soArquivoDeItens = false;   // the load keeps the item file only: the side files leave the folder
  bool limparStatusAoFim = false;  // a successful run puts the status line and the bar back at rest
};

// The window's facts of a model; all false for a model the window does not offer.
ModeloNaJanela NaJanela(TVektoCargaBalModelo modelo);

// The models the window offers, in the order of its format list.
std::vector<TVektoCargaBalModelo> ModelosDaJanela();

// The files a load of the model written by the window (and by `cargabal exportar`) does not keep
// (TVektoCargaBal::ArquivosDescartados): for Filizola "NUTRI.TXT", "REC_ASS.TXT" and "SETORTXT.TXT".
QStringList ArquivosDescartadosNaJanela(TVektoCargaBalModelo modelo);

}  // namespace cargabal
