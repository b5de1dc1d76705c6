// Toledo MGV7: the Toledo MGV6 load, whose nutrition record carries the RDC 429 facts after the
// classic ones.

#include "cargabal/formats/Escritores.h"
#include "cargabal/formats/Toledo.h"

namespace cargabal {
namespace {

// 131 characters.
Registro nutricional(const Geracao& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalNutricional& n = item.Nutricional();
  Registro r = g.registro();
  // The record opens with the 45 classic characters, four zeros and the "|" separator; BlocoRdc429
  // then appends the RDC 429 facts, and the flag and four extended sugar, fat and protein fields
  // follow, each 5 characters with 2 decimals.
  toledo::NutricionalClassico(r, n).zeros(4).constante(u"|");
  toledo::BlocoRdc429(r, n);
  toledo::CamposReais(r)
      .inteiro("Nutricional.ImprimeLactoseGalactose", n.ImprimeLactoseGalactose, 1)
      .real("Nutricional.AcucaresAdicionadosEstendido429", n.AcucaresAdicionadosEstendido429, 5, 2)
      .real("Nutricional.AcucaresTotaisEstendido429", n.AcucaresTotaisEstendido429, 5, 2)
      .real("Nutricional.GordurasTotaisEstendido429", n.GordurasTotaisEstendido429, 5, 2)
      .real("Nutricional.ProteinasEstendido429", n.ProteinasEstendido429, 5, 2);
  return r;
}

}  // namespace

void GerarToledoMGV7(Geracao& g) {
  // Only layout version 4 writes lines; for any other version each item is still reported, but no
  // file gets a line.
  if (g.Versao != 4) return toledo::ApenasInformarProgresso(g);
  // The profile takes the 150-character MGV6 item with its two extra-field codes, this file's
  // nutrition record, the 38-character tare, keyboard key lines preceded by keyboard headers, and
  // the extra field 1 and 2 files.
  toledo::GerarFamilia(g, {.item = toledo::ItemMGV6,
                           .nutricional = nutricional,
                           .tara = toledo::TaraMGV6,
                           .modeloTexto = modToledoMGV7,
                           .teclado = true,
                           .cabecalhosTeclado = true,
                           .camposExtras = true});
}

}  // namespace cargabal
