#include "cargabal/gravacao/PaginasGrandes.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace cargabal {

void UsarPaginasGrandes(char* argv[]) {
#if defined(__linux__)
  const char* chave = std::getenv("CARGABAL_PAGINAS_GRANDES");
  if ((chave && std::strcmp(chave, "0") == 0) || std::getenv("GLIBC_TUNABLES")) return;
  if (setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 0) != 0) return;
  execv("/proc/self/exe", argv);
  unsetenv("GLIBC_TUNABLES");  // the restart failed: the program goes on as it is
#else
  (void)argv;
#endif
}

}  // namespace cargabal
