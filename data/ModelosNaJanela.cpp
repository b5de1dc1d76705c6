/*
 * Answers the window's questions about a model from one fixed table, kOferecidos. Lookups scan it
 * from the start, so the table's order is also the order of the format list.
 */
#include "data/ModelosNaJanela.h"

#include <array>

#include "cargabal/modelo/Modelos.h"

namespace cargabal {
namespace {

// In the order of the format list.
constexpr std::array<ModeloNaJanela, 2> kOferecidos = {{
    {modToledoMGV5, false, true},
    {modFilizola, true, false},
}};

}  // namespace

ModeloNaJanela NaJanela(TVektoCargaBalModelo modelo) {
  for (const ModeloNaJanela& m : kOferecidos)
    if (m.modelo == modelo) return m;
  // A model missing from the table gets both flags false.
  return {modelo};
}

std::vector<TVektoCargaBalModelo> ModelosDaJanela() {
  std::vector<TVektoCargaBalModelo> modelos;
  modelos.reserve(kOferecidos.size());
  for (const ModeloNaJanela& m : kOferecidos) modelos.push_back(m.modelo);
  return modelos;
}

QStringList ArquivosDescartadosNaJanela(TVektoCargaBalModelo modelo) {
  QStringList nomes;
  if (!NaJanela(modelo).soArquivoDeItens) return nomes;
  for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
    const auto tipo = static_cast<TipoArquivo>(k);
    const QString nome = NomeArquivo(modelo, tipo);
    // The item file (Produtos) is always kept, and file types for which the model names no file
    // are skipped.
    if (tipo != TipoArquivo::Produtos && !nome.isEmpty()) nomes << nome;
  }
  nomes.sort();
  return nomes;
}

}  // namespace cargabal
