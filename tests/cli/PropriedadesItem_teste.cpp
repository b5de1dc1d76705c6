// The table of the item's properties: it agrees with the load-items contract, every property it lists
// goes through the JSON writer and reader unchanged, and the fuzz dictionary holds its names.

#include <gtest/gtest.h>

#include <QFile>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "cargabal/leitura/Leitura.h"
#include "cargabal/modelo/Modelos.h"
#include "cargabal/modelo/PropriedadesItem.h"
#include "cli/EscritaItensJson.h"
#include "cli/LeitorItensJson.h"

using namespace cargabal;
namespace p = cargabal::propriedades;

namespace {

std::string caminho(std::string_view prefixo, std::string_view nome) {
  return prefixo.empty() ? std::string(nome) : std::string(prefixo) + '.' + std::string(nome);
}

// The paths of the table whose kind is `tipo`.
std::set<std::string> doTipo(p::Tipo tipo) {
  std::set<std::string> caminhos;
  p::ParaCadaPropriedade([&](std::string_view prefixo, const auto& campo) {
    if (campo.kTipo == tipo) caminhos.insert(caminho(prefixo, campo.nome));
  });
  return caminhos;
}

// The names and kinds the contract of the document gives.
TEST(PropriedadesItem, ATabelaSegueOContrato) {
  std::set<std::string> subregistros;
  p::ParaCada(p::kSubregistros, [&](const auto& sub) { subregistros.insert(std::string(sub.nome)); });
  EXPECT_EQ(subregistros,
            (std::set<std::string>{"Setor", "Nutricional", "Tara", "Fornecedor", "Fracionador", "Conservacao",
                                   "InformacaoExtra", "Teclado", "Extra1", "Extra2"}));
  std::set<std::string> doItem;
  p::ParaCada(p::kPropriedadesDoItem, [&](const auto& campo) { doItem.insert(std::string(campo.nome)); });
  for (const char* nome :
       {"Codigo", "Descricao", "ValorVenda", "ModeloEtiqueta", "Tipo", "Validade", "Lote", "TipoValidade",
        "CodigoTexto1", "CodigoExtra2", "ImpValidade", "ImpEmbalagem", "EAN13Fornecedor"})
    EXPECT_TRUE(doItem.count(nome)) << nome;
  EXPECT_EQ(
      doTipo(p::Tipo::Dinheiro),
      (std::set<std::string>{"ValorVenda", "Tara.Valor", "Tara.ValorMaximoTara", "Nutricional.Carboidrato",
                             "Nutricional.Proteina", "Nutricional.GorduraTotal",
                             "Nutricional.GorduraSaturada", "Nutricional.GorduraTrans", "Nutricional.Fibra",
                             "Nutricional.Sodio", "Nutricional.Carboidrato429"}));
  EXPECT_EQ(doTipo(p::Tipo::Booleano), (std::set<std::string>{"Nutricional.QtdeAutomaticaPorcao429"}));
  EXPECT_EQ(doTipo(p::Tipo::Enumeracao),
            (std::set<std::string>{"Tipo", "TipoValidade", "Nutricional.UndPorcao", "Nutricional.PartDecimal",
                                   "Nutricional.MedCaseira", "Nutricional.UndPorcao429",
                                   "Nutricional.PartDecMedidaCaseira429", "Nutricional.MedCaseira429"}));
  // Every path once.
  const std::vector<std::string> todos = p::TodosOsCaminhos();
  EXPECT_EQ(std::set<std::string>(todos.begin(), todos.end()).size(), todos.size());
  EXPECT_EQ(static_cast<int>(todos.size()), p::QuantidadeDePropriedades());
}

// A value of the property's kind that a new item does not have, different for each property.
template <typename Campo>
typename Campo::Valor outroValor(int semente) {
  using V = typename Campo::Valor;
  const V padrao{};
  if constexpr (Campo::kTipo == p::Tipo::Texto) {
    return QStringLiteral("Ç\"%1\\").arg(semente);
  } else if constexpr (Campo::kTipo == p::Tipo::Dinheiro) {
    return *Dinheiro::lerTexto(QStringLiteral("-%1.0155").arg(semente));
  } else if constexpr (Campo::kTipo == p::Tipo::Real) {
    return semente + 0.1;
  } else if constexpr (Campo::kTipo == p::Tipo::Booleano) {
    return true;
  } else if constexpr (Campo::kTipo == p::Tipo::Enumeracao) {
    const auto& nomes = NomesEnumeracao<V>::kNomes;
    V valor = static_cast<V>(nomes.size() - 1);
    return valor == padrao ? static_cast<V>(0) : valor;
  } else {
    return static_cast<V>(1000 + semente);
  }
}

// Every property of the table, set to a value other than a new item's, comes back from the document
// the writer makes, and the document names each of them.
TEST(PropriedadesItem, CadaPropriedadeVaiEVoltaPeloDocumento) {
  TVektoCargaBalItens itens;
  TVektoCargaBalItem& item = itens.New();
  int semente = 0;
  auto preencher = [&](auto& registro, const auto& campo) {
    using Campo = std::remove_cvref_t<decltype(campo)>;
    Campo::de(registro) = outroValor<Campo>(++semente);
  };
  p::ParaCada(p::kPropriedadesDoItem, [&](const auto& campo) { preencher(item, campo); });
  p::ParaCada(p::kSubregistros, [&](const auto& sub) {
    p::ParaCada(sub.campos, [&](const auto& campo) { preencher(sub.de(item), campo); });
  });
  const std::vector<std::string> todos = p::TodosOsCaminhos();
  const QByteArray documento =
      cli::EscreverItensJson(itens, leitura::Propriedades(todos.begin(), todos.end()));
  const auto lidos = cli::LerItensJson(documento);
  ASSERT_EQ(lidos->Count(), 1);
  const TVektoCargaBalItem& lido = lidos->Items(0);
  int verificadas = 0;
  auto comparar = [&](std::string_view prefixo, const auto& registro, const auto& volta, const auto& campo) {
    EXPECT_TRUE(campo.de(registro) == campo.de(volta)) << caminho(prefixo, campo.nome);
    ++verificadas;
  };
  p::ParaCada(p::kPropriedadesDoItem, [&](const auto& campo) { comparar({}, item, lido, campo); });
  p::ParaCada(p::kSubregistros, [&](const auto& sub) {
    p::ParaCada(sub.campos,
                [&](const auto& campo) { comparar(sub.nome, sub.de(item), sub.de(lido), campo); });
    EXPECT_TRUE(documento.contains("\"" + QByteArray(sub.nome.data(), qsizetype(sub.nome.size())) + "\": {"))
        << sub.nome;
  });
  EXPECT_EQ(verificadas, p::QuantidadeDePropriedades());
}

// A new item written with every property: the item's own properties all appear, with the values a
// new item has, and the sub-records (all at their new values) are left out; read back, it equals a
// new item.
TEST(PropriedadesItem, UmItemNovoEscritoEDeNovoLido) {
  TVektoCargaBalItens itens;
  itens.New();
  const std::vector<std::string> todos = p::TodosOsCaminhos();
  const QByteArray documento =
      cli::EscreverItensJson(itens, leitura::Propriedades(todos.begin(), todos.end()));
  p::ParaCada(p::kPropriedadesDoItem, [&](const auto& campo) {
    EXPECT_TRUE(
        documento.contains("\"" + QByteArray(campo.nome.data(), qsizetype(campo.nome.size())) + "\": "))
        << campo.nome;
  });
  const auto lidos = cli::LerItensJson(documento);
  const TVektoCargaBalItem novo;
  p::ParaCada(p::kPropriedadesDoItem, [&](const auto& campo) {
    EXPECT_TRUE(campo.de(lidos->Items(0)) == campo.de(novo)) << campo.nome;
  });
  p::ParaCada(p::kSubregistros, [&](const auto& sub) {
    p::ParaCada(sub.campos, [&](const auto& campo) {
      EXPECT_TRUE(campo.de(sub.de(lidos->Items(0))) == campo.de(sub.de(novo)))
          << sub.nome << '.' << campo.nome;
    });
  });
}

// Every path a layout carries is a property of the table.
TEST(PropriedadesItem, OsConjuntosDosLeiautesUsamATabela) {
  for (const DescritorModelo& d : Descritores()) {
    for (const std::string& c : leitura::PropriedadesDoModelo(d.modelo))
      EXPECT_GE(p::PosicaoDoCaminho(c), 0) << c;
  }
  EXPECT_EQ(leitura::NutrientesClassicos().size(), 8u);
}

// The fuzz dictionary holds every name of the table and of its enumerations, and no other name.
TEST(PropriedadesItem, ODicionarioDoFuzzSegueATabela) {
  QFile arquivo(QStringLiteral(CARGABAL_FONTES "/fuzz/itens_json.dict"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  std::set<std::string> noDicionario;
  for (const QByteArray& linha : arquivo.readAll().split('\n')) {
    // Names are lines like "\"Codigo\"".
    if (linha.startsWith("\"\\\"") && linha.endsWith("\\\"\"")) {
      const QByteArray nome = linha.mid(3, linha.size() - 6);
      if (!nome.isEmpty() && std::isalpha(static_cast<unsigned char>(nome[0])))
        noDicionario.insert(nome.toStdString());
    }
  }
  std::set<std::string> esperados{"itens"};
  auto nomesDe = [&](auto enumeracao) {
    for (std::string_view n : NomesEnumeracao<decltype(enumeracao)>::kNomes) esperados.insert(std::string(n));
  };
  p::ParaCadaPropriedade([&](std::string_view, const auto& campo) {
    esperados.insert(std::string(campo.nome));
    using Campo = std::remove_cvref_t<decltype(campo)>;
    if constexpr (Campo::kTipo == p::Tipo::Enumeracao) nomesDe(typename Campo::Valor{});
  });
  p::ParaCada(p::kSubregistros, [&](const auto& sub) { esperados.insert(std::string(sub.nome)); });
  nomesDe(TVektoCargaBalModelo{});
  EXPECT_EQ(noDicionario, esperados);
}

}  // namespace
