#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "cargabal/modelo/Dinheiro.h"
#include "cargabal/modelo/Enumeracoes.h"
#include "etiqueta/CodigoBarras.h"
#include "etiqueta/TabelaNutricional.h"

namespace cargabal {
class TVektoCargaBal;
}

namespace cargabal::etiqueta {

struct OpcoesEtiqueta {
  // The sample weight the label is drawn for, in kilograms (items sold by weight): 1 kg by default.
  Dinheiro peso = Dinheiro::deDezMilesimos(Dinheiro::kEscala);
  const LeiauteCodigoBarras* codigoBarras = &LeiautePadraoCodigoBarras();
};

// A field the layout cut, changed or split: outlined on the label and named under it.
struct AlteracaoEtiqueta {
  QString parte;  // the part of the label: "Descricao", "ValorVenda", "Validade", "Setor", "Nutricional",
                  // "CodigoBarras" ... (the item property, without its sub-property)
  QString texto;  // "Descrição cortada: \"QUEIJO MUÇARELA FATIADO\" → \"QUEIJO MUÇARELA FATIAD\""
};

// A block of text lines under a title ("Fornecedor", "Conservação"...).
struct BlocoTexto {
  QString parte;  // the item property it comes from ("Fornecedor"), as AlteracaoEtiqueta::parte
  QString titulo;
  QStringList linhas;
};

// What one label shows: the item as the scale receives it, after the layout cut the values.
struct ConteudoEtiqueta {
  int item = 0;  // position in the load, counting from 1
  TVektoCargaBalModelo modelo = modFilizola;
  int32_t codigo = 0;
  QStringList descricao;  // the lines the scale prints (Toledo family: two of 25 characters)
  bool porPeso = true;
  Dinheiro preco;                 // per kilogram, or per unit
  Dinheiro peso;                  // the sample weight in kilograms (porPeso)
  std::optional<Dinheiro> total;  // preço × peso to the cent, halves up; none when it does not fit
  QString validade;  // "Validade: 5 dias", "Validade: código especial 998 (não são dias)"; empty: not carried
  QString setor;
  QString lote;
  std::vector<BlocoTexto> textos;  // extra text and recipe, supplier, fractioner, conservation, extra fields
  std::optional<TabelaNutricional> nutricao;
  CodigoBarrasEtiqueta codigoBarras;
  std::vector<AlteracaoEtiqueta> alteracoes;

  // Whether the layout changed something of that part (an outline goes around it).
  bool alterada(QStringView parte) const;
};

// The labels of the load held by `carga` for its model: the whole load is written through the model's
// writer without touching the disk and read back through the model's reader (without the files in
// `carga.ArquivosDescartados`), so that each label shows what the scale receives; the writer's notes name
// what was cut or split. `item` 0 gives every label, otherwise only that item's (counting from 1).
// Throws ErroCargaBal when the items are refused.
std::vector<ConteudoEtiqueta> MontarEtiquetas(TVektoCargaBal& carga, const OpcoesEtiqueta& opcoes,
                                              int item = 0);

// The total of `preco` per kilogram for `peso` kilograms, to the cent, halves away from zero (the only
// rounding of the label); none when it does not fit.
std::optional<Dinheiro> TotalDoPeso(Dinheiro preco, Dinheiro peso);

// The line the label carries about its design.
QString AvisoDesenho();

}  // namespace cargabal::etiqueta
