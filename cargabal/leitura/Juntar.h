#pragma once

// Files read whole: the main file into new items, the side files joined onto them (see Vincular).

#include "cargabal/leitura/Leitura.h"

namespace cargabal::leitura {

// Reads every line of `arquivo` (each `comprimento` characters) into a `Sub` with `ler`, in file order;
// none when there is no such file.
template <typename Sub, typename Ler>
std::vector<Sub> LerRegistros(const ArquivoLido* arquivo, int comprimento, Ler ler) {
  std::vector<Sub> registros;
  if (!arquivo) return registros;
  registros.resize(static_cast<size_t>(arquivo->quantidade()));
  for (int p = 0; p < arquivo->quantidade(); ++p) {
    Campos r(*arquivo, p, comprimento);
    ler(r, registros[p]);
    r.fim();
  }
  return registros;
}

// Reads every line of the main file (each `comprimento` characters) into a new item with `ler`.
template <typename Ler>
void LerItens(Contexto& c, int comprimento, Ler ler) {
  const ArquivoLido& produtos = *c.arquivo(TipoArquivo::Produtos);
  c.itens.Reservar(produtos.quantidade());
  for (int p = 0; p < produtos.quantidade(); ++p) {
    Campos r(produtos, p, comprimento);
    ler(r, c.itens.New());
    r.fim();
  }
}

// Reads every line of the side file of `tipo` (each `comprimento` characters) into a `Sub` with `ler`,
// which returns the line's code; then gives each item whose code (`codigoDoItem`) links to a line that
// line's record through `guardar`.
template <typename Sub, typename Ler, typename Guardar>
void Juntar(Contexto& c, TipoArquivo tipo, int comprimento, const std::vector<int64_t>& codigoDoItem, Ler ler,
            Guardar guardar, bool reutilizar = true) {
  const ArquivoLido* arquivo = c.arquivo(tipo);
  if (!arquivo) return;
  std::vector<int64_t> codigos;
  codigos.reserve(static_cast<size_t>(arquivo->quantidade()));
  const std::vector<Sub> registros =
      LerRegistros<Sub>(arquivo, comprimento, [&](Campos& r, Sub& s) { codigos.push_back(ler(r, s)); });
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

// The position of each item, counting from 1: the code of a side line that goes to the item of its place.
inline std::vector<int64_t> PosicoesDosItens(const Contexto& c) {
  std::vector<int64_t> posicoes(static_cast<size_t>(c.itens.Count()));
  for (size_t i = 0; i < posicoes.size(); ++i) posicoes[i] = static_cast<int64_t>(i) + 1;
  return posicoes;
}

}  // namespace cargabal::leitura
