#pragma once

// What a test program returns when cases it exists for skipped themselves (no Firebird server, no
// private mounts): CTest then reports the program as skipped (SKIP_RETURN_CODE), and CI, which must
// not pass what it never checked, as failed.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cargabal::teste {

// CTest's word for "this program checked nothing" (SKIP_RETURN_CODE in the CMakeLists.txt).
constexpr int kCasosPulados = 77;

// True where the tests run for CI (the variable CI=true, as CI services set it).
inline bool EmIntegracaoContinua() {
  const char* ci = std::getenv("CI");
  return ci && (std::strcmp(ci, "true") == 0 || std::strcmp(ci, "1") == 0);
}

inline int ResultadoComCasosPulados(const char* programa, const char* oQue) {
  std::fprintf(stderr, "%s: %s\n", programa, oQue);
  return EmIntegracaoContinua() ? 1 : kCasosPulados;
}

}  // namespace cargabal::teste
