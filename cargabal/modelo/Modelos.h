#pragma once

// Every scale model in one place: its texts, its writer and layout version, the Toledo family's
// profile, the file name of each kind of output file, the rule of its text code, its reader, the
// properties its layout carries and how its records end. The run, the readers, the command line's
// help, the window's format list, the fuzz targets and the tests take their facts and their lists of
// models from here; a model added to the enumeration without its complete descriptor does not
// compile (see Descritor). The descriptor names its writer, reader and property set by the
// enumerations below: the layers above the model (cargabal/formats/, cargabal/leitura/) turn each name
// into its function, and a name without one does not compile there either.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cargabal/modelo/Enumeracoes.h"

namespace cargabal {

// The kinds of output file of a run, in save order.
enum class TipoArquivo {
  Produtos,
  Setores,
  Receitas,
  Nutricionais,
  ProdutosNutricionais,
  ProdutosReceitas,
  Taras,
  Fornecedores,
  Fracionadores,
  CampoExtra1,
  CampoExtra2,
  Conservacoes,
  Teclados,
};
constexpr int kQuantidadeTiposArquivo = 13;

// The writer of a layout (cargabal/formats/Escritores.h names the function of each). Each walks the
// items in order, fills only the lists of its model and reports one progress event per item; naming and
// saving belong to the run.
enum class Escritor {
  Nenhum,  // no descriptor says this: a descriptor must choose
  Filizola,
  Toledo,  // Toledo (version 0) and the Toledo MGV family
  Urano,
  UranoS,
  UranoURF32,
  Ramuza,
};

// The reader of a layout (cargabal/leitura/Leitores.h names the function of each), the inverse of the
// writer of the same name.
enum class Leitor {
  Nenhum,  // no descriptor says this: a descriptor must choose
  Filizola,
  Toledo,     // Toledo (TXITENS.TXT)
  ToledoMGV,  // Toledo MGV5 Ver1, MGV5, MGV6, MGV7 and Triunfo
  Urano,      // Urano and Urano S
  UranoURF32,
  Ramuza,
};

// The property paths a layout carries ("Codigo", "Setor.Descricao" ...), by the set of its layout
// (cargabal/leitura/Leitores.h names each set; leitura::PropriedadesDoModelo gives them).
enum class ConjuntoPropriedades {
  Nenhum,  // no descriptor says this: a descriptor must choose
  Filizola,
  Toledo,
  ToledoMGV,  // one set for each model of the family, from its profile
  Urano,
  UranoURF32,
  Ramuza,
};

// How the records of a layout's files end, for reading them back.
enum class FimDeRegistros {
  Nenhum,         // no descriptor says this: a descriptor must choose
  Linha,          // CR LF (LF alone is read too)
  ETXAntesDeCRLF  // ETX and then CR LF; an LF inside the record is data (Urano, Urano S)
};

// What sets one member of the Toledo MGV family apart (Toledo MGV5 Ver1, MGV5, MGV6, MGV7 and
// Triunfo MGV5 Ver2 RDC429); the writer and the reader of the family both follow it.
struct PerfilToledo {
  enum class Item { MGV5Ver1, MGV5, MGV6 };            // 113 characters; 150 with four zeros; 150
  enum class Nutricional { Classico, MGV7, Triunfo };  // 45, 131 or 106 characters
  enum class Tara { Curta, MGV6 };                     // 30 or 38 characters
  Item item;
  Nutricional nutricional;
  Tara tara;
  bool teclado;            // TXTECLAS.TXT key lines
  bool cabecalhosTeclado;  // one "OBS" line per keyboard, at the top of TXTECLAS.TXT
  bool camposExtras;       // CodigoExtra1 and CodigoExtra2 in the item record; CAMPEXT1/2.TXT
};

// How a layout that links items to their text records finds the text code.
enum class RegraCodigoTexto {
  Nenhuma,      // the layout has no text record linked by code
  DoItem,       // the item's own Codigo; InformacaoExtra.Codigo is left alone (Toledo MGV5 Ver1)
  Normalizado,  // TVektoCargaBalItem::CodigoInformacaoExtra: no text means 0, a text without a code
                // takes the item's Codigo
};

struct DescritorModelo {
  TVektoCargaBalModelo modelo;
  const char* texto;  // "Toledo MGV5", "Urano (S)" ...: the command line and the window speak it
  Escritor escritor;
  int versao;  // the layout version the writer receives (ExecucaoCarga::Versao)
  std::optional<PerfilToledo> perfilToledo;
  RegraCodigoTexto codigoTexto;
  // The file name of each kind, in TipoArquivo order; none where the model has no file of that kind.
  std::array<const char*, kQuantidadeTiposArquivo> arquivos;
  Leitor leitor;
  ConjuntoPropriedades propriedades;  // what the layout carries
  FimDeRegistros registros;
};

namespace descritores {

// The Toledo MGV file names, one row per kind.
constexpr std::array<const char*, kQuantidadeTiposArquivo> kArquivosToledoMGV = {
    "ITENSMGV.TXT", "DEPTO.TXT",    "TXINFO.TXT",   "INFNUTRI.TXT", nullptr,        nullptr,       "TARA.TXT",
    "TXFORN.TXT",   "FRACIONA.TXT", "CAMPEXT1.TXT", "CAMPEXT2.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"};
constexpr std::array<const char*, kQuantidadeTiposArquivo> kArquivosUrano = {"PRODUTOS.TXT"};

using P = PerfilToledo;
using R = RegraCodigoTexto;
using F = FimDeRegistros;
using E = Escritor;
using L = Leitor;
using C = ConjuntoPropriedades;

constexpr size_t kQuantidadeModelos = NomesEnumeracao<TVektoCargaBalModelo>::kNomes.size();

// In enumeration order.
inline constexpr std::array<DescritorModelo, kQuantidadeModelos> kTodos = {{
    {modFilizola,
     "Filizola",
     E::Filizola,
     0,
     std::nullopt,
     R::Normalizado,
     {"CADTXT.TXT", "SETORTXT.TXT", "REC_ASS.TXT", "NUTRI.TXT"},
     L::Filizola,
     C::Filizola,
     F::Linha},
    {modToledo,
     "Toledo",
     E::Toledo,
     0,
     std::nullopt,
     R::Nenhuma,
     {"TXITENS.TXT", nullptr, nullptr, nullptr, nullptr, nullptr, "TARA.TXT"},
     L::Toledo,
     C::Toledo,
     F::Linha},
    {modUrano, "Urano", E::Urano, 0, std::nullopt, R::Nenhuma, kArquivosUrano, L::Urano, C::Urano,
     F::ETXAntesDeCRLF},
    {modUranoS, "Urano (S)", E::UranoS, 0, std::nullopt, R::Nenhuma, kArquivosUrano, L::Urano, C::Urano,
     F::ETXAntesDeCRLF},
    {modToledoMGV5, "Toledo MGV5", E::Toledo, 2,
     P{P::Item::MGV5, P::Nutricional::Classico, P::Tara::Curta, true, false, false}, R::Normalizado,
     kArquivosToledoMGV, L::ToledoMGV, C::ToledoMGV, F::Linha},
    {modToledoMGV6, "Toledo MGV6", E::Toledo, 3,
     P{P::Item::MGV6, P::Nutricional::Classico, P::Tara::MGV6, true, true, true}, R::Normalizado,
     kArquivosToledoMGV, L::ToledoMGV, C::ToledoMGV, F::Linha},
    {modToledoMGV7, "Toledo MGV7", E::Toledo, 4,
     P{P::Item::MGV6, P::Nutricional::MGV7, P::Tara::MGV6, true, true, true}, R::Normalizado,
     kArquivosToledoMGV, L::ToledoMGV, C::ToledoMGV, F::Linha},
    {modUranoURF32,
     "Urano URF32",
     E::UranoURF32,
     0,
     std::nullopt,
     R::Nenhuma,
     {"PRODUTOS.TXT", nullptr, "RECEITAS.TXT", "INFORMACOESNUTRICIONAIS.TXT",
      "PRODUTOSINFORMACOESNUTRICIONAIS.TXT", "PRODUTOSRECEITAS.TXT"},
     L::UranoURF32,
     C::UranoURF32,
     F::Linha},
    {modRamuza,
     "Ramuza",
     E::Ramuza,
     0,
     std::nullopt,
     R::Nenhuma,
     {"RAMUZA_ORIGINAL.TXT"},
     L::Ramuza,
     C::Ramuza,
     F::Linha},
    // No scale documents names for this variant; it saves under the Toledo MGV5 names.
    {modToledoMGV5Ver1, "Toledo MGV5 Ver1", E::Toledo, 1,
     P{P::Item::MGV5Ver1, P::Nutricional::Classico, P::Tara::Curta, false, false, false}, R::DoItem,
     kArquivosToledoMGV, L::ToledoMGV, C::ToledoMGV, F::Linha},
    {modTriunfoRdc429, "Triunfo MGV5 Ver2 RDC429", E::Toledo, 4,
     P{P::Item::MGV6, P::Nutricional::Triunfo, P::Tara::Curta, true, true, true}, R::Normalizado,
     kArquivosToledoMGV, L::ToledoMGV, C::ToledoMGV, F::Linha},
}};

// A descriptor is complete when it names its model, has a text, a writer, an item file, a reader, its
// properties and its end of records, and a Toledo family profile exactly when its writer is the
// family's with a version above 0 (and then the family's reader).
constexpr bool Completo(const DescritorModelo& d, size_t ordinal) {
  if (static_cast<size_t>(d.modelo) != ordinal) return false;
  if (!d.texto || !d.texto[0] || d.escritor == E::Nenhum || !d.arquivos[0]) return false;
  if (d.leitor == L::Nenhum || d.propriedades == C::Nenhum || d.registros == F::Nenhum) return false;
  const bool familia = d.escritor == E::Toledo && d.versao > 0;
  if (familia != d.perfilToledo.has_value()) return false;
  if (familia != (d.leitor == L::ToledoMGV) || familia != (d.propriedades == C::ToledoMGV)) return false;
  if (d.perfilToledo && d.perfilToledo->item == P::Item::MGV5Ver1) return d.codigoTexto == R::DoItem;
  return true;
}

consteval const DescritorModelo& Verificado(TVektoCargaBalModelo modelo) {
  const auto ordinal = static_cast<size_t>(modelo);
  if (ordinal >= kTodos.size() || !Completo(kTodos[ordinal], ordinal))
    throw "o modelo não tem descritor completo em kTodos, na posição do seu valor";
  return kTodos[ordinal];
}

// What a value outside the enumeration gets: no text, no writer, no file.
inline constexpr DescritorModelo kNenhum = {static_cast<TVektoCargaBalModelo>(-1),
                                            "",
                                            E::Nenhum,
                                            0,
                                            std::nullopt,
                                            R::Nenhuma,
                                            {},
                                            L::Nenhum,
                                            C::Nenhum,
                                            F::Nenhum};

}  // namespace descritores

static_assert(NomesEnumeracao<TVektoCargaBalModelo>::kNomes.size() == descritores::kTodos.size(),
              "every model has one name and one descriptor");

// The descriptor of a model. Every enumerator has its case here, and each case checks its
// descriptor while compiling: a new model without a complete descriptor is an error (-Werror=switch
// for the missing case, the failed constant evaluation for a missing or incomplete descriptor).
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
#endif
constexpr const DescritorModelo& Descritor(TVektoCargaBalModelo modelo) {
  using descritores::Verificado;
  switch (modelo) {
    case modFilizola:
      return Verificado(modFilizola);
    case modToledo:
      return Verificado(modToledo);
    case modUrano:
      return Verificado(modUrano);
    case modUranoS:
      return Verificado(modUranoS);
    case modToledoMGV5:
      return Verificado(modToledoMGV5);
    case modToledoMGV6:
      return Verificado(modToledoMGV6);
    case modToledoMGV7:
      return Verificado(modToledoMGV7);
    case modUranoURF32:
      return Verificado(modUranoURF32);
    case modRamuza:
      return Verificado(modRamuza);
    case modToledoMGV5Ver1:
      return Verificado(modToledoMGV5Ver1);
    case modTriunfoRdc429:
      return Verificado(modTriunfoRdc429);
  }
  return descritores::kNenhum;
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// Every descriptor, in enumeration order.
constexpr const std::array<DescritorModelo, descritores::kQuantidadeModelos>& Descritores() {
  return descritores::kTodos;
}

// The model's text ("Toledo MGV5", "Urano (S)" ...).
QString TextoModelo(TVektoCargaBalModelo modelo);

// The file name of a kind for a model, empty where the model has no file of that kind.
QString NomeArquivo(TVektoCargaBalModelo modelo, TipoArquivo tipo);

// The name of the model's load folder below "Arquivos Balança": its text without blanks and brackets
// ("ToledoMGV5", "UranoS").
QString NomePastaModelo(TVektoCargaBalModelo modelo);

// A model by its enumeration name ("modToledoMGV5"), its text ("Toledo MGV5") or the name of its load
// folder ("ToledoMGV5", an instance of the nightly export service).
std::optional<TVektoCargaBalModelo> ModeloPorNome(const QString& nome);

}  // namespace cargabal
