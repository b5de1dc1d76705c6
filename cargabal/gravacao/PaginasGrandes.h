#pragma once

namespace cargabal {

// The one speed device left, and the switch that turns it off.
//
// On the project's 2-core VM every first touch of a 4 KiB page is an expensive trap, and a load of
// 100,000 plain items touches some 190 MB: `cargabal gerar` of a 100,000-item Toledo MGV6 document
// takes 1.43 to 1.73 s with 46,800 page faults, against 0.37 to 0.39 s when the C library backs its
// heap with huge pages (glibc's own tunable `glibc.malloc.hugetlb=1`, Linux only, nothing of the
// program's allocations changes). That tunable is read when the process starts, so the program
// restarts itself once with it set, before anything else runs.
//
// Called first thing in `main`. Nothing happens when CARGABAL_PAGINAS_GRANDES is "0", when
// GLIBC_TUNABLES is already set (by the user, or by the restart), or off Linux.
void UsarPaginasGrandes(char* argv[]);

}  // namespace cargabal
