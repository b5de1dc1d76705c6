#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <memory>

namespace cargabal::teste {

// A paint device that keeps every string painted on it, as the painter hands it over (one drawText call,
// one string): what a picture says, read through Qt rather than from its pixels.
class TextoPintado : public QPaintDevice {
 public:
  TextoPintado();
  ~TextoPintado() override;

  const QStringList& textos() const { return m_textos; }
  // Whether some painted string holds `trecho`.
  bool contem(const QString& trecho) const;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metrica) const override;

 private:
  class Motor;
  QStringList m_textos;
  std::unique_ptr<Motor> m_motor;
};

}  // namespace cargabal::teste
