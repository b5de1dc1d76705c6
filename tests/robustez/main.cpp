#include <QCoreApplication>

#include "Casos.h"
#include "SistemaArquivos.h"

// The private mount namespace must come before any thread exists; the application object then
// lets the SQL driver plugins be found. Files are flushed to the disk as in the programs.
int main(int argc, char** argv) {
  PrepararMontagens();
  QCoreApplication aplicacao(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return cargabal::teste::RodarCasos(argv[0]);
}
