#pragma once

#include <memory>
#include <vector>

#include "cargabal/modelo/TVektoCargaBalItem.h"

namespace cargabal {

// The owning list of load items: removing, replacing or clearing an entry destroys that item.
class TVektoCargaBalItens {
 public:
  TVektoCargaBalItens() = default;
  TVektoCargaBalItens(const TVektoCargaBalItens&) = delete;
  TVektoCargaBalItens& operator=(const TVektoCargaBalItens&) = delete;

  // Creates an item with its defaults, appends it and returns it; the list keeps ownership.
  TVektoCargaBalItem& New();

  // Index 0 to Count() - 1; another index throws std::out_of_range and changes nothing.
  TVektoCargaBalItem& Items(int32_t Index);
  const TVektoCargaBalItem& Items(int32_t Index) const;
  TVektoCargaBalItem& operator[](int32_t Index) { return Items(Index); }
  const TVektoCargaBalItem& operator[](int32_t Index) const { return Items(Index); }
  // Stores the given item at Index and destroys the one it replaces.
  void SetItem(int32_t Index, std::unique_ptr<TVektoCargaBalItem> Item);

  int32_t Count() const { return static_cast<int32_t>(m_itens.size()); }
  void Clear();
  // Makes room for `quantos` items in all in the list (each item is still allocated by New()).
  void Reservar(int32_t quantos);

 private:
  void verificarIndice(int32_t Index) const;

  std::vector<std::unique_ptr<TVektoCargaBalItem>> m_itens;
};

}  // namespace cargabal
