#pragma once

#include <QPixmap>
#include <QWidget>

// A picture control: draws its picture scaled proportionally to fit, centred, over a transparent
// background, like the header and the settings-tab pictures of the window.
class Figura : public QWidget {
  Q_OBJECT
 public:
  explicit Figura(QWidget* parent = nullptr) : QWidget(parent) {}
  void definirImagem(const QPixmap& imagem);
  const QPixmap& imagem() const { return m_imagem; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QPixmap m_imagem;
};
