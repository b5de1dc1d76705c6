#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "cargabal/Enumeracoes.h"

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

// The model's text ("Toledo MGV5", "Urano (S)" ...).
QString TextoModelo(TVektoCargaBalModelo modelo);

// The file name of a kind for a model, empty where the model has no file of that kind.
QString NomeArquivo(TVektoCargaBalModelo modelo, TipoArquivo tipo);

// The Filizola side files, "NUTRI.TXT", "REC_ASS.TXT" and "SETORTXT.TXT": the window's Filizola load
// (and `cargabal exportar`'s) keeps the item file only (TVektoCargaBal::ArquivosDescartados).
QStringList ArquivosAuxiliaresFilizola();

// A model by its enumeration name ("modToledoMGV5") or its text ("Toledo MGV5").
std::optional<TVektoCargaBalModelo> ModeloPorNome(const QString& nome);

}  // namespace cargabal
