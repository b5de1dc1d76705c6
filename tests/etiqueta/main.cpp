#include <QGuiApplication>

#include "Casos.h"
#include "cargabal/gravacao/Disco.h"

// The label tests draw with fonts: Qt's graphical side, without a display.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  cargabal::DispensarSincronizacaoNosTestes();
  testing::InitGoogleTest(&argc, argv);
  return cargabal::teste::RodarCasos(argv[0]);
}
