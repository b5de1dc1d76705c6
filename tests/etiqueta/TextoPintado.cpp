/*
 * Implements the header's text-collecting paint device. Its engine accepts every painting call,
 * discards pixmaps, paths and polygons, and records only text items. metric describes a fixed page
 * of 800 by 4000 pixels at 96 dpi and 32 bits, so a QPainter can lay text out without a real
 * surface.
 */
#include "TextoPintado.h"

#include <QPaintEngine>

namespace cargabal::teste {

class TextoPintado::Motor : public QPaintEngine {
 public:
  explicit Motor(QStringList& textos) : QPaintEngine(QPaintEngine::AllFeatures), m_textos(textos) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // Lines, boxes and bars are not what this device reads.
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  // Each text item the painter hands over becomes one entry in the device's list. The engine holds
  // that list by reference and owns nothing.
  void drawTextItem(const QPointF&, const QTextItem& item) override { m_textos << item.text(); }
  Type type() const override { return QPaintEngine::User; }

 private:
  QStringList& m_textos;
};

// m_textos is declared before m_motor, so the list already exists when the engine takes its
// reference.
TextoPintado::TextoPintado() : m_motor(std::make_unique<Motor>(m_textos)) {}
TextoPintado::~TextoPintado() = default;

bool TextoPintado::contem(const QString& trecho) const {
  for (const QString& texto : m_textos)
    if (texto.contains(trecho)) return true;
  return false;
}

QPaintEngine* TextoPintado::paintEngine() const {
  return m_motor.get();
}

int TextoPintado::metric(PaintDeviceMetric metrica) const {
  switch (metrica) {
    case PdmWidth:
      return 800;
    case PdmHeight:
      return 4000;
    case PdmWidthMM:
      return 200;
    case PdmHeightMM:
      return 1000;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return 1 << 24;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
  }
}

}  // namespace cargabal::teste
