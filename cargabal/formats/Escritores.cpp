#include "cargabal/formats/Escritores.h"

namespace cargabal {

// Every writer name has its case: a name added without its function is an error (-Werror=switch).
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
#endif
void Gerar(Escritor escritor, ExecucaoCarga& g) {
  switch (escritor) {
    case Escritor::Nenhum:
      return;
    case Escritor::Filizola:
      return GerarFilizola(g);
    case Escritor::Toledo:
      return GerarToledo(g);
    case Escritor::Urano:
      return GerarUrano(g);
    case Escritor::UranoS:
      return GerarUranoS(g);
    case Escritor::UranoURF32:
      return GerarUranoURF32(g);
    case Escritor::Ramuza:
      return GerarRamuza(g);
  }
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

}  // namespace cargabal
