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
  switch (AModelo) {
    case modFilizola:
    case modToledo:
    case modToledoMGV5:
    case modToledoMGV6:
    case modToledoMGV7:
    case modTriunfoRdc429:
      if (InformacaoExtra().Receita.size() < 3)
        InformacaoExtra().Codigo = 0;
      else if (InformacaoExtra().Codigo == 0)
        InformacaoExtra().Codigo = Codigo;
      break;
    default:
      break;
  }
  return InformacaoExtra().Codigo;
}

}  // namespace cargabal
