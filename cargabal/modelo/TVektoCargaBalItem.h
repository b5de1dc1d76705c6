#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "cargabal/modelo/Dinheiro.h"
#include "cargabal/modelo/Enumeracoes.h"

namespace cargabal {

// The load item and its sub-records are plain data holders: every property is a stored value,
// nothing is validated or clamped here. Values that do not fit a layout are cut by the writers.

struct TVektoCargaBalSetor {
  int32_t Codigo = 0;
  QString Descricao;
};

struct TVektoCargaBalTaras {
  int32_t Codigo = 0;
  QString Descricao;
  Dinheiro Valor;  // tare weight in kilograms
  int32_t TipoTara = 0;
  Dinheiro ValorMaximoTara;
};

struct TVektoCargaBalFornecedor {
  int16_t Codigo = 0;
  QString Observacao;
  QString Descricao1, Descricao2, Descricao3, Descricao4, Descricao5;
};

struct TVektoCargaBalFracionador {
  int16_t Codigo = 0;
  QString Observacao;
  QString Descricao1, Descricao2, Descricao3;
};

struct TVektoCargaBalConservacao {
  int16_t Codigo = 0;
  QString Observacao;
  QString Descricao1, Descricao2, Descricao3;
};

struct TVektoCargaBalInformacaoExtra {
  int32_t Codigo = 0;  // code of the text record, normalised by CodigoInformacaoExtra
  QString Observacao;
  QString Receita;
};

struct TVektoCargaBalTeclado {
  int32_t Tecla = 0;  // 0 means no key
  int32_t Pagina_Teclado = 1;
  int32_t Codigo_Teclado = 1;
};

struct TVektoCargaBalExtra1 {
  int16_t Codigo = 0;
  QString Observacao;
  QString Linha1, Linha2, Linha3, Linha4, Linha5;
};

struct TVektoCargaBalExtra2 {
  int16_t Codigo = 0;
  QString Observacao;
  QString Linha1, Linha2, Linha3, Linha4, Linha5;
};

struct TVektoCargaBalNutricional {
  TVektoCargaBalNutricional() { Limpar(); }

  // Resets the classic block; the title and the RDC 429 block stay as they are.
  void Limpar();

  int32_t Codigo = 0;
  QString Descricao;
  int32_t Qtd = 0;  // above 0: the item has nutrition facts for the Urano family
  TVektoCargaBalNutriUndPorcao UndPorcao = tpGramas;
  int32_t PartInteira = 0;
  TVektoCargaBalNutriPartdecimal PartDecimal = tpPara0;
  TVektoCargaBalNutriMedCaseira MedCaseira = tpColherSopa;
  int32_t ValorEnergetico = 0;
  Dinheiro Carboidrato;
  Dinheiro Proteina;
  Dinheiro GorduraTotal;
  Dinheiro GorduraSaturada;
  Dinheiro GorduraTrans;
  Dinheiro Fibra;
  Dinheiro Sodio;

  // Brazilian nutrition-labelling rule RDC 429.
  bool QtdeAutomaticaPorcao429 = false;
  int32_t QtdePorcEmb429 = 0;
  int32_t PartIntMedidaCaseira429 = 0;
  int32_t QtdePorcao429 = 0;
  TVektoCargaBalNutriMedCaseira429 MedCaseira429 = tpColherSopa429;
  double FibraAlimentar429 = 0;
  double AcucaresAdicionados429 = 0;
  double Lactose429 = 0;
  int32_t AltoSodio429 = 0;
  int32_t ValorEnergetico429 = 0;
  double AcucaresTotais429 = 0;
  int32_t AltoGordura429 = 0;
  double GordurasTrans429 = 0;
  Dinheiro Carboidrato429;
  double Proteinas429 = 0;
  int32_t AltoAcucar429 = 0;
  double GordurasTotais429 = 0;
  double Sodio429 = 0;
  double Galactose429 = 0;
  double GordurasSaturadas429 = 0;
  TVEKTOCargaBalNutriUndPorcao429 UndPorcao429 = tpGramas429;
  TVektoCargaBalNutriPartdecimal429 PartDecMedidaCaseira429 = tpPara0_429;
  int32_t ImprimeLactoseGalactose = 0;
  double ProteinasEstendido429 = 0;
  double GordurasTotaisEstendido429 = 0;
  double AcucaresAdicionadosEstendido429 = 0;
  double AcucaresTotaisEstendido429 = 0;
};

// One product of a scale load: a plain data holder that owns its ten sub-records as members. A
// sub-record's setter takes the given record's values over; the item keeps no reference to it.
class TVektoCargaBalItem {
 public:
  TVektoCargaBalItem() = default;
  TVektoCargaBalItem(const TVektoCargaBalItem&) = delete;
  TVektoCargaBalItem& operator=(const TVektoCargaBalItem&) = delete;

