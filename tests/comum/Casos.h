#pragma once

// What the main functions of the GTest programs share.

#include <gtest/gtest.h>

#include "Pulados.h"

namespace cargabal::teste {

// Runs the cases selected on the command line. A run in which every case skipped itself (none
// passed, none failed) ends with kCasosPulados, or fails in CI (Pulados.h).
inline int RodarCasos(const char* programa) {
  const int resultado = RUN_ALL_TESTS();
  const testing::UnitTest& casos = *testing::UnitTest::GetInstance();
  if (resultado == 0 && casos.skipped_test_count() > 0 && casos.successful_test_count() == 0)
    return ResultadoComCasosPulados(programa, "todos os casos foram pulados; nada foi verificado");
  return resultado;
}

}  // namespace cargabal::teste
