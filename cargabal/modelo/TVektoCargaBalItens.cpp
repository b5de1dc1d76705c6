#include "cargabal/modelo/TVektoCargaBalItens.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace cargabal {
namespace {

constexpr size_t kItensPorBloco = (size_t(2) << 20) / sizeof(TVektoCargaBalItem);

}  // namespace

TVektoCargaBalItens::~TVektoCargaBalItens() {
  Clear();
}

void TVektoCargaBalItens::destruir(const Lugar& lugar) {
  if (lugar.avulso)
    delete lugar.item;
  else
    lugar.item->~TVektoCargaBalItem();  // its place stays in the block until Clear
}

void TVektoCargaBalItens::Clear() {
  for (const Lugar& lugar : m_itens) destruir(lugar);
  m_itens.clear();
  m_blocos.clear();
  m_proximo = nullptr;
  m_livresNoBloco = 0;
}

void TVektoCargaBalItens::novoBloco(size_t itens) {
  m_blocos.emplace_back(itens * sizeof(TVektoCargaBalItem));
  m_proximo = m_blocos.back().dados();
  m_livresNoBloco = itens;
}

void TVektoCargaBalItens::Reservar(int32_t quantos) {
  const size_t faltam = quantos > Count() ? static_cast<size_t>(quantos - Count()) : 0;
  m_itens.reserve(m_itens.size() + faltam);
  if (faltam > m_livresNoBloco) novoBloco(faltam);
}

TVektoCargaBalItem& TVektoCargaBalItens::New() {
  if (m_livresNoBloco == 0) novoBloco(kItensPorBloco);
  auto* item = new (m_proximo) TVektoCargaBalItem();
  try {
    m_itens.push_back({item, false});
  } catch (...) {
    item->~TVektoCargaBalItem();  // the place stays free for the next item
    throw;
  }
  m_proximo += sizeof(TVektoCargaBalItem);
  --m_livresNoBloco;
  return *item;
}

void TVektoCargaBalItens::verificarIndice(int32_t Index) const {
  if (Index < 0 || Index >= Count())
    throw std::out_of_range("Índice da lista fora dos limites (" + std::to_string(Index) + ")");
}

TVektoCargaBalItem& TVektoCargaBalItens::Items(int32_t Index) {
  verificarIndice(Index);
  return *m_itens[static_cast<size_t>(Index)].item;
}

const TVektoCargaBalItem& TVektoCargaBalItens::Items(int32_t Index) const {
  verificarIndice(Index);
  return *m_itens[static_cast<size_t>(Index)].item;
}

void TVektoCargaBalItens::SetItem(int32_t Index, std::unique_ptr<TVektoCargaBalItem> Item) {
  verificarIndice(Index);
  if (!Item) throw std::invalid_argument("Item nulo não pode ser guardado na lista");
  Lugar& lugar = m_itens[static_cast<size_t>(Index)];
  destruir(lugar);
  lugar = {Item.release(), true};
}

}  // namespace cargabal
