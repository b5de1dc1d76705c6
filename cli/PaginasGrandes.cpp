/*
 * Makes simdjson's structural index ask Linux for huge pages. AconselharPaginasGrandes gives
 * madvise advice for the whole 2 MiB stretches of a range. A wrapper implementation forwards its
 * calls to the processor's best simdjson implementation and adds that advice when a DOM parser's
 * index is created. IndicePaginasGrandes installs the wrapper as the active implementation, once.
 */
#include "cli/PaginasGrandes.h"

#include <simdjson.h>

#include <cstdint>
#include <memory>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace cargabal::cli {

void AconselharPaginasGrandes(void* inicio, size_t bytes) {
#if defined(__linux__)
  constexpr uintptr_t kPaginaEnorme = uintptr_t(2) << 20;
  const auto comeco = reinterpret_cast<uintptr_t>(inicio);
  // The start is rounded up and the end rounded down to 2 MiB. For inicio 0x1F0000 and 5 MiB,
  // primeira is 0x200000 and fim 0x600000, so 4 MiB are advised. A range that holds no whole
  // stretch gets no advice.
  const uintptr_t primeira = (comeco + kPaginaEnorme - 1) & ~(kPaginaEnorme - 1);
  const uintptr_t fim = (comeco + bytes) & ~(kPaginaEnorme - 1);
  if (fim > primeira)
    madvise(static_cast<char*>(inicio) + (primeira - comeco), fim - primeira, MADV_HUGEPAGE);
#else
  (void)inicio;
  (void)bytes;
#endif
}

namespace {

// The processor's own simdjson implementation, whose parsers' index takes the advice as soon as it
// is allocated (simdjson writes only its first entry before the document is read).
class ImplementacaoComPaginasGrandes final : public simdjson::implementation {
 public:
  explicit ImplementacaoComPaginasGrandes(const simdjson::implementation* base)
      : simdjson::implementation(base->name(), base->description(), base->required_instruction_sets()),
        m_base(base) {}

  simdjson::error_code create_dom_parser_implementation(
      size_t capacidade, size_t profundidade,
      std::unique_ptr<simdjson::internal::dom_parser_implementation>& destino) const noexcept override {
    const simdjson::error_code erro =
        m_base->create_dom_parser_implementation(capacidade, profundidade, destino);
    if (!erro && destino && destino->structural_indexes)
      AconselharPaginasGrandes(destino->structural_indexes.get(), capacidade * sizeof(uint32_t));
    return erro;
  }
  simdjson::error_code minify(const uint8_t* texto, size_t tamanho, uint8_t* destino,
                              size_t& tamanhoDestino) const noexcept override {
    return m_base->minify(texto, tamanho, destino, tamanhoDestino);
  }
  bool validate_utf8(const char* texto, size_t tamanho) const noexcept override {
    return m_base->validate_utf8(texto, tamanho);
  }

 private:
  const simdjson::implementation* m_base;
};

}  // namespace

void IndicePaginasGrandes() {
#if defined(__linux__)
  // The static initialiser runs the lambda only on the first call. The wrapper is itself static,
  // so the active-implementation pointer stays valid for the rest of the process.
  static const bool feito = [] {
    static const ImplementacaoComPaginasGrandes implementacao(
        simdjson::get_available_implementations().detect_best_supported());
    simdjson::get_active_implementation() = &implementacao;
    return true;
  }();
  (void)feito;
#endif
}

}  // namespace cargabal::cli
