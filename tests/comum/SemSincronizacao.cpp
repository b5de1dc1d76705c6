#include <QCoreApplication>

#include "cargabal/gravacao/Disco.h"

// Linked into the window's unit tests, which check what a load writes, not what survives a power
// cut: their files are not flushed to the disk. Not linked into the robustness tests.
namespace {
void SemSincronizacao() {
  cargabal::DispensarSincronizacaoNosTestes();
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(SemSincronizacao)
