/*
 * Resets a nutrition table to its defaults, builds an item with each of its sub-objects allocated,
 * and settles the extra-information code for each model.
 */
#include "cargabal/TVektoCargaBalItem.h"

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

TVektoCargaBalItem::TVektoCargaBalItem()
    : m_Setor(std::make_unique<TVektoCargaBalSetor>()),
      m_Nutricional(std::make_unique<TVektoCargaBalNutricional>()),
      m_Tara(std::make_unique<TVektoCargaBalTaras>()),
      m_Fornecedor(std::make_unique<TVektoCargaBalFornecedor>()),
      m_Fracionador(std::make_unique<TVektoCargaBalFracionador>()),
      m_Conservacao(std::make_unique<TVektoCargaBalConservacao>()),
      m_InformacaoExtra(std::make_unique<TVektoCargaBalInformacaoExtra>()),
      m_Teclado(std::make_unique<TVektoCargaBalTeclado>()),
      m_Extra1(std::make_unique<TVektoCargaBalExtra1>()),
      m_Extra2(std::make_unique<TVektoCargaBalExtra2>()) {}

int32_t TVektoCargaBalItem::CodigoInformacaoExtra(TVektoCargaBalModelo AModelo) {
  // Settles the code for the listed models and stores it in the item. There, a Receita shorter
  // than 3 characters sets the code to 0, and an empty code otherwise takes the item's Codigo. For
  // example, Receita "ab" gives 0, while a longer Receita with code 0 on item 17 gives 17. Other
  // models return the stored code unchanged.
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
