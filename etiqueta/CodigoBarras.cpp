/*
 * Builds and draws the EAN-13 barcodes of weighed products. A fixed table of eight layouts sets
 * how many digits carry the product code, the zeros and the value. MontarCodigoBarras fills twelve
 * digits by the chosen layout, keeping the rightmost digits of an oversized number, and appends
 * the check digit. DesenharCodigoBarras passes the first twelve digits to zint and replays zint's
 * vector output of bars and digit texts through a QPainter fitted to the given area.
 */
#include "etiqueta/CodigoBarras.h"

#include <zint.h>

#include <QPainter>
#include <algorithm>
#include <array>
#include <memory>

#include "cargabal/modelo/EVektoCargaBal.h"

namespace cargabal::etiqueta {
namespace {

// 1 + code + zeros + value + 1 = 13 in every row.
constexpr std::array<LeiauteCodigoBarras, 8> kLeiautes = {{
    {"c4-t6", 4, 1, false, 6, "2 CCCC 0 TTTTTT D"},
    {"c4-p6", 4, 1, true, 6, "2 CCCC 0 PPPPPP D"},
    {"c5-t5", 5, 1, false, 5, "2 CCCCC 0 TTTTT D"},
    {"c5-p5", 5, 1, true, 5, "2 CCCCC 0 PPPPP D"},
    {"c5-t6", 5, 0, false, 6, "2 CCCCC TTTTTT D"},
    {"c5-p6", 5, 0, true, 6, "2 CCCCC PPPPPP D"},
    {"c6-t5", 6, 0, false, 5, "2 CCCCCC TTTTT D"},
    {"c6-p5", 6, 0, true, 5, "2 CCCCCC PPPPP D"},
}};

// Evaluated at compile time, so a table row whose digits do not total thirteen stops the build.
constexpr bool TrezeDigitos() {
  for (const LeiauteCodigoBarras& l : kLeiautes)
    if (1 + l.digitosCodigo + l.zeros + l.digitosValor + 1 != 13) return false;
  return true;
}
static_assert(TrezeDigitos(), "every barcode layout has thirteen digits");

int64_t potenciaDeDez(int expoente) {
  int64_t p = 1;
  // Used for widths of 4 to 6 digits here, so the product stays far below the int64_t limit.
  for (int i = 0; i < expoente; ++i) p *= 10;
  return p;
}

// The number in `largura` digits, its rightmost ones when it has more; `cortado` tells.
QString digitosDireita(int64_t numero, int largura, bool& cortado) {
  // Width 6 gives limite 1000000; 1234567 is flagged as cut and written as 234567, while 3012
  // becomes "003012".
  const int64_t limite = potenciaDeDez(largura);
  cortado = numero < 0 || numero >= limite;
  // A negative number is flagged as cut and written as zeros; MontarEtiquetas passes -1 when there
  // is no total.
  const int64_t escrito = numero < 0 ? 0 : numero % limite;
  return QStringLiteral("%1").arg(escrito, largura, 10, QLatin1Char('0'));
}

struct ApagarSimbolo {
  void operator()(zint_symbol* simbolo) const { ZBarcode_Delete(simbolo); }
};

}  // namespace

std::span<const LeiauteCodigoBarras> LeiautesCodigoBarras() {
  return kLeiautes;
}

const LeiauteCodigoBarras& LeiautePadraoCodigoBarras() {
  // The table's first row, c4-t6, is the default.
  return kLeiautes[0];
}

const LeiauteCodigoBarras* LeiauteCodigoBarrasPorNome(QStringView nome) {
  for (const LeiauteCodigoBarras& l : kLeiautes)
    if (nome.compare(QLatin1String(l.nome), Qt::CaseInsensitive) == 0) return &l;
  return nullptr;
}

QString DescreverLeiaute(const LeiauteCodigoBarras& leiaute) {
  return QStringLiteral("%1 (%2: código em %3 dígitos, %4 em %5)")
      .arg(QLatin1String(leiaute.nome), QLatin1String(leiaute.desenho))
      .arg(leiaute.digitosCodigo)
      .arg(leiaute.peso ? QStringLiteral("peso em gramas") : QStringLiteral("total em centavos"))
      .arg(leiaute.digitosValor);
}

int DigitoVerificadorEan13(QStringView doze) {
  int soma = 0;
  // Weights run 1, 3, 1, 3 from the left; for 201230003012 the sum is 22, so the digit is (10 - 2)
  // % 10 = 8. Fewer than twelve characters are summed as they are.
  for (qsizetype i = 0; i < 12 && i < doze.size(); ++i)
    soma += (doze[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
  return (10 - soma % 10) % 10;
}

CodigoBarrasEtiqueta MontarCodigoBarras(const LeiauteCodigoBarras& leiaute, int64_t codigo, int64_t valor) {
  CodigoBarrasEtiqueta codigoBarras;
  codigoBarras.leiaute = &leiaute;
  // With c4-t6, code 123 and value 3012 this gives "2" + "0123" + "0" + "003012" = 201230003012,
  // and then 2012300030128.
  QString doze =
      QStringLiteral("2") + digitosDireita(codigo, leiaute.digitosCodigo, codigoBarras.codigoCortado) +
      QString(leiaute.zeros, u'0') + digitosDireita(valor, leiaute.digitosValor, codigoBarras.valorCortado);
  codigoBarras.digitos = doze + QChar(u'0' + DigitoVerificadorEan13(doze));
  return codigoBarras;
}

void DesenharCodigoBarras(QPainter& pintor, const QRectF& area, const QString& digitos) {
  // The deleter releases the zint symbol on every exit, including the throws below.
  const std::unique_ptr<zint_symbol, ApagarSimbolo> simbolo(ZBarcode_Create());
  if (!simbolo) throw ErroCargaBal(QStringLiteral("Memória insuficiente para o código de barras."));
  simbolo->symbology = BARCODE_EANX;
  simbolo->show_hrt = 1;
  // zint computes the check digit of the first twelve digits itself.
  const QByteArray doze = digitos.left(12).toLatin1();
  const int resultado = ZBarcode_Encode_and_Buffer_Vector(
      simbolo.get(), reinterpret_cast<const unsigned char*>(doze.constData()), static_cast<int>(doze.size()),
      0);
  // Warnings below ZINT_ERROR are accepted; a missing vector is treated as a failure as well.
  if (resultado >= ZINT_ERROR || !simbolo->vector)
    throw ErroCargaBal(QStringLiteral("O código de barras %1 não pôde ser desenhado: %2")
                           .arg(digitos, QString::fromLatin1(simbolo->errtxt)));
  const zint_vector& vetor = *simbolo->vector;
  // One scale for both axes keeps the bars' proportions and fits the whole symbol inside the area.
  const double escala = std::min(area.width() / vetor.width, area.height() / vetor.height);
  pintor.save();
  // Centres the symbol horizontally and aligns it to the top of the area.
  pintor.translate(area.left() + (area.width() - vetor.width * escala) / 2, area.top());
  pintor.scale(escala, escala);
  // Paints a white ground under the symbol so that the bars read against any label background.
  pintor.fillRect(QRectF(0, 0, vetor.width, vetor.height), Qt::white);
  for (const zint_vector_rect* r = vetor.rectangles; r; r = r->next)
    pintor.fillRect(QRectF(r->x, r->y, r->width, r->height), Qt::black);
  pintor.setPen(Qt::black);
  for (const zint_vector_string* s = vetor.strings; s; s = s->next) {
    QFont fonte(QStringLiteral("DejaVu Sans"));
    // zint places its digits for a narrower face than DejaVu Sans: a little smaller, they keep clear of
    // the bars.
    fonte.setPixelSize(std::max(1, static_cast<int>(s->fsize * 0.85)));
    pintor.setFont(fonte);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
    const double largura = QFontMetricsF(fonte).horizontalAdvance(texto);
    // zint's halign 1 anchors the text at its left end and 2 at its right; anything else centres
    // it on x.
    const double x = s->halign == 1 ? s->x : s->halign == 2 ? s->x - largura : s->x - largura / 2;
    pintor.drawText(QPointF(x, s->y), texto);
  }
  pintor.restore();
}

}  // namespace cargabal::etiqueta
