#pragma once

#include <memory>
#include <vector>

#include "cargabal/gravacao/MemoriaGrande.h"
#include "cargabal/modelo/TVektoCargaBalItem.h"

namespace cargabal {

// The owning list of load items: removing, replacing or clearing an entry destroys that item.
class TVektoCargaBalItens {
 public:
  TVektoCargaBalItens() = default;
  ~TVektoCargaBalItens();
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
  // Makes room for `quantos` items in all, so that New() allocates nothing until then.
  void Reservar(int32_t quantos);

 private:
  void verificarIndice(int32_t Index) const;
  void novoBloco(size_t itens);

  // New() places items side by side in large blocks (a load of 100,000 items is a hundred megabytes
  // of items: one allocation per item would touch it page by page); an item handed over by SetItem
  // is owned on its own.
  struct Lugar {
    TVektoCargaBalItem* item;
    bool avulso;
  };
  static void destruir(const Lugar& lugar);

  std::vector<Lugar, AlocadorGrande<Lugar>> m_itens;  // a million items make 16 MB of places
  std::vector<MemoriaGrande> m_blocos;
  char* m_proximo = nullptr;   // the next free place in the last block
  size_t m_livresNoBloco = 0;  // places left there
};

}  // namespace cargabal
