/*
 * Paints the window's two pictures with QPainter into pixmaps of the requested size.
 * DesenharBalanca places its parts as fractions of its box, and ImagemConfiguracoes places shapes
 * as fractions of the picture's height, so these drawings follow the size asked for.
 * ImagemCabecalho uses fixed pixel margins around its scale and its text.
 */
#include "app/Imagens.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kAzulEscuro(0x1B, 0x4F, 0x72);
const QColor kAzulClaro(0x2E, 0x86, 0xC1);

// A scale seen from the front, in a box of the given size: platter on a stem, body with a display.
void DesenharBalanca(QPainter& p, const QRectF& caixa, const QColor& traco, const QColor& visor) {
  const qreal w = caixa.width(), h = caixa.height();
  const qreal x = caixa.left(), y = caixa.top();
  p.setPen(Qt::NoPen);
  p.setBrush(traco);
  // Platter and its stem.
  p.drawRoundedRect(QRectF(x + w * 0.08, y + h * 0.10, w * 0.84, h * 0.09), h * 0.04, h * 0.04);
  p.drawRect(QRectF(x + w * 0.44, y + h * 0.19, w * 0.12, h * 0.20));
  // Body.
  QPainterPath corpo;
  corpo.moveTo(x + w * 0.14, y + h * 0.39);
  corpo.lineTo(x + w * 0.86, y + h * 0.39);
  corpo.lineTo(x + w * 0.98, y + h * 0.92);
  corpo.lineTo(x + w * 0.02, y + h * 0.92);
  corpo.closeSubpath();
  p.drawPath(corpo);
  // Display with its digits.
  const QRectF tela(x + w * 0.22, y + h * 0.50, w * 0.56, h * 0.22);
  p.setBrush(visor);
  p.drawRoundedRect(tela, h * 0.03, h * 0.03);
  QFont fonte(QStringLiteral("DejaVu Sans Mono"));
  fonte.setStyleHint(QFont::Monospace);
  fonte.setBold(true);
  // The digits are 17% of the box height, never below 6 pixels: a 40-pixel box gives 6.8, rounded
  // to 7.
  fonte.setPixelSize(qMax(6, qRound(h * 0.17)));
  p.setFont(fonte);
  p.setPen(traco);
  p.drawText(tela, Qt::AlignCenter, QStringLiteral("0,000"));
}

void DesenharEngrenagem(QPainter& p, QPointF centro, qreal raio, const QColor& cor) {
  constexpr int kDentes = 12;
  QPainterPath contorno;
  // Each tooth takes four steps around the circle: two points on the outer radius and two at 84%
  // of it, so 12 teeth give 48 points. The −0.5 in the angle starts step 0 half a step before
  // angle zero.
  for (int i = 0; i < kDentes * 4; ++i) {
    const qreal angulo = (i - 0.5) * M_PI * 2 / (kDentes * 4);
    const qreal r = (i % 4 < 2) ? raio : raio * 0.84;
    const QPointF ponto(centro.x() + r * qCos(angulo), centro.y() + r * qSin(angulo));
    if (i == 0)
      contorno.moveTo(ponto);
    else
      contorno.lineTo(ponto);
  }
  contorno.closeSubpath();
  QPainterPath furo;
  furo.addEllipse(centro, raio * 0.36, raio * 0.36);
  p.setPen(Qt::NoPen);
  p.setBrush(cor);
  // The hole is subtracted from the outline rather than painted over, so whatever lies beneath
  // shows through it.
  p.drawPath(contorno.subtracted(furo));
}

}  // namespace

QPixmap ImagemCabecalho(QSize tamanho) {
  QPixmap imagem(tamanho);
  // The pixmap starts transparent, so the corners outside the rounded band stay see-through.
  imagem.fill(Qt::transparent);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The half-pixel inset puts the 1-pixel border on whole pixels, so the edges of the pixmap do
  // not cut it.
  const QRectF area(0.5, 0.5, tamanho.width() - 1.0, tamanho.height() - 1.0);

  QLinearGradient fundo(area.topLeft(), area.topRight());
  fundo.setColorAt(0, kAzulEscuro);
  fundo.setColorAt(1, kAzulClaro);
  p.setPen(QPen(kAzulEscuro.darker(130), 1));
  p.setBrush(fundo);
  p.drawRoundedRect(area, 6, 6);

  // Faint rings on the right, so the band is not flat.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    // Four rings, each 26 pixels larger in radius and fainter than the last: alpha 28, 23, 18 and
    // 13.
    p.setPen(QPen(QColor(255, 255, 255, 28 - i * 5), 10));
    p.drawEllipse(QPointF(area.right() - 40, area.center().y()), 40.0 + i * 26, 40.0 + i * 26);
  }

  // The scale fills the height less 11 pixels above and below. A height of 80 gives lado 58 and a
  // box of 63.8 by 58 at (18, 11).
  const qreal lado = tamanho.height() - 22;
  DesenharBalanca(p, QRectF(18, 11, lado * 1.1, lado), Qt::white, kAzulEscuro);

  const qreal xTexto = 18 + lado * 1.1 + 18;
  QFont titulo(QStringLiteral("DejaVu Sans"));
  titulo.setBold(true);
  titulo.setPixelSize(qRound(tamanho.height() * 0.32));
  p.setFont(titulo);
  p.setPen(Qt::white);
  p.drawText(QPointF(xTexto, tamanho.height() * 0.52), QStringLiteral("Corvan Balança"));

  QFont subtitulo(QStringLiteral("DejaVu Sans"));
  subtitulo.setPixelSize(qRound(tamanho.height() * 0.15));
  p.setFont(subtitulo);
  p.setPen(QColor(0xD6, 0xEA, 0xF8));
  p.drawText(QPointF(xTexto + 1, tamanho.height() * 0.77),
             QStringLiteral("Carga de produtos pesáveis para balanças Toledo MGV5 e Filizola"));
  return imagem;
}

QPixmap ImagemConfiguracoes(QSize tamanho) {
  QPixmap imagem(tamanho);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fundo(0, 0, 0, tamanho.height());
  fundo.setColorAt(0, QColor(0xF7, 0xFA, 0xFC));
  fundo.setColorAt(1, QColor(0xDD, 0xE8, 0xF1));
  // The gradient covers every pixel, so unlike the header this pixmap needs no transparent fill
  // first.
  p.fillRect(imagem.rect(), fundo);

  const qreal h = tamanho.height();
  DesenharEngrenagem(p, QPointF(tamanho.width() - h * 0.22, h * 0.80), h * 0.30,
                     QColor(0x2E, 0x86, 0xC1, 26));
  DesenharEngrenagem(p, QPointF(h * 0.16, h * 0.90), h * 0.16, QColor(0x2E, 0x86, 0xC1, 20));
  DesenharBalanca(p, QRectF(h * 0.05, h * 0.06, h * 0.20, h * 0.17), QColor(0x1B, 0x4F, 0x72, 24),
                  QColor(0xF7, 0xFA, 0xFC));
  return imagem;
}
