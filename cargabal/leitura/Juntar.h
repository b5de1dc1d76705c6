#pragma once

// Side files read whole and joined onto the items (see Vincular).

#include "cargabal/leitura/Leitura.h"

namespace cargabal::leitura {

// Reads every line of the side file of `tipo` (each `comprimento` characters) into a `Sub` with `ler`,
// which returns the line's code; then gives each item whose code (`codigoDoItem`) links to a line that
// line's record through `guardar`.
template <typename Sub, typename Ler, typename Guardar>
void Juntar(Contexto& c, TipoArquivo tipo, int comprimento, const std::vector<int64_t>& codigoDoItem, Ler ler,
            Guardar guardar, bool reutilizar = true) {
  const ArquivoLido* arquivo = c.arquivo(tipo);
  if (!arquivo) return;
  std::vector<Sub> registros(static_cast<size_t>(arquivo->quantidade()));
  std::vector<int64_t> codigos(registros.size());
  for (int p = 0; p < arquivo->quantidade(); ++p) {
    Campos r(*arquivo, p, comprimento);
    codigos[p] = ler(r, registros[p]);
    r.fim();
  }
  const std::vector<int> linhaDoItem = Vincular(codigoDoItem, codigos, *arquivo, c.avisos, reutilizar);
  for (int i = 0; i < static_cast<int>(linhaDoItem.size()); ++i)
    if (linhaDoItem[i] >= 0) guardar(c.itens.Items(i), registros[linhaDoItem[i]]);
}

// The codes of the items, one per item, as `codigo` gives them.
template <typename Codigo>
std::vector<int64_t> CodigosDosItens(const Contexto& c, Codigo codigo) {
  std::vector<int64_t> codigos(static_cast<size_t>(c.itens.Count()));
  for (int i = 0; i < c.itens.Count(); ++i) codigos[i] = codigo(c.itens.Items(i));
  return codigos;
}

}  // namespace cargabal::leitura