  Dinheiro ValorVenda;
  int16_t ModeloEtiqueta = 0;
  QString Descricao;
  int32_t Codigo = 0;
  TVektoCargaBalTipoVenda Tipo = tpvPeso;
  int16_t Validade = 0;
  QString Lote = QStringLiteral("0");
  TVektoCargaBalTipoValidade TipoValidade = tpvDias;
  int32_t CodigoTexto1 = 0;
  int32_t CodigoTexto2 = 0;
  int32_t CodigoTexto3 = 0;
  int32_t CodigoInfoNutr = 0;
  int32_t CodigoTara = 0;
  int16_t CodigoFornecedor = 0;
  int16_t CodigoFracionador = 0;
  int16_t CodigoConservacao = 0;
  int16_t ImpValidade = 1;
  int16_t ImpEmbalagem = 1;
  QString EAN13Fornecedor;
  int16_t CodigoExtra1 = 0;
  int16_t CodigoExtra2 = 0;

#define CARGABAL_SUBREGISTRO(Tipo, Nome)       \
  Tipo& Nome() {                               \
    return m_##Nome;                           \
  }                                            \
  const Tipo& Nome() const {                   \
    return m_##Nome;                           \
  }                                            \
  void Set##Nome(std::unique_ptr<Tipo> novo) { \
    if (novo) m_##Nome = std::move(*novo);     \
  }

  CARGABAL_SUBREGISTRO(TVektoCargaBalSetor, Setor)
  CARGABAL_SUBREGISTRO(TVektoCargaBalNutricional, Nutricional)
  CARGABAL_SUBREGISTRO(TVektoCargaBalTaras, Tara)
  CARGABAL_SUBREGISTRO(TVektoCargaBalFornecedor, Fornecedor)
  CARGABAL_SUBREGISTRO(TVektoCargaBalFracionador, Fracionador)
  CARGABAL_SUBREGISTRO(TVektoCargaBalConservacao, Conservacao)
  CARGABAL_SUBREGISTRO(TVektoCargaBalInformacaoExtra, InformacaoExtra)
  CARGABAL_SUBREGISTRO(TVektoCargaBalTeclado, Teclado)
  CARGABAL_SUBREGISTRO(TVektoCargaBalExtra1, Extra1)
  CARGABAL_SUBREGISTRO(TVektoCargaBalExtra2, Extra2)
#undef CARGABAL_SUBREGISTRO

  // Normalises the code of the item's text record for the layouts that link items to texts:
  // no text (under 3 characters) means code 0; a text without a code takes the item's code.
  // The change stays in the item after the run.
  int32_t CodigoInformacaoExtra(TVektoCargaBalModelo AModelo);

 private:
  TVektoCargaBalSetor m_Setor;
  TVektoCargaBalNutricional m_Nutricional;
  TVektoCargaBalTaras m_Tara;
  TVektoCargaBalFornecedor m_Fornecedor;
  TVektoCargaBalFracionador m_Fracionador;
  TVektoCargaBalConservacao m_Conservacao;
  TVektoCargaBalInformacaoExtra m_InformacaoExtra;
  TVektoCargaBalTeclado m_Teclado;
  TVektoCargaBalExtra1 m_Extra1;
  TVektoCargaBalExtra2 m_Extra2;
};

}  // namespace cargabal
