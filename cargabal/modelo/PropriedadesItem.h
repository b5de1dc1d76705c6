#pragma once

// The one table of the item's properties: each property's name in the load-items document
// (docs of the JSON contract), the member that holds it and, from the member's type, its kind. The
// value a new item has (the member's initialiser) is its default. The JSON reader and writer, the
// property sets of the load readers, the fuzz dictionary's test and the round-trip tests all take the
// properties from here, so a property is added to the struct and to this table and nowhere else.
//
// The table is a tuple of typed entries, walked at compile time: a reader or writer built from it
// is the same straight-line code one would write by hand for each member.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "cargabal/modelo/Dinheiro.h"
#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/TVektoCargaBalItem.h"

namespace cargabal::propriedades {

// How a property is written in the document.
enum class Tipo {
  Texto,       // a string
  Inteiro,     // a JSON integer within the member's range (int16 or int32)
  Dinheiro,    // exact decimal with at most four places ("39.90")
  Real,        // a JSON number (double)
  Booleano,    // true or false
  Enumeracao,  // the value's name ("tpvPeso")
};

template <typename T>
constexpr Tipo TipoDoValor() {
  if constexpr (std::is_same_v<T, QString>) {
    return Tipo::Texto;
  } else if constexpr (std::is_same_v<T, cargabal::Dinheiro>) {
    return Tipo::Dinheiro;
  } else if constexpr (std::is_same_v<T, double>) {
    return Tipo::Real;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Tipo::Booleano;
  } else if constexpr (std::is_enum_v<T>) {
    return Tipo::Enumeracao;
  } else {
    static_assert(std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>,
                  "a kind the document has no form for");
    return Tipo::Inteiro;
  }
}

template <typename M>
struct MembroDe;
template <typename R, typename V>
struct MembroDe<V R::*> {
  using Registro = R;
  using Valor = V;
};

// One stored property of the item or of a sub-record.
template <auto Membro>
struct Campo {
  using Registro = typename MembroDe<decltype(Membro)>::Registro;
  using Valor = typename MembroDe<decltype(Membro)>::Valor;
  static constexpr auto kMembro = Membro;
  static constexpr Tipo kTipo = TipoDoValor<Valor>();

  std::string_view nome;

  static Valor& de(Registro& registro) { return registro.*Membro; }
  static const Valor& de(const Registro& registro) { return registro.*Membro; }
};

template <auto Membro>
constexpr Campo<Membro> P(std::string_view nome) {
  return {nome};
}

// A sub-record of the item ("Setor", "Nutricional" ...) and its properties.
template <typename Sub, typename... Campos>
struct Subregistro {
  using Registro = Sub;

  std::string_view nome;
  Sub& (TVektoCargaBalItem::*acessar)();
  std::tuple<Campos...> campos;

