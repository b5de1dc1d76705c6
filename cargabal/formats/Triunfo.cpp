// Triunfo MGV5 Ver2 RDC429: the Toledo MGV7 load with a shorter nutrition record and the short tare
// record of the Toledo MGV5 loads.

#include "cargabal/formats/Escritores.h"
#include "cargabal/formats/Toledo.h"

namespace cargabal {
namespace {

// 106 characters: no zeros before the separator, and the record ends after Galactose429.
Registro nutricional(const Geracao& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalNutricional& n = item.Nutricional();
  Registro r = g.registro();
  toledo::NutricionalClassico(r, n).constante(u"|");
  toledo::BlocoRdc429(r, n);
  return r;
}

}  // namespace

void GerarTriunfo(Geracao& g) {
  if (g.Versao != 4) return toledo::ApenasInformarProgresso(g);
  toledo::GerarFamilia(g, {.item = toledo::ItemMGV6,
                           .nutricional = nutricional,
                           .tara = toledo::TaraCurta,
                           .modeloTexto = modTriunfoRdc429,
                           .teclado = true,
                           .cabecalhosTeclado = true,
                           .camposExtras = true});
}

}  // namespace cargabal
