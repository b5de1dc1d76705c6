#pragma once

#include <QString>
#include <cstdint>

#include "cargabal/modelo/Dinheiro.h"

namespace cargabal {

// The field primitives every writer builds its fields with. Widths count UTF-16 code units of the
// in-memory text. A longer value always keeps its leftmost characters; nothing is rejected.

// The padding rule, appending to a line in place: what every field primitive below and the record
// builder (Registro) write. Text then fill (AnexarDireita) or fill then text (AnexarEsquerda) up to
// `largura`; a longer text keeps its first `largura` characters; a width of 0 or below appends the
// text as it is.
void AnexarRepetido(QString& linha, qsizetype quantos, QChar preenchimento);
void AnexarDireita(QString& linha, QStringView texto, int largura, QChar preenchimento);
void AnexarEsquerda(QString& linha, QStringView texto, int largura, QChar preenchimento);

// The decimal digits of a 64-bit value with a leading "-" when negative, without allocating.
class DigitosDecimais {
 public:
  explicit DigitosDecimais(int64_t valor);
  QStringView texto() const { return QStringView(m_buffer + m_inicio, kTamanho - m_inicio); }

 private:
  static constexpr int kTamanho = 24;
  char16_t m_buffer[kTamanho];
  int m_inicio = kTamanho;
};

// Text, then fill up to width; cut to the first `largura` characters when longer.
// A width of 0 or below returns the text unchanged.
QString CompletarDireita(const QString& texto, int largura, QChar preenchimento = u' ');

// Fill, then text; a longer text also keeps its first `largura` characters.
QString CompletarEsquerda(const QString& texto, int largura, QChar preenchimento = u'0');

// Decimal digits with a leading "-" when negative, then CompletarEsquerda: 1234567 in width 6
// gives 123456, -12 in width 5 gives 00-12. 64-bit so that scaled money never wraps.
QString FormatarInteiro(int64_t valor, int largura, QChar preenchimento = u'0');

// The money value times 10^decimais, truncated toward zero, then FormatarInteiro.
QString FormatarDecimal(Dinheiro valor, int largura, int decimais, QChar preenchimento = u'0');

// A control character: C0 (NUL to US, CR and LF among them), DEL or C1 (U+0080 to U+009F). In a text
// field it could end, split or add a record, so text fields write a blank in its place.
constexpr bool CaractereDeControle(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
// Replaces every control character of the `quantos` code units at `texto` by a blank; returns how
// many were replaced (usually none: the text is only read).
qsizetype TrocarControlesPorBrancos(QChar* texto, qsizetype quantos);

// Sum of the UTF-16 code units of the text, wrapped to int32; 0 for an empty text.
int32_t SomarCaracteres(QStringView texto);

// Hexadecimal with at least `digitos` digits, zeros on the left.
QString HexMaiusculo(int32_t valor, int digitos);
QString HexMinusculo(int32_t valor, int digitos);

}  // namespace cargabal
