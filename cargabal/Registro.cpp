/*
 * Builds one fixed-width record by appending each field in place to m_linha. Each builder call
 * returns *this, so calls chain in field order. Each call takes the start position before it
 * appends. It then marks and checks the slice from that start to the end of the line, which is
 * only that field while fields are appended one at a time. With m_marcarCampos, every field's
 * start and width are kept for the record preview. Texts and numbers that are written differently
 * from their values leave a NotaCampo in m_notas.
 */
#include "cargabal/Registro.h"

#include <algorithm>

#include "cargabal/Primitivas.h"
#include "cargabal/Windows1252.h"

namespace cargabal {
namespace {

// Appends `quantos` fill characters (a plain loop the compiler turns into wide stores).
void preencher(QString& linha, qsizetype quantos, QChar preenchimento) {
  const qsizetype inicio = linha.size();
  // resize makes the room first, so the fill writes straight into the line's own UTF-16 buffer.
  linha.resize(inicio + quantos);
  std::fill_n(reinterpret_cast<char16_t*>(linha.data()) + inicio, quantos, preenchimento.unicode());
}

// The field primitives, appending in place: the same characters as CompletarDireita,
// CompletarEsquerda and FormatarInteiro, without a temporary text per field.
void anexarDireita(QString& linha, QStringView texto, int largura, QChar preenchimento) {
  // Same rule as CompletarDireita: the text is cut only for a positive width shorter than it.
  // Padding is added only when the width exceeds the text.
  if (largura > 0 && largura < texto.size()) {
    linha.append(texto.first(largura));
    return;
  }
  linha.append(texto);
  if (largura > texto.size()) preencher(linha, largura - texto.size(), preenchimento);
}

void anexarEsquerda(QString& linha, QStringView texto, int largura, QChar preenchimento) {
  if (largura > 0 && largura < texto.size()) {
    linha.append(texto.first(largura));
    return;
  }
  // The fill goes before the text, so numbers sit right-aligned. A cut still keeps the leftmost
  // characters.
  if (largura > texto.size()) preencher(linha, largura - texto.size(), preenchimento);
  linha.append(texto);
}

// Decimal digits of a 64-bit value with a leading "-", into a caller's buffer.
struct Digitos {
  // 24 slots hold the 19 digits of any int64 plus a minus sign. The digits fill the buffer from
  // its end back to `inicio`.
  char16_t buffer[24];
  int inicio = 24;
  explicit Digitos(int64_t valor) {
    // Unsigned negation also covers INT64_MIN, whose magnitude 2^63 has no signed form. The
    // do-while writes "0" for zero. For example, -305 leaves "-305" at inicio 20.
    uint64_t magnitude = valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
    do {
      buffer[--inicio] = static_cast<char16_t>(u'0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (valor < 0) buffer[--inicio] = u'-';
  }
  QStringView texto() const { return QStringView(buffer + inicio, 24 - inicio); }
};

}  // namespace

Registro::Registro(bool marcarCampos) : m_marcarCampos(marcarCampos) {
  m_linha.reserve(256);
}

// Takes a caller's buffer so its capacity is reused across records. Its old contents are dropped.
Registro::Registro(bool marcarCampos, QString&& buffer)
    : m_linha(std::move(buffer)), m_marcarCampos(marcarCampos) {
  m_linha.resize(0);  // keeps the capacity
  if (m_linha.capacity() < 256) m_linha.reserve(256);
}

void Registro::marcar(const char* campo, qsizetype inicio) {
  // The width is measured as the line's end minus the start, so marcar must come after the field
  // is appended and before the next one.
  if (m_marcarCampos)
    m_campos.push_back(
        {QString::fromUtf8(campo), static_cast<int>(inicio), static_cast<int>(m_linha.size() - inicio)});
}

void Registro::verificarNumero(const char* campo, QStringView digitos, const QString& valor, qsizetype inicio,
                               int largura) {
  // The digit text includes any "-". Only one note is made per field, and a cut takes precedence
  // over a sign. For example, 1234 at width 3 writes "123" (DigitosPerdidos), and -42 at width 3
  // writes "-42" (SinalNegativo).
  if (largura > 0 && digitos.size() > largura)
    m_notas.push_back({campo, valor, m_linha.sliced(inicio), MotivoNota::DigitosPerdidos});
  else if (digitos.startsWith(u'-'))
    m_notas.push_back({campo, valor, m_linha.sliced(inicio), MotivoNota::SinalNegativo});
}

void Registro::verificarTexto(const char* campo, const QString& valor, qsizetype inicio, int largura) {
  // Control characters first, so that every note shows the field as the file receives it.
  const bool trocouControles =
      TrocarControlesPorBrancos(m_linha.data() + inicio, m_linha.size() - inicio) > 0;
  const QStringView gravado = QStringView(m_linha).sliced(inicio);
  // The cut test compares the value's own length with the width. A text that is both cut and
  // outside Windows-1252 gets only the TextoCortado note.
  if (largura > 0 && valor.size() > largura) {
    m_notas.push_back({campo, valor, gravado.toString(), MotivoNota::TextoCortado});
  } else if (!RepresentavelWindows1252(gravado)) {
    QByteArray bytes;
    // Encoding and decoding back shows the field as the file receives it, with "?" for each
    // character that has no code.
    CodificarWindows1252(gravado, bytes);
    m_notas.push_back({campo, valor, DecodificarWindows1252(bytes), MotivoNota::CaractereSemCodigo});
  }
  // The control-character note is added on top of any other note for the field.
  if (trocouControles) m_notas.push_back({campo, valor, gravado.toString(), MotivoNota::CaractereControle});
}

Registro& Registro::inteiro(const char* campo, int64_t valor, int largura, QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  const Digitos digitos(valor);
  anexarEsquerda(m_linha, digitos.texto(), largura, preenchimento);
  marcar(campo, inicio);
  // The guard skips verificarNumero for the usual case of a non-negative value that fits.
  if ((largura > 0 && digitos.texto().size() > largura) || valor < 0)
    verificarNumero(campo, digitos.texto(), digitos.texto().toString(), inicio, largura);
  return *this;
}

Registro& Registro::decimal(const char* campo, Dinheiro valor, int largura, int decimais,
                            QChar preenchimento) {
  // The value is scaled by `decimais` through escaladoTruncado. The Dinheiro itself is passed on
  // so that notes show it and not the scaled digits.
  return escalado(campo, valor.escaladoTruncado(decimais), valor, largura, preenchimento);
}

Registro& Registro::escalado(const char* campo, int64_t escalado, Dinheiro valor, int largura,
                             QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  const Digitos digitos(escalado);
  anexarEsquerda(m_linha, digitos.texto(), largura, preenchimento);
  marcar(campo, inicio);
  if ((largura > 0 && digitos.texto().size() > largura) || escalado < 0)
    verificarNumero(campo, digitos.texto(), valor.texto(), inicio, largura);
  return *this;
}

Registro& Registro::texto(const char* campo, const QString& valor, int largura, QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  anexarDireita(m_linha, valor, largura, preenchimento);
  marcar(campo, inicio);
  verificarTexto(campo, valor, inicio, largura);
  return *this;
}

Registro& Registro::textoEsquerda(const char* campo, const QString& valor, int largura, QChar preenchimento) {
  const qsizetype inicio = m_linha.size();
  anexarEsquerda(m_linha, valor, largura, preenchimento);
  marcar(campo, inicio);
  verificarTexto(campo, valor, inicio, largura);
  return *this;
}

Registro& Registro::codigo(const char* campo, const QString& valor) {
  // Written with no width, so the value is never padded or cut. It still goes through the control
  // and Windows-1252 checks.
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

Registro& Registro::constante(QStringView valor) {
  // The preview names a constant by its own text in quotes. Constants are never checked or noted.
  if (m_marcarCampos)
    m_campos.push_back({QLatin1Char('"') + valor.toString() + QLatin1Char('"'),
                        static_cast<int>(m_linha.size()), static_cast<int>(valor.size())});
  m_linha.append(valor);
  return *this;
}

Registro& Registro::repetir(char16_t caractere, int quantos) {
  if (quantos <= 0) return *this;
  if (m_marcarCampos)
    m_campos.push_back({caractere == u' ' ? QStringLiteral("brancos") : QStringLiteral("zeros"),
                        static_cast<int>(m_linha.size()), quantos});
  preencher(m_linha, quantos, QChar(caractere));
  return *this;
}

Registro& Registro::controle(const char* nome, char16_t caractere) {
  // A control character is marked for the preview but never checked.
  const qsizetype inicio = m_linha.size();
  m_linha.append(QChar(caractere));
  marcar(nome, inicio);
  return *this;
}

}  // namespace cargabal
