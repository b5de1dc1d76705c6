#pragma once

#include <cstddef>

namespace cargabal::cli {

// Memory of megabytes that the reading fills from its start (the document, the parser's index of it)
// is fresh memory, and on a virtual machine every first touch of a 4 KiB page is an expensive trap:
// on Linux the whole 2 MiB stretches inside [inicio, inicio + bytes) are offered huge pages, one trap
// each. Only advice, given before the memory is touched; elsewhere nothing changes.
void AconselharPaginasGrandes(void* inicio, size_t bytes);

// Makes simdjson's parsers take that advice for their index of the document's structure (four bytes
// per byte of document, as far as it has structure). Once per process; the first call does it.
void IndicePaginasGrandes();

}  // namespace cargabal::cli
