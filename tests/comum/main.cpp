#include <QCoreApplication>

#include "Casos.h"
#include "cargabal/gravacao/Disco.h"

// The main of the unit test programs. The application object lets the SQL driver plugins be found
// and lets the end-to-end tests start the program with QProcess. These tests check what is written,
// not what survives a power cut, so the files are not flushed to the disk (the robustness tests,
// tests/robustez, have their own main and keep the flush).
int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  cargabal::DispensarSincronizacaoNosTestes();
  testing::InitGoogleTest(&argc, argv);
  return cargabal::teste::RodarCasos(argv[0]);
}
