/*
 * Keeps load items in a vector of owning pointers. New appends a default item, Items and
 * operator[] reach an item by checked index, and SetItem replaces one.
 */
#include "cargabal/modelo/TVektoCargaBalItens.h"

#include <stdexcept>
#include <string>

namespace cargabal {

void TVektoCargaBalItens::Clear() {
  m_itens.clear();
}

void TVektoCargaBalItens::Reservar(int32_t quantos) {
  if (quantos > 0) m_itens.reserve(static_cast<size_t>(quantos));
}

TVektoCargaBalItem& TVektoCargaBalItens::New() {
  // Each item lives on the heap, so a reference from New or Items stays valid while the vector
  // grows, until its entry is replaced or cleared.
  m_itens.push_back(std::make_unique<TVektoCargaBalItem>());
  return *m_itens.back();
}

void TVektoCargaBalItens::verificarIndice(int32_t Index) const {
  if (Index < 0 || Index >= Count())
    throw std::out_of_range("Índice da lista fora dos limites (" + std::to_string(Index) + ")");
}

TVektoCargaBalItem& TVektoCargaBalItens::Items(int32_t Index) {
  verificarIndice(Index);
  return *m_itens[static_cast<size_t>(Index)];
}

const TVektoCargaBalItem& TVektoCargaBalItens::Items(int32_t Index) const {
  verificarIndice(Index);
  return *m_itens[static_cast<size_t>(Index)];
}

void TVektoCargaBalItens::SetItem(int32_t Index, std::unique_ptr<TVektoCargaBalItem> Item) {
  verificarIndice(Index);
  // The index is checked first, so a bad index throws out_of_range even for a null item. Refusing
  // null keeps every entry dereferenceable.
  if (!Item) throw std::invalid_argument("Item nulo não pode ser guardado na lista");
  m_itens[static_cast<size_t>(Index)] = std::move(Item);
}

}  // namespace cargabal
