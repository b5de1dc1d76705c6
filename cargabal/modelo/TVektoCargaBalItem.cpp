#include "cargabal/modelo/TVektoCargaBalItem.h"

#include <bit>

namespace cargabal {
namespace {

// Whether a sub-record holds only what a new one holds. Texts count by their characters; a real
// counts by its bits, so that -0.0 (which a writer may print apart from 0) is kept.
bool zero(double valor) {
  return std::bit_cast<uint64_t>(valor) == 0;
}

bool padrao(const TVektoCargaBalTaras& t) {
  return t.Codigo == 0 && t.Descricao.isEmpty() && t.Valor == Dinheiro() && t.TipoTara == 0 &&
         t.ValorMaximoTara == Dinheiro();
}

template <typename Registro>  // Fornecedor
bool cincoDescricoesPadrao(const Registro& r) {
  return r.Codigo == 0 && r.Observacao.isEmpty() && r.Descricao1.isEmpty() && r.Descricao2.isEmpty() &&
         r.Descricao3.isEmpty() && r.Descricao4.isEmpty() && r.Descricao5.isEmpty();
}

template <typename Registro>  // Fracionador, Conservacao
bool tresDescricoesPadrao(const Registro& r) {
  return r.Codigo == 0 && r.Observacao.isEmpty() && r.Descricao1.isEmpty() && r.Descricao2.isEmpty() &&
         r.Descricao3.isEmpty();
}

template <typename Registro>  // Extra1, Extra2
bool linhasPadrao(const Registro& r) {
  return r.Codigo == 0 && r.Observacao.isEmpty() && r.Linha1.isEmpty() && r.Linha2.isEmpty() &&
         r.Linha3.isEmpty() && r.Linha4.isEmpty() && r.Linha5.isEmpty();
}

bool padrao(const TVektoCargaBalInformacaoExtra& r) {
  return r.Codigo == 0 && r.Observacao.isEmpty() && r.Receita.isEmpty();
}

bool padrao(const TVektoCargaBalNutricional& n) {
  const TVektoCargaBalNutricional& novo = SubregistroPadrao<TVektoCargaBalNutricional>();
  return n.Codigo == 0 && n.Descricao.isEmpty() && n.Qtd == 0 && n.UndPorcao == novo.UndPorcao &&
         n.PartInteira == 0 && n.PartDecimal == novo.PartDecimal && n.MedCaseira == novo.MedCaseira &&
         n.ValorEnergetico == 0 && n.Carboidrato == Dinheiro() && n.Proteina == Dinheiro() &&
         n.GorduraTotal == Dinheiro() && n.GorduraSaturada == Dinheiro() && n.GorduraTrans == Dinheiro() &&
         n.Fibra == Dinheiro() && n.Sodio == Dinheiro() && !n.QtdeAutomaticaPorcao429 &&
         n.QtdePorcEmb429 == 0 && n.PartIntMedidaCaseira429 == 0 && n.QtdePorcao429 == 0 &&
         n.MedCaseira429 == novo.MedCaseira429 && zero(n.FibraAlimentar429) &&
         zero(n.AcucaresAdicionados429) && zero(n.Lactose429) && n.AltoSodio429 == 0 &&
         n.ValorEnergetico429 == 0 && zero(n.AcucaresTotais429) && n.AltoGordura429 == 0 &&
         zero(n.GordurasTrans429) && n.Carboidrato429 == Dinheiro() && zero(n.Proteinas429) &&
         n.AltoAcucar429 == 0 && zero(n.GordurasTotais429) && zero(n.Sodio429) && zero(n.Galactose429) &&
         zero(n.GordurasSaturadas429) && n.UndPorcao429 == novo.UndPorcao429 &&
         n.PartDecMedidaCaseira429 == novo.PartDecMedidaCaseira429 && n.ImprimeLactoseGalactose == 0 &&
         zero(n.ProteinasEstendido429) && zero(n.GordurasTotaisEstendido429) &&
         zero(n.AcucaresAdicionadosEstendido429) && zero(n.AcucaresTotaisEstendido429);
}

template <typename Registro, typename Padrao>
void liberarSePadrao(std::unique_ptr<Registro>& sub, int bit, uint8_t manter, Padrao ehPadrao) {
  if (sub && !(manter & (1u << bit)) && ehPadrao(*sub)) sub.reset();
}

}  // namespace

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
  // Without a text record there is nothing to normalise: its code is 0 either way.
  if (!m_InformacaoExtra) return 0;
  TVektoCargaBalInformacaoExtra& texto = *m_InformacaoExtra;
  switch (AModelo) {
    case modFilizola:
    case modToledo:
    case modToledoMGV5:
    case modToledoMGV6:
    case modToledoMGV7:
    case modTriunfoRdc429:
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

uint8_t TVektoCargaBalItem::SubregistrosPresentes() const {
  return uint8_t((m_Nutricional ? 1u : 0u) | (m_Tara ? 2u : 0u) | (m_Fornecedor ? 4u : 0u) |
                 (m_Fracionador ? 8u : 0u) | (m_Conservacao ? 16u : 0u) | (m_InformacaoExtra ? 32u : 0u) |
                 (m_Extra1 ? 64u : 0u) | (m_Extra2 ? 128u : 0u));
}

void TVektoCargaBalItem::LiberarSubregistrosPadrao(uint8_t manter) {
  liberarSePadrao(m_Nutricional, 0, manter, [](const auto& r) { return padrao(r); });
  liberarSePadrao(m_Tara, 1, manter, [](const auto& r) { return padrao(r); });
  liberarSePadrao(m_Fornecedor, 2, manter, [](const auto& r) { return cincoDescricoesPadrao(r); });
  liberarSePadrao(m_Fracionador, 3, manter, [](const auto& r) { return tresDescricoesPadrao(r); });
  liberarSePadrao(m_Conservacao, 4, manter, [](const auto& r) { return tresDescricoesPadrao(r); });
  liberarSePadrao(m_InformacaoExtra, 5, manter, [](const auto& r) { return padrao(r); });
  liberarSePadrao(m_Extra1, 6, manter, [](const auto& r) { return linhasPadrao(r); });
  liberarSePadrao(m_Extra2, 7, manter, [](const auto& r) { return linhasPadrao(r); });
}

}  // namespace cargabal
