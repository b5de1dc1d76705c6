/*
 * Checks the property table while compiling and builds runtime lists of property paths from it in
 * document order.
 */
#include "cargabal/modelo/PropriedadesItem.h"

namespace cargabal::propriedades {

static_assert(QuantidadeDePropriedades() > 0);
static_assert(PosicaoDoCaminho("Codigo") == 0);
static_assert(PosicaoDoCaminho("Nutricional.Sodio") > PosicaoDoCaminho("Nutricional.ValorEnergetico"));
// "Setor" names a sub-record, not a property, so it has no position.
static_assert(PosicaoDoCaminho("Nutricional.Nada") < 0 && PosicaoDoCaminho("Setor") < 0);

std::vector<std::string> TodosOsCaminhos() {
  std::vector<std::string> caminhos;
  ParaCadaPropriedade([&](std::string_view prefixo, const auto& campo) {
    std::string caminho(prefixo);
    // The item's own properties have an empty prefix and stay bare ("Codigo"); a sub-record's get
    // "Setor.Codigo".
    if (!caminho.empty()) caminho += '.';
    caminho += campo.nome;
    caminhos.push_back(std::move(caminho));
  });
  return caminhos;
}

std::vector<std::string> Faixa(Caminho primeiro, Caminho ultimo) {
  const std::vector<std::string> todos = TodosOsCaminhos();
  return {todos.begin() + primeiro.posicao(), todos.begin() + ultimo.posicao() + 1};
}

std::vector<std::string> DoSubregistro(NomeSubregistro nome) {
  std::vector<std::string> caminhos;
  ParaCada(kSubregistros, [&](const auto& sub) {
    // Only the named sub-record contributes; NomeSubregistro ensures one matches while compiling.
    if (sub.nome != nome.texto()) return;
    ParaCada(sub.campos, [&](const auto& campo) {
      caminhos.push_back(std::string(sub.nome) + '.' + std::string(campo.nome));
    });
  });
  return caminhos;
}

}  // namespace cargabal::propriedades
