#include <gtest/gtest.h>
#include <QCoreApplication>

#include "SistemaArquivos.h"

// The private mount namespace must come before any thread exists; the application object then
// lets the SQL driver plugins be found.
int main(int argc, char** argv) {
  PrepararMontagens();
  QCoreApplication aplicacao(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
