#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "cargabal/carga/RegistroEnviados.h"
#include "cargabal/modelo/Enumeracoes.h"

namespace cargabal {

// A product whose values differ from what a folder's scales were last sent.
struct AlteracaoProduto {
  enum class Situacao { Novo, Alterado, Removido };
  Situacao situacao = Situacao::Novo;
  int32_t Codigo = 0;
  int indice = -1;    // position in the products compared; -1 for a removed product
  QString Descricao;  // the product's own; for a removed product, the one last sent
  // What changed, for the operator: "novo", "removido", "preço 39,90 → 41,50; validade 5 → 10".
  QString texto;
};

// What differs between two states of a product, for the operator: "preço 39,90 → 41,50; descrição
// ALCATRA → ALCATRA BOVINA"; empty when nothing differs.
QString Diferencas(const ProdutoEnviado& antes, const ProdutoEnviado& agora);

// The products that are new or differ from the record, in the order given, followed by the products
// the record holds that are not among them ("removido": the scales keep them until the shop decides).
// Values are compared as the layout of `modelo` carries them, without the files in `descartados`: a
// description longer than its field compares by the part the scale receives, and a sector the folder's
// loads leave out is no change. So a record built from a load read back and one written by the runs
// agree.
std::vector<AlteracaoProduto> CompararComEnviados(const std::vector<ProdutoEnviado>& atuais,
                                                  const RegistroEnviados& registro,
                                                  TVektoCargaBalModelo modelo,
                                                  const QStringList& descartados = {});

// The values as the layout of `modelo` carries them: written as a one-item load and read back. The
// values themselves where the layout cannot be read back.
ProdutoEnviado ComoABalancaRecebe(const ProdutoEnviado& produto, TVektoCargaBalModelo modelo,
                                  const QStringList& descartados = {});
// The same for many products at once, in as few loads as the side records allow: products whose
// sector code names different sectors go into different loads, so that no product takes another's.
std::vector<ProdutoEnviado> ComoABalancaRecebe(const std::vector<ProdutoEnviado>& produtos,
                                               TVektoCargaBalModelo modelo,
                                               const QStringList& descartados = {});

}  // namespace cargabal
