/*
 * Builds fixed-width text fields by appending padded or cut text to a line, writing integers and
 * scaled decimals as digits, blanking control characters, summing code units and writing hex. The
 * Anexar functions append into the caller's line, and the Completar and Formatar functions build
 * new strings on top of them.
 */
#include "cargabal/registro/Primitivas.h"

#include <algorithm>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace cargabal {

// A plain loop the compiler turns into wide stores.
void AnexarRepetido(QString& linha, qsizetype quantos, QChar preenchimento) {
  const qsizetype inicio = linha.size();
  // resize leaves the new tail unset, so fill_n writes the padding over exactly those units.
  linha.resize(inicio + quantos);
  std::fill_n(reinterpret_cast<char16_t*>(linha.data()) + inicio, quantos, preenchimento.unicode());
}

void AnexarDireita(QString& linha, QStringView texto, int largura, QChar preenchimento) {
  // A positive width shorter than the text keeps its first largura units with no padding. A width
  // of 0 or less appends the whole text. For example, "abc" with width 5 and '.' gives "abc..".
  if (largura > 0 && largura < texto.size()) {
    linha.append(texto.first(largura));
    return;
  }
  linha.append(texto);
  if (largura > texto.size()) AnexarRepetido(linha, largura - texto.size(), preenchimento);
}

void AnexarEsquerda(QString& linha, QStringView texto, int largura, QChar preenchimento) {
  if (largura > 0 && largura < texto.size()) {
    linha.append(texto.first(largura));
    return;
  }
  // The padding goes before the text here: "abc" with width 5 and '.' gives "..abc".
  if (largura > texto.size()) AnexarRepetido(linha, largura - texto.size(), preenchimento);
  linha.append(texto);
}

DigitosDecimais::DigitosDecimais(int64_t valor) {
  // The negation is done in unsigned arithmetic so the most negative int64 still has a magnitude.
  uint64_t magnitude = valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
  // Digits fill the buffer from its end backwards, and the do-while writes "0" for zero. Example:
  // -42 writes '2', then '4', then '-'.
  do {
    m_buffer[--m_inicio] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (valor < 0) m_buffer[--m_inicio] = u'-';
}

QString CompletarDireita(const QString& texto, int largura, QChar preenchimento) {
  // Text at least as long as the width is cut to it, or is returned whole when the width is 0 or
  // less.
  if (largura <= texto.size()) return largura > 0 ? texto.left(largura) : texto;
  QString resultado;
  resultado.reserve(largura);
  AnexarDireita(resultado, texto, largura, preenchimento);
  return resultado;
}

QString CompletarEsquerda(const QString& texto, int largura, QChar preenchimento) {
  if (largura <= texto.size()) return largura > 0 ? texto.left(largura) : texto;
  QString resultado;
  resultado.reserve(largura);
  AnexarEsquerda(resultado, texto, largura, preenchimento);
  return resultado;
}

QString FormatarInteiro(int64_t valor, int largura, QChar preenchimento) {
  QString resultado;
  // 20 units hold any int64 with its sign, such as "-9223372036854775808".
  resultado.reserve(std::max(largura, 20));
  AnexarEsquerda(resultado, DigitosDecimais(valor).texto(), largura, preenchimento);
  return resultado;
}

QString FormatarDecimal(Dinheiro valor, int largura, int decimais, QChar preenchimento) {
  // The scaled integer is written with no separator, so the decimals are implied by their
  // position.
  return FormatarInteiro(valor.escaladoTruncado(decimais), largura, preenchimento);
}

namespace {

// Whether any of the eight code units at `p` is a control character, in one step.
#if defined(__SSE2__) || defined(_M_X64)
bool oitoComControle(const QChar* p) {
  // SSE2 compares signed: flipping the top bit turns the unsigned comparisons into signed ones.
  const __m128i bit = _mm_set1_epi16(static_cast<short>(0x8000));
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i c0 = _mm_cmplt_epi16(_mm_xor_si128(v, bit), _mm_set1_epi16(static_cast<short>(0x8020)));
  const __m128i desde7F = _mm_xor_si128(_mm_sub_epi16(v, _mm_set1_epi16(0x7F)), bit);
  // c1 marks units from 0x7F to 0x9F: subtracting 0x7F moves that range to 0..0x20, which is then
  // tested unsigned through the flipped bit. c0 marks units below 0x20.
  const __m128i c1 = _mm_cmplt_epi16(desde7F, _mm_set1_epi16(static_cast<short>(0x8000 + 0x21)));
  return _mm_movemask_epi8(_mm_or_si128(c0, c1)) != 0;
}
#endif

}  // namespace

qsizetype TrocarControlesPorBrancos(QChar* texto, qsizetype quantos) {
  qsizetype k = 0;
#if defined(__SSE2__) || defined(_M_X64)
  while (quantos - k >= 8 && !oitoComControle(texto + k)) k += 8;
#endif
  qsizetype trocados = 0;
  for (; k < quantos; ++k) {
    if (CaractereDeControle(texto[k].unicode())) {
      texto[k] = u' ';
      ++trocados;
    }
  }
  return trocados;
}

int32_t SomarCaracteres(QStringView texto) {
  uint32_t soma = 0;
  // Summed as unsigned so wrapping is defined, then cast to int32. Example: "AB" gives 131.
  for (QChar c : texto) soma += c.unicode();
  return static_cast<int32_t>(soma);
}

namespace {
QString hex(int32_t valor, int digitos, bool maiusculo) {
  // The uint32 cast writes a negative value in two's complement, so -1 gives "ffffffff". Padding
  // never cuts, so 255 with 4 digits gives "00ff".
  QString texto = QString::number(static_cast<uint32_t>(valor), 16);
  if (maiusculo) texto = texto.toUpper();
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
