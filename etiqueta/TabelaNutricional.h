#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "cargabal/modelo/Modelos.h"
#include "cargabal/modelo/TVektoCargaBalItem.h"

namespace cargabal::etiqueta {

struct LinhaNutricional {
  QString nutriente;   // "Valor energético (kcal)"
  QString quantidade;  // "250", "30,5"
};

// The nutrition facts a label prints: the RDC 429 table with its front "ALTO EM" magnifier where the
// layout carries that block (Toledo MGV7, Triunfo), the older table elsewhere.
struct TabelaNutricional {
  bool rdc429 = false;
  QString porcao;               // "Porção: 100 g (1 1/2 xícara)"
  QString porcoesPorEmbalagem;  // RDC 429 only
  std::vector<LinhaNutricional> linhas;
  QStringList altoEm;  // "AÇÚCAR ADICIONADO", "GORDURA SATURADA", "SÓDIO", in that order
};

// The table of `nutricional` as the layout of `modelo` carries it (the item read back from the load);
// none when the layout has no nutrition record or the item has no nutrition facts.
std::optional<TabelaNutricional> MontarTabelaNutricional(const TVektoCargaBalNutricional& nutricional,
                                                         TVektoCargaBalModelo modelo);

}  // namespace cargabal::etiqueta
