#pragma once

// What changed in a product since its folder's last load, as the operator reads it: the window's
// "  Alterados" column and the lines of `cargabal exportar --alterados`.

#include <QString>

#include "cargabal/carga/AlteracoesEnviados.h"

namespace cargabal {

// "preço 39,90 → 41,50; descrição ALCATRA → ALCATRA BOVINA"; empty when nothing differs.
QString Diferencas(const ProdutoEnviado& antes, const ProdutoEnviado& agora);

// "novo", "removido", or each value that differs: "preço 39,90 → 41,50; validade 5 → 10".
QString TextoAlteracao(const AlteracaoProduto& alteracao);

}  // namespace cargabal
