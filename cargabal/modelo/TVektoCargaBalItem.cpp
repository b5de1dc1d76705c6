/*
 * Resets the classic nutrition block of a record and normalises an item's text-record code for the
 * layouts that link items to texts, writing it back into the item.
 */
#include "cargabal/modelo/TVektoCargaBalItem.h"

namespace cargabal {
void TVektoCargaBalNutricional::Limpar() {
  Codigo = 0;
  Qtd = 0;
  PartInteira = 0;
  ValorEnergetico = 0;
  UndPorcao = tpGramas;
  PartDecimal = tpPara0;
  MedCaseira = tpColherSopa;
  Carboidrato = Proteina = GorduraTotal = GorduraSaturada = GorduraTrans = Fibra = Sodio = Dinheiro();
}

int32_t TVektoCargaBalItem::CodigoInformacaoExtra(TVektoCargaBalModelo AModelo) {
  TVektoCargaBalInformacaoExtra& texto = m_InformacaoExtra;
  switch (AModelo) {
    case modFilizola:
    case modToledo:
    case modToledoMGV5:
    case modToledoMGV6:
    case modToledoMGV7:
    case modTriunfoRdc429:
      // Example: Receita "ab" gives code 0, and a longer Receita with code 0 on item 17 takes 17.
      // A code that is already set stays.
      if (texto.Receita.size() < 3)
        texto.Codigo = 0;
      else if (texto.Codigo == 0)
        texto.Codigo = Codigo;
      break;
    default:
      break;
  }
  return texto.Codigo;
}

}  // namespace cargabal
