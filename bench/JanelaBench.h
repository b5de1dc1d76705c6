#pragma once

// What the window benchmarks share: the program with its window on the (offscreen) screen, driven
// as the operator drives it, and the fastest of a few runs (the machine is shared).

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/Mensagens.h"
#include "app/Programa.h"
#include "app/U_CorvanCargaBal.h"

namespace cargabal::bench {

constexpr int kRodadas = 3;

inline MensagensConsole g_mensagens;
inline std::unique_ptr<Programa> g_programa;

inline TF_CorvanCArgaBal& Janela() {
  return g_programa->F_CorvanCArgaBal();
}

// Lets the window lay out and paint what it shows, as the operator would see it.
inline void Pintar() {
  QCoreApplication::processEvents();
  Janela().repaint();
}

inline void EscolherModo(int modo) {
  Janela().cbxFiltro->setCurrentIndex(modo);
  Janela().cbxFiltroChange();
}

inline void MarcarTudo(bool marcar) {
  Janela().CheckBox1->setChecked(marcar);
  Janela().CheckBox1Click();
}

// The fastest of the runs of `medir` (seconds), with `preparar` untimed before each.
inline double Melhor(const std::function<void()>& preparar, const std::function<void()>& medir) {
  double melhor = 1e9;
  for (int i = 0; i < kRodadas; ++i) {
    if (preparar) preparar();
    QElapsedTimer relogio;
    relogio.start();
    medir();
    melhor = std::min(melhor, static_cast<double>(relogio.nsecsElapsed()) / 1e9);
  }
  return melhor;
}

}  // namespace cargabal::bench