  Sub& de(TVektoCargaBalItem& item) const { return (item.*acessar)(); }
  // The item's accessor only hands the member out; nothing is changed through it.
  const Sub& de(const TVektoCargaBalItem& item) const {
    return (const_cast<TVektoCargaBalItem&>(item).*
            acessar)();  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  }
};

template <typename Sub, typename... Campos>
constexpr Subregistro<Sub, Campos...> S(std::string_view nome, Sub& (TVektoCargaBalItem::*acessar)(),
                                        Campos... campos) {
  return {nome, acessar, std::tuple<Campos...>(campos...)};
}

namespace tabela {
using I = TVektoCargaBalItem;
using Se = TVektoCargaBalSetor;
using N = TVektoCargaBalNutricional;
using T = TVektoCargaBalTaras;
using Fo = TVektoCargaBalFornecedor;
using Fr = TVektoCargaBalFracionador;
using Co = TVektoCargaBalConservacao;
using In = TVektoCargaBalInformacaoExtra;
using Te = TVektoCargaBalTeclado;
using E1 = TVektoCargaBalExtra1;
using E2 = TVektoCargaBalExtra2;

// Fracionador and Conservacao share one form, Extra1 and Extra2 another.
template <typename R>
constexpr auto TresDescricoes(std::string_view nome, R& (I::*acessar)()) {
  return S(nome, acessar, P<&R::Codigo>("Codigo"), P<&R::Observacao>("Observacao"),
           P<&R::Descricao1>("Descricao1"), P<&R::Descricao2>("Descricao2"), P<&R::Descricao3>("Descricao3"));
}
template <typename R>
constexpr auto CincoLinhas(std::string_view nome, R& (I::*acessar)()) {
  return S(nome, acessar, P<&R::Codigo>("Codigo"), P<&R::Observacao>("Observacao"), P<&R::Linha1>("Linha1"),
           P<&R::Linha2>("Linha2"), P<&R::Linha3>("Linha3"), P<&R::Linha4>("Linha4"),
           P<&R::Linha5>("Linha5"));
}
}  // namespace tabela

// The item's own properties, in the order the document is written.
inline constexpr auto kPropriedadesDoItem = std::tuple{
    P<&tabela::I::Codigo>("Codigo"),
    P<&tabela::I::Descricao>("Descricao"),
    P<&tabela::I::ValorVenda>("ValorVenda"),
    P<&tabela::I::ModeloEtiqueta>("ModeloEtiqueta"),
    P<&tabela::I::Tipo>("Tipo"),
    P<&tabela::I::Validade>("Validade"),
    P<&tabela::I::Lote>("Lote"),
    P<&tabela::I::TipoValidade>("TipoValidade"),
    P<&tabela::I::CodigoTexto1>("CodigoTexto1"),
    P<&tabela::I::CodigoTexto2>("CodigoTexto2"),
    P<&tabela::I::CodigoTexto3>("CodigoTexto3"),
    P<&tabela::I::CodigoInfoNutr>("CodigoInfoNutr"),
    P<&tabela::I::CodigoTara>("CodigoTara"),
    P<&tabela::I::CodigoFornecedor>("CodigoFornecedor"),
    P<&tabela::I::CodigoFracionador>("CodigoFracionador"),
    P<&tabela::I::CodigoConservacao>("CodigoConservacao"),
    P<&tabela::I::ImpValidade>("ImpValidade"),
    P<&tabela::I::ImpEmbalagem>("ImpEmbalagem"),
    P<&tabela::I::EAN13Fornecedor>("EAN13Fornecedor"),
    P<&tabela::I::CodigoExtra1>("CodigoExtra1"),
    P<&tabela::I::CodigoExtra2>("CodigoExtra2"),
};

// The sub-records, in the order the document is written, each with its properties.
inline constexpr auto kSubregistros = std::tuple{
    S("Setor", &tabela::I::Setor, P<&tabela::Se::Codigo>("Codigo"), P<&tabela::Se::Descricao>("Descricao")),
    S("Nutricional", &tabela::I::Nutricional, P<&tabela::N::Codigo>("Codigo"),
      P<&tabela::N::Descricao>("Descricao"), P<&tabela::N::Qtd>("Qtd"), P<&tabela::N::UndPorcao>("UndPorcao"),
      P<&tabela::N::PartInteira>("PartInteira"), P<&tabela::N::PartDecimal>("PartDecimal"),
      P<&tabela::N::MedCaseira>("MedCaseira"),
      // The classic nutrition facts (NutrientesClassicos).
      P<&tabela::N::ValorEnergetico>("ValorEnergetico"), P<&tabela::N::Carboidrato>("Carboidrato"),
      P<&tabela::N::Proteina>("Proteina"), P<&tabela::N::GorduraTotal>("GorduraTotal"),
      P<&tabela::N::GorduraSaturada>("GorduraSaturada"), P<&tabela::N::GorduraTrans>("GorduraTrans"),
      P<&tabela::N::Fibra>("Fibra"), P<&tabela::N::Sodio>("Sodio"),
      // The RDC 429 block.
      P<&tabela::N::QtdeAutomaticaPorcao429>("QtdeAutomaticaPorcao429"),
      P<&tabela::N::QtdePorcEmb429>("QtdePorcEmb429"), P<&tabela::N::QtdePorcao429>("QtdePorcao429"),
      P<&tabela::N::UndPorcao429>("UndPorcao429"),
      P<&tabela::N::PartIntMedidaCaseira429>("PartIntMedidaCaseira429"),
      P<&tabela::N::PartDecMedidaCaseira429>("PartDecMedidaCaseira429"),
      P<&tabela::N::MedCaseira429>("MedCaseira429"), P<&tabela::N::ValorEnergetico429>("ValorEnergetico429"),
      P<&tabela::N::Carboidrato429>("Carboidrato429"), P<&tabela::N::AcucaresTotais429>("AcucaresTotais429"),
      P<&tabela::N::AcucaresAdicionados429>("AcucaresAdicionados429"),
      P<&tabela::N::Proteinas429>("Proteinas429"), P<&tabela::N::GordurasTotais429>("GordurasTotais429"),
      P<&tabela::N::GordurasSaturadas429>("GordurasSaturadas429"),
      P<&tabela::N::GordurasTrans429>("GordurasTrans429"),
      P<&tabela::N::FibraAlimentar429>("FibraAlimentar429"), P<&tabela::N::Sodio429>("Sodio429"),
      P<&tabela::N::AltoAcucar429>("AltoAcucar429"), P<&tabela::N::AltoGordura429>("AltoGordura429"),
      P<&tabela::N::AltoSodio429>("AltoSodio429"), P<&tabela::N::Lactose429>("Lactose429"),
      P<&tabela::N::Galactose429>("Galactose429"),
      // What the MGV7 layout adds to it.
      P<&tabela::N::ImprimeLactoseGalactose>("ImprimeLactoseGalactose"),
      P<&tabela::N::AcucaresAdicionadosEstendido429>("AcucaresAdicionadosEstendido429"),
      P<&tabela::N::AcucaresTotaisEstendido429>("AcucaresTotaisEstendido429"),
      P<&tabela::N::GordurasTotaisEstendido429>("GordurasTotaisEstendido429"),
      P<&tabela::N::ProteinasEstendido429>("ProteinasEstendido429")),
    S("Tara", &tabela::I::Tara, P<&tabela::T::Codigo>("Codigo"), P<&tabela::T::Descricao>("Descricao"),
      P<&tabela::T::Valor>("Valor"), P<&tabela::T::TipoTara>("TipoTara"),
      P<&tabela::T::ValorMaximoTara>("ValorMaximoTara")),
    S("Fornecedor", &tabela::I::Fornecedor, P<&tabela::Fo::Codigo>("Codigo"),
      P<&tabela::Fo::Observacao>("Observacao"), P<&tabela::Fo::Descricao1>("Descricao1"),
      P<&tabela::Fo::Descricao2>("Descricao2"), P<&tabela::Fo::Descricao3>("Descricao3"),
      P<&tabela::Fo::Descricao4>("Descricao4"), P<&tabela::Fo::Descricao5>("Descricao5")),
    tabela::TresDescricoes<tabela::Fr>("Fracionador", &tabela::I::Fracionador),
    tabela::TresDescricoes<tabela::Co>("Conservacao", &tabela::I::Conservacao),
    S("InformacaoExtra", &tabela::I::InformacaoExtra, P<&tabela::In::Codigo>("Codigo"),
      P<&tabela::In::Observacao>("Observacao"), P<&tabela::In::Receita>("Receita")),
    S("Teclado", &tabela::I::Teclado, P<&tabela::Te::Tecla>("Tecla"),
      P<&tabela::Te::Pagina_Teclado>("Pagina_Teclado"), P<&tabela::Te::Codigo_Teclado>("Codigo_Teclado")),
    tabela::CincoLinhas<tabela::E1>("Extra1", &tabela::I::Extra1),
    tabela::CincoLinhas<tabela::E2>("Extra2", &tabela::I::Extra2),
};

// Calls `f` with each entry of a tuple, in order.
template <typename Tupla, typename F>
constexpr void ParaCada(const Tupla& tupla, F&& f) {
  std::apply([&](const auto&... entrada) { (f(entrada), ...); }, tupla);
}

// Calls `f(prefixo, campo)` for every property in document order: the item's own ones with an empty
// prefix, then each sub-record's with the sub-record's name.
template <typename F>
constexpr void ParaCadaPropriedade(F&& f) {
  ParaCada(kPropriedadesDoItem, [&](const auto& campo) { f(std::string_view(), campo); });
  ParaCada(kSubregistros,
           [&](const auto& sub) { ParaCada(sub.campos, [&](const auto& campo) { f(sub.nome, campo); }); });
}

// The position of a property path ("Codigo", "Nutricional.Sodio") in document order; -1 when the
// table has no such property.
constexpr int PosicaoDoCaminho(std::string_view caminho) {
  int posicao = -1;
  int contador = 0;
  ParaCadaPropriedade([&](std::string_view prefixo, const auto& campo) {
    const bool igual = prefixo.empty() ? caminho == campo.nome
                                       : caminho.size() == prefixo.size() + 1 + campo.nome.size() &&
                                             caminho.starts_with(prefixo) && caminho[prefixo.size()] == '.' &&
                                             caminho.ends_with(campo.nome);
    if (igual && posicao < 0) posicao = contador;
    ++contador;
  });
  return posicao;
}

constexpr int QuantidadeDePropriedades() {
  int contador = 0;
  ParaCadaPropriedade([&](std::string_view, const auto&) { ++contador; });
  return contador;
}

// A property path checked against the table when the program is compiled: a misspelt name in a
// layout's property set does not build.
class Caminho {
 public:
  consteval Caminho(const char* texto) : m_texto(texto) {  // NOLINT(google-explicit-constructor)
    if (PosicaoDoCaminho(m_texto) < 0) throw "propriedade que o item não tem";
  }
  constexpr std::string_view texto() const { return m_texto; }
  constexpr int posicao() const { return PosicaoDoCaminho(m_texto); }

 private:
  std::string_view m_texto;
};

// The name of a sub-record ("Fornecedor"), checked against the table when the program is compiled.
class NomeSubregistro {
 public:
  consteval NomeSubregistro(const char* texto) : m_texto(texto) {  // NOLINT(google-explicit-constructor)
    bool existe = false;
    ParaCada(kSubregistros, [&](const auto& sub) { existe = existe || sub.nome == m_texto; });
    if (!existe) throw "sub-registro que o item não tem";
  }
  constexpr std::string_view texto() const { return m_texto; }

 private:
  std::string_view m_texto;
};

// Every property path in document order.
std::vector<std::string> TodosOsCaminhos();
// The paths from `primeiro` to `ultimo` in document order, both included.
std::vector<std::string> Faixa(Caminho primeiro, Caminho ultimo);
// The paths of every property of one sub-record ("Fornecedor" gives "Fornecedor.Codigo" ...).
std::vector<std::string> DoSubregistro(NomeSubregistro nome);

}  // namespace cargabal::propriedades
