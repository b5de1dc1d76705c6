#pragma once

// Every scale model in one place: its texts, its writer and layout version, the Toledo family's
// profile, the file name of each kind of output file, the rule of its text code, its reader, the
// properties its layout carries and how its records end. The run, the readers, the command line's
// help, the window's format list, the fuzz targets and the tests take their facts and their lists of
// models from here; a model added to the enumeration without its complete descriptor does not
// compile (see Descritor).

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cargabal/modelo/Enumeracoes.h"

namespace cargabal {

class ExecucaoCarga;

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

// The writers, one per layout (cargabal/formats/). Each walks the items in order, fills only the
// lists of its model and reports one progress event per item; naming and saving belong to the run.
void GerarFilizola(ExecucaoCarga& g);
void GerarToledo(ExecucaoCarga& g);  // Toledo (version 0) and the Toledo MGV family
void GerarUrano(ExecucaoCarga& g);
void GerarUranoS(ExecucaoCarga& g);
void GerarUranoURF32(ExecucaoCarga& g);
void GerarRamuza(ExecucaoCarga& g);

// The readers, one per layout (cargabal/leitura/), each the inverse of the writer of the same name,
// and the property paths each layout carries ("Codigo", "Setor.Descricao" ...).
namespace leitura {
struct Contexto;
using Propriedades = std::set<std::string>;
void LerFilizola(Contexto& c);
void LerToledo(Contexto& c);     // Toledo (TXITENS.TXT)
void LerToledoMGV(Contexto& c);  // Toledo MGV5 Ver1, MGV5, MGV6, MGV7 and Triunfo
void LerUrano(Contexto& c);      // Urano and Urano S
void LerUranoURF32(Contexto& c);
void LerRamuza(Contexto& c);
extern const Propriedades kPropriedadesFilizola;
extern const Propriedades kPropriedadesToledo;
extern const Propriedades kPropriedadesUrano;
extern const Propriedades kPropriedadesUranoURF32;
extern const Propriedades kPropriedadesRamuza;
const Propriedades& PropriedadesToledoMGV(TVektoCargaBalModelo modelo);
// A set that is the same for every model of a layout, in the form the descriptor holds.
template <const Propriedades& kConjunto>
const Propriedades& Sempre(TVektoCargaBalModelo) {
  return kConjunto;
}
}  // namespace leitura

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

// How the window offers a model on its "Configurações" tab.
struct ModeloNaJanela {
  int posicao = 0;                 // 1, 2 ... in the format list; 0: not offered
  bool soArquivoDeItens = false;   // the load keeps the item file only: the side files leave the folder
  bool limparStatusAoFim = false;  // a successful run puts the status line and the bar back at rest
};

struct DescritorModelo {
  TVektoCargaBalModelo modelo;
  const char* texto;  // "Toledo MGV5", "Urano (S)" ...: the command line and the window speak it
  void (*escritor)(ExecucaoCarga&);
  int versao;  // the layout version the writer receives (ExecucaoCarga::Versao)
  std::optional<PerfilToledo> perfilToledo;
  RegraCodigoTexto codigoTexto;
  // The file name of each kind, in TipoArquivo order; none where the model has no file of that kind.
  std::array<const char*, kQuantidadeTiposArquivo> arquivos;
  void (*leitor)(leitura::Contexto&);
  const leitura::Propriedades& (*propriedades)(TVektoCargaBalModelo);  // what the layout carries
  FimDeRegistros registros;
  ModeloNaJanela janela = {};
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
using leitura::Sempre;

constexpr size_t kQuantidadeModelos = NomesEnumeracao<TVektoCargaBalModelo>::kNomes.size();

// In enumeration order.
inline constexpr std::array<DescritorModelo, kQuantidadeModelos> kTodos = {{
    {modFilizola,
     "Filizola",
     GerarFilizola,
     0,
     std::nullopt,
     R::Normalizado,
     {"CADTXT.TXT", "SETORTXT.TXT", "REC_ASS.TXT", "NUTRI.TXT"},
     leitura::LerFilizola,
     Sempre<leitura::kPropriedadesFilizola>,
     F::Linha,
     {.posicao = 2, .soArquivoDeItens = true}},
    {modToledo,
     "Toledo",
     GerarToledo,
     0,
     std::nullopt,
     R::Nenhuma,
     {"TXITENS.TXT", nullptr, nullptr, nullptr, nullptr, nullptr, "TARA.TXT"},
     leitura::LerToledo,
     Sempre<leitura::kPropriedadesToledo>,
     F::Linha},
    {modUrano, "Urano", GerarUrano, 0, std::nullopt, R::Nenhuma, kArquivosUrano, leitura::LerUrano,
     Sempre<leitura::kPropriedadesUrano>, F::ETXAntesDeCRLF},
    {modUranoS, "Urano (S)", GerarUranoS, 0, std::nullopt, R::Nenhuma, kArquivosUrano, leitura::LerUrano,
     Sempre<leitura::kPropriedadesUrano>, F::ETXAntesDeCRLF},
    {modToledoMGV5,
     "Toledo MGV5",
     GerarToledo,
     2,
     P{P::Item::MGV5, P::Nutricional::Classico, P::Tara::Curta, true, false, false},
     R::Normalizado,
     kArquivosToledoMGV,
     leitura::LerToledoMGV,
     leitura::PropriedadesToledoMGV,
     F::Linha,
     {.posicao = 1, .limparStatusAoFim = true}},
    {modToledoMGV6, "Toledo MGV6", GerarToledo, 3,
     P{P::Item::MGV6, P::Nutricional::Classico, P::Tara::MGV6, true, true, true}, R::Normalizado,
     kArquivosToledoMGV, leitura::LerToledoMGV, leitura::PropriedadesToledoMGV, F::Linha},
    {modToledoMGV7, "Toledo MGV7", GerarToledo, 4,
     P{P::Item::MGV6, P::Nutricional::MGV7, P::Tara::MGV6, true, true, true}, R::Normalizado,
     kArquivosToledoMGV, leitura::LerToledoMGV, leitura::PropriedadesToledoMGV, F::Linha},
    {modUranoURF32,
     "Urano URF32",
     GerarUranoURF32,
     0,
     std::nullopt,
     R::Nenhuma,
     {"PRODUTOS.TXT", nullptr, "RECEITAS.TXT", "INFORMACOESNUTRICIONAIS.TXT",
      "PRODUTOSINFORMACOESNUTRICIONAIS.TXT", "PRODUTOSRECEITAS.TXT"},
     leitura::LerUranoURF32,
     Sempre<leitura::kPropriedadesUranoURF32>,
     F::Linha},
    {modRamuza,
     "Ramuza",
     GerarRamuza,
     0,
     std::nullopt,
     R::Nenhuma,
     {"RAMUZA_ORIGINAL.TXT"},
     leitura::LerRamuza,
     Sempre<leitura::kPropriedadesRamuza>,
     F::Linha},
    // No scale documents names for this variant; it saves under the Toledo MGV5 names.
    {modToledoMGV5Ver1, "Toledo MGV5 Ver1", GerarToledo, 1,
     P{P::Item::MGV5Ver1, P::Nutricional::Classico, P::Tara::Curta, false, false, false}, R::DoItem,
     kArquivosToledoMGV, leitura::LerToledoMGV, leitura::PropriedadesToledoMGV, F::Linha},
    {modTriunfoRdc429, "Triunfo MGV5 Ver2 RDC429", GerarToledo, 4,
     P{P::Item::MGV6, P::Nutricional::Triunfo, P::Tara::Curta, true, true, true}, R::Normalizado,
     kArquivosToledoMGV, leitura::LerToledoMGV, leitura::PropriedadesToledoMGV, F::Linha},
}};

// A descriptor is complete when it names its model, has a text, a writer, an item file, a reader, its
// properties and its end of records, and a Toledo family profile exactly when its writer is the
// family's with a version above 0 (and then the family's reader).
constexpr bool Completo(const DescritorModelo& d, size_t ordinal) {
  if (static_cast<size_t>(d.modelo) != ordinal) return false;
  if (!d.texto || !d.texto[0] || !d.escritor || !d.arquivos[0]) return false;
  if (!d.leitor || !d.propriedades || d.registros == FimDeRegistros::Nenhum) return false;
  const bool familia = d.escritor == GerarToledo && d.versao > 0;
  if (familia != d.perfilToledo.has_value()) return false;
  if (familia != (d.leitor == leitura::LerToledoMGV)) return false;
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
                                            nullptr,
                                            0,
                                            std::nullopt,
                                            R::Nenhuma,
                                            {},
                                            nullptr,
                                            nullptr,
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

// The files a load of the model written by the window (and by `cargabal exportar`) does not keep
// (TVektoCargaBal::ArquivosDescartados): for Filizola "NUTRI.TXT", "REC_ASS.TXT" and "SETORTXT.TXT".
QStringList ArquivosDescartadosNaJanela(TVektoCargaBalModelo modelo);

// The models the window offers, in the order of its format list.
std::vector<TVektoCargaBalModelo> ModelosDaJanela();

// The name of the model's load folder below "Arquivos Balança": its text without blanks and brackets
// ("ToledoMGV5", "UranoS").
QString NomePastaModelo(TVektoCargaBalModelo modelo);

// A model by its enumeration name ("modToledoMGV5"), its text ("Toledo MGV5") or the name of its load
// folder ("ToledoMGV5", an instance of the nightly export service).
std::optional<TVektoCargaBalModelo> ModeloPorNome(const QString& nome);

}  // namespace cargabal
