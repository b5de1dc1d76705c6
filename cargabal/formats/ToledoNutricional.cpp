// The nutrition records of the Toledo MGV family: the classic facts of MGV5 Ver1, MGV5 and MGV6, and
// the two RDC 429 records that Toledo MGV7 and Triunfo MGV5 Ver2 RDC429 write after a separator.

#include "cargabal/formats/Toledo.h"

namespace cargabal::toledo {

// 45 characters.
Registro NutricionalMGV5(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  Registro r = g.registro();
  NutricionalClassico(r, item.Nutricional());
  return r;
}

// 131 characters.
Registro NutricionalMGV7(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalNutricional& n = item.Nutricional();
  Registro r = g.registro();
  NutricionalClassico(r, n).zeros(4).constante(u"|");
  BlocoRdc429(r, n);
  CamposReais(r)
      .inteiro("Nutricional.ImprimeLactoseGalactose", n.ImprimeLactoseGalactose, 1)
      .real("Nutricional.AcucaresAdicionadosEstendido429", n.AcucaresAdicionadosEstendido429, 5, 2)
      .real("Nutricional.AcucaresTotaisEstendido429", n.AcucaresTotaisEstendido429, 5, 2)
      .real("Nutricional.GordurasTotaisEstendido429", n.GordurasTotaisEstendido429, 5, 2)
      .real("Nutricional.ProteinasEstendido429", n.ProteinasEstendido429, 5, 2);
  return r;
}

// 106 characters: no zeros before the separator, and the record ends after Galactose429.
Registro NutricionalTriunfo(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalNutricional& n = item.Nutricional();
  Registro r = g.registro();
  NutricionalClassico(r, n).constante(u"|");
  BlocoRdc429(r, n);
  return r;
}

}  // namespace cargabal::toledo
