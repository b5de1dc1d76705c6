#pragma once

#include <QString>

class TF_CorvanCArgaBal;

// Shows the window as the operator sees it after choosing "  Todos" and ticking the first two
// products (on the given tab: 0 "Gerar Carga", 1 "Configurações"), renders it into a PNG file and
// closes it. Works without a display (offscreen platform). False when the picture could not be
// written.
bool CapturarJanela(TF_CorvanCArgaBal& janela, const QString& arquivoPng, int aba = 0);

// Shows the window in the middle of a "Gerar" of every product ("  Todos", "Marcar tudo"): runs the
// command for real (the load goes to the executable's folder, as usual) and renders the window when
// half of the products are written. False when the run did not get that far (no format saved, for
// example) or the picture could not be written.
bool CapturarGeracao(TF_CorvanCArgaBal& janela, const QString& arquivoPng);
