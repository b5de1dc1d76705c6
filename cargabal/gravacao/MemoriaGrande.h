#pragma once

#include <cstddef>

namespace cargabal {

// A zero-filled block for the large buffers and tables of a run and for the item list. A load of
// a hundred thousand items touches hundreds of megabytes of fresh memory, and on a virtual machine
// every first touch of a 4 KiB page is an expensive trap: on Linux, blocks of 2 MiB and more are
// mapped with transparent huge pages allowed, which takes one trap per 2 MiB. Elsewhere, and for
// small blocks, the ordinary zero-filled allocation.
char* AlocarMemoriaGrande(size_t bytes);                        // zero-filled; throws std::bad_alloc
void LiberarMemoriaGrande(char* dados, size_t bytes) noexcept;  // the same `bytes` as allocated

class MemoriaGrande {
 public:
  MemoriaGrande() = default;
  explicit MemoriaGrande(size_t bytes);  // zero-filled; throws std::bad_alloc
  ~MemoriaGrande();
  MemoriaGrande(MemoriaGrande&& outra) noexcept;
  MemoriaGrande& operator=(MemoriaGrande&& outra) noexcept;
  MemoriaGrande(const MemoriaGrande&) = delete;
  MemoriaGrande& operator=(const MemoriaGrande&) = delete;

  char* dados() const { return m_dados; }
  size_t tamanho() const { return m_tamanho; }

 private:
  char* m_dados = nullptr;
  size_t m_tamanho = 0;
};

// For a std::vector whose contents grow to megabytes (the notes of a large load).
template <typename T>
struct AlocadorGrande {
  using value_type = T;
  AlocadorGrande() = default;
  template <typename U>
  AlocadorGrande(const AlocadorGrande<U>&) {}
  T* allocate(size_t n) { return reinterpret_cast<T*>(AlocarMemoriaGrande(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept {
    LiberarMemoriaGrande(reinterpret_cast<char*>(p), n * sizeof(T));
  }
  template <typename U>
  bool operator==(const AlocadorGrande<U>&) const {
    return true;
  }
};

}  // namespace cargabal
