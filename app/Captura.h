#pragma once

#include <QString>

class TF_CorvanCArgaBal;

// Shows the window as the operator sees it after choosing "  Todos" and ticking the first two
// products (on the given tab: 0 "Gerar Carga", 1 "Configurações"), renders it into a PNG file and
// closes it. Works without a display (offscreen platform). False when the picture could not be
// written.
bool CapturarJanela(TF_CorvanCArgaBal& janela, const QString& arquivoPng, int aba = 0);
