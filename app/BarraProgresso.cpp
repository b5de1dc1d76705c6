/*
 * Keeps Max and Position in its own fields and reapplies both after each change, so they may be
 * set in either order. A Position outside 0..Max is clamped into that range.
 */
#include "app/BarraProgresso.h"

#include <algorithm>

BarraProgresso::BarraProgresso(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  aplicar();
}

void BarraProgresso::SetMax(int max) {
  m_max = max;
  aplicar();
}

void BarraProgresso::SetPosition(int posicao) {
  m_posicao = posicao;
  aplicar();
}

void BarraProgresso::aplicar() {
  if (m_max <= 0) {
    setRange(0, 1);
    setValue(0);
    return;
  }
  setRange(0, m_max);
  setValue(std::clamp(m_posicao, 0, m_max));
}
