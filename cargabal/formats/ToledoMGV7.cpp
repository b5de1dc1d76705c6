// Placeholder until this layout's writer lands: the run refuses the model with a clear message.

#include "cargabal/EVektoCargaBal.h"
#include "cargabal/formats/Escritores.h"

namespace cargabal {

void GerarToledoMGV7(Geracao& g) {
  throw EVektoCargaBal(QStringLiteral("O modelo %1 ainda não tem gerador de arquivos nesta versão.")
                           .arg(TextoModelo(g.Modelo)));
}

}  // namespace cargabal
