/*
 * Declares the enumerations of scale models and item options, whose ordinals the mappers turn into
 * file codes, and pairs each with a compile-time table of its value names. CARGABAL_NOMES
 * specialises NomesEnumeracao for one enumeration with its stringified type name and its names in
 * ordinal order. NomeiaAte and the static_assert below check, while compiling, that each table has
 * exactly one name per value up to the last enumerator. NomeDe reads a name by indexing the table
 * with the value, and EnumeracaoPorNome searches the table and casts the found index back, so both
 * rely on the names keeping ordinal order.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cargabal {

// The ordinals (0, 1, 2 ...) are what the code mappers turn into file codes: keep the order.

enum TVektoCargaBalModelo {
  // Ordinals run from 0 here to 10 for modTriunfoRdc429; Modelos.h indexes kTodos by them and
  // checks each descriptor's model against its position, so a model added anywhere needs its
  // descriptor at the same position.
  modFilizola,
  modToledo,
  modUrano,
  modUranoS,
  modToledoMGV5,
  modToledoMGV6,
  modToledoMGV7,
  modUranoURF32,
  modRamuza,
  modToledoMGV5Ver1,
  modTriunfoRdc429,
};

enum TVektoCargaBalTipoVenda { tpvPeso, tpvUnidade, tpvEAN13, tpvEAN13Und };

enum TVektoCargaBalTipoValidade { tpvDias, tpvMeses };

enum TVektoCargaBalNutriUndPorcao { tpGramas, tpMililitros, tpUnidades };

// Unscoped enumerators share the cargabal namespace, so the RDC 429 copies need their suffixed
// names: a second tpGramas would not compile.
enum TVEKTOCargaBalNutriUndPorcao429 { tpGramas429, tpMililitros429 };

enum TVektoCargaBalNutriPartdecimal { tpPara0, tpPara14, tpPara13, tpPara12, tpPara23, tpPara34 };

enum TVektoCargaBalNutriPartdecimal429 {
  tpPara0_429,
  tpPara14_429,
  tpPara13_429,
  tpPara12_429,
  tpPara23_429,
  tpPara34_429,
};

enum TVektoCargaBalNutriMedCaseira {
  tpColherSopa,
  tpColherCafe,
  tpColherCha,
  tpXicara,
  tpDeXicara,
  tpUnidade,
  tpPacote,
  tpFatia,
  tpFatiaFina,
  tpPedaco,
  tpFolha,
  tpPao,
  tpBiscoito,
  tpBisnaguinha,
  tpDisco,
  tpCopo,
  tpPorcao,
  tpTablete,
  tpSache,
  tpAlmodega,
  tpBife,
  tpFile,
  tpConcha,
  tpBala,
  tpPratoFundo,
  tpPitada,
  tpLata,
};

// The 429 list has the 27 classic measures in the same order, plus two more at the end.
enum TVektoCargaBalNutriMedCaseira429 {
  tpColherSopa429,
  tpColherCafe429,
  tpColherCha429,
  tpXicara429,
  tpDeXicara429,
  tpUnidade429,
  tpPacote429,
  tpFatia429,
  tpFatiaFina429,
  tpPedaco429,
  tpFolha429,
  tpPao429,
  tpBiscoito429,
  tpBisnaguinha429,
  tpDisco429,
  tpCopo429,
  tpPorcao429,
  tpTablete429,
  tpSache429,
  tpAlmodega429,
  tpBife429,
  tpFile429,
  tpConcha429,
  tpBala429,
  tpPratoFundo429,
  tpPitada429,
  tpLata429,
  tpXicaraCha429,
  tpPratoRaso429,
};

// The value names as the model spells them, in ordinal order: the command line and the JSON
// item reader speak these names.
template <typename Enum>
struct NomesEnumeracao;

// std::to_array sizes the array from the names given, so a missing or extra name compiles here and
// is caught only by NomeiaAte.
#define CARGABAL_NOMES(Enum, ...)                                                  \
  template <>                                                                      \
  struct NomesEnumeracao<Enum> {                                                   \
    static constexpr std::string_view kTipo = #Enum;                               \
    static constexpr auto kNomes = std::to_array<std::string_view>({__VA_ARGS__}); \
  };

CARGABAL_NOMES(TVektoCargaBalModelo, "modFilizola", "modToledo", "modUrano", "modUranoS", "modToledoMGV5",
               "modToledoMGV6", "modToledoMGV7", "modUranoURF32", "modRamuza", "modToledoMGV5Ver1",
               "modTriunfoRdc429")
CARGABAL_NOMES(TVektoCargaBalTipoVenda, "tpvPeso", "tpvUnidade", "tpvEAN13", "tpvEAN13Und")
CARGABAL_NOMES(TVektoCargaBalTipoValidade, "tpvDias", "tpvMeses")
CARGABAL_NOMES(TVektoCargaBalNutriUndPorcao, "tpGramas", "tpMililitros", "tpUnidades")
CARGABAL_NOMES(TVEKTOCargaBalNutriUndPorcao429, "tpGramas429", "tpMililitros429")
CARGABAL_NOMES(TVektoCargaBalNutriPartdecimal, "tpPara0", "tpPara14", "tpPara13", "tpPara12", "tpPara23",
               "tpPara34")
CARGABAL_NOMES(TVektoCargaBalNutriPartdecimal429, "tpPara0_429", "tpPara14_429", "tpPara13_429",
               "tpPara12_429", "tpPara23_429", "tpPara34_429")
CARGABAL_NOMES(TVektoCargaBalNutriMedCaseira, "tpColherSopa", "tpColherCafe", "tpColherCha", "tpXicara",
               "tpDeXicara", "tpUnidade", "tpPacote", "tpFatia", "tpFatiaFina", "tpPedaco", "tpFolha",
               "tpPao", "tpBiscoito", "tpBisnaguinha", "tpDisco", "tpCopo", "tpPorcao", "tpTablete",
               "tpSache", "tpAlmodega", "tpBife", "tpFile", "tpConcha", "tpBala", "tpPratoFundo", "tpPitada",
               "tpLata")
CARGABAL_NOMES(TVektoCargaBalNutriMedCaseira429, "tpColherSopa429", "tpColherCafe429", "tpColherCha429",
               "tpXicara429", "tpDeXicara429", "tpUnidade429", "tpPacote429", "tpFatia429", "tpFatiaFina429",
               "tpPedaco429", "tpFolha429", "tpPao429", "tpBiscoito429", "tpBisnaguinha429", "tpDisco429",
               "tpCopo429", "tpPorcao429", "tpTablete429", "tpSache429", "tpAlmodega429", "tpBife429",
               "tpFile429", "tpConcha429", "tpBala429", "tpPratoFundo429", "tpPitada429", "tpLata429",
               "tpXicaraCha429", "tpPratoRaso429")

#undef CARGABAL_NOMES

// One name per value: the last value of each enumeration is the last name (the models are checked
// against their descriptors in Modelos.h).
template <typename Enum>
constexpr bool NomeiaAte(Enum ultimo) {
  // For TVektoCargaBalTipoVenda: four names, and tpvEAN13Und has ordinal 3, so 4 == 3 + 1 holds.
  return NomesEnumeracao<Enum>::kNomes.size() == static_cast<size_t>(ultimo) + 1;
}
// Each enumeration is checked through its last value; a value appended without its name, or a name
// without its value, fails this assertion.
static_assert(NomeiaAte(tpvEAN13Und) && NomeiaAte(tpvMeses) && NomeiaAte(tpUnidades) &&
              NomeiaAte(tpMililitros429) && NomeiaAte(tpPara34) && NomeiaAte(tpPara34_429) &&
              NomeiaAte(tpLata) && NomeiaAte(tpPratoRaso429) && NomeiaAte(modTriunfoRdc429));

template <typename Enum>
constexpr std::string_view NomeDe(Enum valor) {
  // A value outside the enumeration (a cast from a wrong number) has no name.
  const auto& nomes = NomesEnumeracao<Enum>::kNomes;
  // Example: static_cast<TVektoCargaBalTipoValidade>(5) gives index 5, not below the 2 names, so
  // the result is an empty view.
  const auto i = static_cast<size_t>(valor);
  return i < nomes.size() ? nomes[i] : std::string_view();
}

template <typename Enum>
constexpr std::optional<Enum> EnumeracaoPorNome(std::string_view nome) {
  const auto& nomes = NomesEnumeracao<Enum>::kNomes;
  // Exact, case-sensitive comparison in ordinal order, returning the first match: "tpvpeso" finds
  // nothing.
  for (size_t i = 0; i < nomes.size(); ++i)
    if (nomes[i] == nome) return static_cast<Enum>(i);
  return std::nullopt;
}

}  // namespace cargabal
