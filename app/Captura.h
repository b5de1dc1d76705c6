#pragma once

#include <QString>

class TF_CorvanCArgaBal;

// Shows the window as the operator sees it after choosing "  Todos" and ticking the first two
// products, renders it into a PNG file and closes it. Works without a display (offscreen platform).
// False when the picture could not be written.
bool CapturarJanela(TF_CorvanCArgaBal& janela, const QString& arquivoPng);
