#pragma once

#include <QProgressBar>

// A progress bar with the platform pack's Max and Position: a maximum of 0 (or below) shows an
// empty bar, where a plain QProgressBar would switch to its busy animation.
class BarraProgresso : public QProgressBar {
  Q_OBJECT
 public:
  explicit BarraProgresso(QWidget* parent = nullptr);

  int Max() const { return m_max; }
  int Position() const { return m_posicao; }
  void SetMax(int max);
  void SetPosition(int posicao);

 private:
  void aplicar();

  int m_max = 100;
  int m_posicao = 0;
};
