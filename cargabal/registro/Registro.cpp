/*
 * Builds one record line by appending fields through the Anexar padding primitives. Each field
 * method first takes `inicio` as the line size before it writes, so the checks that follow look
 * only at the field just added. After writing, a field may be marked with its span (only when
 * `m_marcarCampos` is set) and noted when the line will hold it differently from the value.
 * Numbers go through DigitosDecimais and verificarNumero. Texts go through verificarTexto, which
 * blanks control characters in the line before judging. The line, the notes and the spans are read
 * back through linha, notas, campos and tomarLinha.
 */
#include "cargabal/registro/Registro.h"

#include <algorithm>

#include "cargabal/registro/Primitivas.h"
#include "cargabal/registro/Windows1252.h"

namespace cargabal {

// Reserves room up front so a line of up to 256 code units is built without reallocating.
Registro::Registro(bool marcarCampos) : m_marcarCampos(marcarCampos) {
  m_linha.reserve(256);
}

Registro::Registro(bool marcarCampos, QString&& buffer)
    : m_linha(std::move(buffer)), m_marcarCampos(marcarCampos) {
  m_linha.resize(0);  // keeps the capacity
  // A handed-back buffer with less room, such as a moved-from string, gets the same reserve as the
  // other constructor.
  if (m_linha.capacity() < 256) m_linha.reserve(256);
}

// The width is the line size minus `inicio`, so this must run after the field is appended: a field
// appended at 10 that leaves the line at 16 is marked as 10, width 6.
void Registro::marcar(const char* campo, qsizetype inicio) {
  if (m_marcarCampos)
    m_campos.push_back(
        {QString::fromUtf8(campo), static_cast<int>(inicio), static_cast<int>(m_linha.size() - inicio)});
}

// At most one note per numeric field, and overflow wins over the sign. 1234567 in width 6 is
// written "123456" and noted DigitosPerdidos; -12 in width 5 is written "00-12" and noted
// SinalNegativo.
void Registro::verificarNumero(const char* campo, QStringView digitos, const QString& valor, qsizetype inicio,
                               int largura) {
  // With a width of 0 or below the digits are appended whole, so no digit can be lost.
  if (largura > 0 && digitos.size() > largura)
    m_notas.push_back({campo, valor, m_linha.sliced(inicio), MotivoNota::DigitosPerdidos});
  else if (digitos.startsWith(u'-'))
    m_notas.push_back({campo, valor, m_linha.sliced(inicio), MotivoNota::SinalNegativo});
}

// Adds at most one of TextoCortado or CaractereSemCodigo, plus CaractereControle when a blank
// replaced something.
void Registro::verificarTexto(const char* campo, const QString& valor, qsizetype inicio, int largura) {
  // Control characters first, so that every note shows the field as the file receives it.
  const bool trocouControles =
      TrocarControlesPorBrancos(m_linha.data() + inicio, m_linha.size() - inicio) > 0;
  // A view into the line, valid here because the line does not change again in this method; each
  // note copies it.
  const QStringView gravado = QStringView(m_linha).sliced(inicio);
  // Judged on the value's own length, so a cut field skips the code-page check; `codigo` and
  // `livre` pass width 0 and are never cut.
  if (largura > 0 && valor.size() > largura) {
    m_notas.push_back({campo, valor, gravado.toString(), MotivoNota::TextoCortado});
  } else if (!RepresentavelWindows1252(gravado)) {
    // The note shows the field round-tripped through the code page, with kSubstituto in place of
    // each code unit that has no byte, as the file will read.
    QByteArray bytes;
    CodificarWindows1252(gravado, bytes);
    m_notas.push_back({campo, valor, DecodificarWindows1252(bytes), MotivoNota::CaractereSemCodigo});
  }
  // Recorded after any cut or code-page note for the same field.
  if (trocouControles) m_notas.push_back({campo, valor, gravado.toString(), MotivoNota::CaractereControle});
}

Registro& Registro::inteiro(const char* campo, int64_t valor, int largura, QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  const DigitosDecimais digitos(valor);
  AnexarEsquerda(m_linha, digitos.texto(), largura, preenchimento);
  marcar(campo, inicio);
  // The same conditions verificarNumero tests, so the call is made only when a note will follow.
  if ((largura > 0 && digitos.texto().size() > largura) || valor < 0)
    verificarNumero(campo, digitos.texto(), digitos.texto().toString(), inicio, largura);
  return *this;
}

// Written through `inteiro`, so a negative shelf life already carries SinalNegativo. A value in
// months keeps its number: 3 months goes out as 3 days, with a ValidadeEmMeses note.
Registro& Registro::validadeEmDias(const char* campo, int64_t validade, bool emMeses, int largura,
                                   QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  inteiro(campo, validade, largura, preenchimento);
  // No shelf life (0) reads the same in any unit; a negative one is already noted.
  if (emMeses && validade > 0)
    m_notas.push_back(
        {campo, QString::number(validade), m_linha.sliced(inicio), MotivoNota::ValidadeEmMeses});
  return *this;
}

Registro& Registro::decimal(const char* campo, Dinheiro valor, int largura, int decimais,
                            QChar preenchimento) {
  // 39.90 with 2 decimals scales to 3990, which in width 7 becomes "0003990".
  return escalado(campo, valor.escaladoTruncado(decimais), valor, largura, preenchimento);
}

// Works like `inteiro`, but a note carries the money text rather than the scaled digits.
Registro& Registro::escalado(const char* campo, int64_t escalado, Dinheiro valor, int largura,
                             QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  const DigitosDecimais digitos(escalado);
  AnexarEsquerda(m_linha, digitos.texto(), largura, preenchimento);
  marcar(campo, inicio);
  if ((largura > 0 && digitos.texto().size() > largura) || escalado < 0)
    verificarNumero(campo, digitos.texto(), valor.texto(), inicio, largura);
  return *this;
}

Registro& Registro::texto(const char* campo, const QString& valor, int largura, QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  AnexarDireita(m_linha, valor, largura, preenchimento);
  marcar(campo, inicio);
  verificarTexto(campo, valor, inicio, largura);
  return *this;
}

Registro& Registro::textoEsquerda(const char* campo, const QString& valor, int largura, QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  AnexarEsquerda(m_linha, valor, largura, preenchimento);
  marcar(campo, inicio);
  verificarTexto(campo, valor, inicio, largura);
  return *this;
}

// Appended whole with width 0, so only control characters and code-page gaps are noted.
Registro& Registro::codigo(const char* campo, const QString& valor) {
  const qsizetype inicio = m_linha.size();
  m_linha.append(valor);
  marcar(campo, inicio);
  verificarTexto(campo, valor, inicio, 0);
  return *this;
}

Registro& Registro::livre(const char* campo, const QString& valor) {
  const qsizetype inicio = m_linha.size();
  m_linha.append(valor);
  marcar(campo, inicio);
  verificarTexto(campo, valor, inicio, 0);
  return *this;
}

// Not checked: a constant keeps any control character. Its mark is the value itself in double
// quotes.
Registro& Registro::constante(QStringView valor) {
  if (m_marcarCampos)
    m_campos.push_back({QLatin1Char('"') + valor.toString() + QLatin1Char('"'),
                        static_cast<int>(m_linha.size()), static_cast<int>(valor.size())});
  m_linha.append(valor);
  return *this;
}

Registro& Registro::repetir(char16_t caractere, int quantos) {
  // A count of 0 or below writes nothing and adds no mark.
  if (quantos <= 0) return *this;
  if (m_marcarCampos)
    m_campos.push_back({caractere == u' ' ? QStringLiteral("brancos") : QStringLiteral("zeros"),
                        static_cast<int>(m_linha.size()), quantos});
  AnexarRepetido(m_linha, quantos, QChar(caractere));
  return *this;
}

// Skips verificarTexto, so this is the one field method that leaves a control character in the
// line.
Registro& Registro::controle(const char* nome, char16_t caractere) {
  const qsizetype inicio = m_linha.size();
  m_linha.append(QChar(caractere));
  marcar(nome, inicio);
  return *this;
}

}  // namespace cargabal
