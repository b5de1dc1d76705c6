/*
 * Holds one pixmap and draws it on each paint event, scaled to the widget with KeepAspectRatio and
 * centred. A null pixmap paints nothing, which leaves the background showing.
 */
#include "app/Figura.h"

#include <QPainter>

void Figura::definirImagem(const QPixmap& imagem) {
  m_imagem = imagem;
  update();
}

void Figura::paintEvent(QPaintEvent*) {
  if (m_imagem.isNull()) return;
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize tamanho = m_imagem.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect alvo(QPoint((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2), tamanho);
  pintor.drawPixmap(alvo, m_imagem);
}
