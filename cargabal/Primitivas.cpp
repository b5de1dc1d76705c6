/*
 * Helpers for fixed-width fields: they fit a text to a width, format integers and scaled money
 * values into filled fields, sum a text's characters and give hexadecimal text. Any width of zero
 * or less leaves the text as it is.
 */
#include "cargabal/Primitivas.h"

namespace cargabal {

QString CompletarDireita(const QString& texto, int largura, QChar preenchimento) {
  // A positive width shorter than the text keeps its leftmost characters, so
  // CompletarEsquerda("123456", 4) gives "1234". A text that already fills the width comes back
  // whole. Otherwise it is padded, as in CompletarEsquerda("42", 5, '0') giving "00042".
  if (largura > 0 && largura < texto.size()) return texto.left(largura);
  if (largura <= texto.size()) return texto;
  QString resultado;
  resultado.reserve(largura);
  resultado.append(texto);
  resultado.append(QString(largura - texto.size(), preenchimento));
  return resultado;
}

QString CompletarEsquerda(const QString& texto, int largura, QChar preenchimento) {
  if (largura > 0 && largura < texto.size()) return texto.left(largura);
  if (largura <= texto.size()) return texto;
  QString resultado;
  resultado.reserve(largura);
  resultado.append(QString(largura - texto.size(), preenchimento));
  resultado.append(texto);
  return resultado;
}

QString FormatarInteiro(int64_t valor, int largura, QChar preenchimento) {
  // The sign is part of the digits, so -5 at width 4 with '0' gives "00-5".
  return CompletarEsquerda(QString::number(valor), largura, preenchimento);
}

QString FormatarDecimal(Dinheiro valor, int largura, int decimais, QChar preenchimento) {
  return FormatarInteiro(valor.escaladoTruncado(decimais), largura, preenchimento);
}

int32_t SomarCaracteres(QStringView texto) {
  uint32_t soma = 0;
  // The sum runs over UTF-16 code units in unsigned arithmetic and wraps modulo 2^32 before the
  // cast.
  for (QChar c : texto) soma += c.unicode();
  return static_cast<int32_t>(soma);
}

namespace {
QString hex(int32_t valor, int digitos, bool maiusculo) {
  // The cast to unsigned gives negative values as 32-bit two's complement, so -1 gives "ffffffff".
  QString texto = QString::number(static_cast<uint32_t>(valor), 16);
  if (maiusculo) texto = texto.toUpper();
  // rightJustified pads on the left but does not cut, so a text longer than `digitos` stays whole.
  // For example, 255 with 4 upper-case digits gives "00FF".
  return texto.rightJustified(digitos, u'0');
}
}  // namespace

QString HexMaiusculo(int32_t valor, int digitos) {
  return hex(valor, digitos, true);
}
QString HexMinusculo(int32_t valor, int digitos) {
  return hex(valor, digitos, false);
}

}  // namespace cargabal
