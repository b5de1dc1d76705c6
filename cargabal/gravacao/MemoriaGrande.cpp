/*
 * Hands out zero-filled blocks. On Linux, sizes of 2 MiB and up come from an anonymous mapping
 * rounded up to a multiple of 2 MiB and aligned on a 2 MiB boundary; smaller sizes, and every size
 * elsewhere, use calloc. Freeing must be given the same byte count, because that count alone
 * chooses between munmap of the rounded size and free. MemoriaGrande keeps the count beside the
 * pointer and moves both together.
 */
#include "cargabal/gravacao/MemoriaGrande.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace cargabal {
namespace {

constexpr size_t kPaginaEnorme = size_t(2) << 20;

#if defined(__linux__)
size_t arredondado(size_t bytes) {
  // For example, 3 MiB plus one byte rounds to 4 MiB, while exactly 2 MiB stays 2 MiB.
  return (bytes + kPaginaEnorme - 1) & ~(kPaginaEnorme - 1);
}

// Maps `bytes` (a multiple of 2 MiB) on a 2 MiB boundary, so that every part of it can be a huge page.
char* mapearAlinhado(size_t bytes) {
  // Mapping 2 MiB extra guarantees an aligned start with `bytes` after it. With a base 1 MiB past
  // a boundary, 1 MiB is unmapped at the head and 1 MiB at the tail.
  const size_t comFolga = bytes + kPaginaEnorme;
  void* base = mmap(nullptr, comFolga, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) return nullptr;
  const auto inicio = reinterpret_cast<uintptr_t>(base);
  const uintptr_t alinhado = (inicio + kPaginaEnorme - 1) & ~(kPaginaEnorme - 1);
  if (alinhado > inicio) munmap(base, alinhado - inicio);
  const uintptr_t fim = inicio + comFolga;
  auto* dados = static_cast<char*>(base) + (alinhado - inicio);
  if (fim > alinhado + bytes) munmap(dados + bytes, fim - (alinhado + bytes));
  madvise(dados, bytes, MADV_HUGEPAGE);  // only advice: without it the block still works
  return dados;
}
#endif

}  // namespace

char* AlocarMemoriaGrande(size_t bytes) {
  char* dados = nullptr;
#if defined(__linux__)
  if (bytes >= kPaginaEnorme)
    dados = mapearAlinhado(arredondado(bytes));
  else
#endif
    dados = static_cast<char*>(std::calloc(bytes == 0 ? 1 : bytes, 1));
  if (!dados) throw std::bad_alloc();
  return dados;
}

void LiberarMemoriaGrande(char* dados, size_t bytes) noexcept {
  if (!dados) return;
#if defined(__linux__)
  if (bytes >= kPaginaEnorme) {
    // Unmaps the rounded size, which is exactly what mapearAlinhado kept mapped.
    munmap(dados, arredondado(bytes));
    return;
  }
#endif
  std::free(dados);
}

MemoriaGrande::MemoriaGrande(size_t bytes) : m_dados(AlocarMemoriaGrande(bytes)), m_tamanho(bytes) {}

MemoriaGrande::~MemoriaGrande() {
  LiberarMemoriaGrande(m_dados, m_tamanho);
}

MemoriaGrande::MemoriaGrande(MemoriaGrande&& outra) noexcept
    : m_dados(std::exchange(outra.m_dados, nullptr)), m_tamanho(std::exchange(outra.m_tamanho, 0)) {}

MemoriaGrande& MemoriaGrande::operator=(MemoriaGrande&& outra) noexcept {
  if (this != &outra) {
    // The guard stops a self-move from freeing the block it would then keep.
    LiberarMemoriaGrande(m_dados, m_tamanho);
    m_dados = std::exchange(outra.m_dados, nullptr);
    m_tamanho = std::exchange(outra.m_tamanho, 0);
  }
  return *this;
}

}  // namespace cargabal
