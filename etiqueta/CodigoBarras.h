#pragma once

#include <QRectF>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>

class QPainter;

namespace cargabal::etiqueta {

// How a scale builds the EAN-13 of a weighed product: prefix 2, the product code, zeros that fill the
// thirteen digits, the total price in cents or the weight in grams, and the EAN check digit.
struct LeiauteCodigoBarras {
  const char* nome;     // "c4-t6": what --codigo-barras takes
  int digitosCodigo;    // 4, 5 or 6
  int zeros;            // zeros between the code and the value
  bool peso;            // the value is the weight in grams (otherwise the total in cents)
  int digitosValor;     // 5 or 6
  const char* desenho;  // "2 CCCC 0 TTTTTT D"
};

// Every layout, the default first.
std::span<const LeiauteCodigoBarras> LeiautesCodigoBarras();
const LeiauteCodigoBarras& LeiautePadraoCodigoBarras();
// The layout of that name (any letter case); none for another name.
const LeiauteCodigoBarras* LeiauteCodigoBarrasPorNome(QStringView nome);
// "c4-t6 (2 CCCC 0 TTTTTT D: código em 4 dígitos, total em centavos em 6)".
QString DescreverLeiaute(const LeiauteCodigoBarras& leiaute);

// The EAN-13 check digit of twelve digits.
int DigitoVerificadorEan13(QStringView doze);

// The thirteen digits of one label's barcode. A code or a value with more digits than the layout holds
// keeps its rightmost digits (a negative value is written as zeros), and says so.
struct CodigoBarrasEtiqueta {
  const LeiauteCodigoBarras* leiaute = nullptr;
  QString digitos;
  bool codigoCortado = false;
  bool valorCortado = false;
};
CodigoBarrasEtiqueta MontarCodigoBarras(const LeiauteCodigoBarras& leiaute, int64_t codigo, int64_t valor);

// Draws the EAN-13 of `digitos` (13 digits) in `area` through zint, its digits below the bars. Throws
// ErroCargaBal when zint refuses the digits.
void DesenharCodigoBarras(QPainter& pintor, const QRectF& area, const QString& digitos);

}  // namespace cargabal::etiqueta
