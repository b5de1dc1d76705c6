/*
 * Checks a JSON document byte by byte with a recursive descent that builds no values. Analisador
 * moves the cursor m_p forward and keeps the line, the start of the line, the nesting depth and
 * the path of member names and array positions. At the first fault it throws ErroJson with the
 * line, the column counted in characters and a copy of the path. ValidarJson runs a fresh
 * Analisador over the whole document.
 */
#include "cli/Json.h"

#include <cstdint>
#include <cstring>

namespace cargabal::cli {

ErroJson::ErroJson(const QString& descricao, int linha, int coluna, std::vector<SegmentoJson> caminho)
    : std::runtime_error(descricao.toStdString()),
      m_descricao(descricao),
      m_linha(linha),
      m_coluna(coluna),
      m_caminho(std::move(caminho)) {}

namespace {

bool digito(char c) {
  return c >= '0' && c <= '9';
}

// Returns -1 for anything that is not a hexadecimal digit, and callers treat a negative result as
// a fault.
int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the well-formed UTF-8 sequence at p (RFC 3629: no overlong forms, no surrogates, nothing
// above U+10FFFF), with its code point; 0 when the bytes are not such a sequence.
int sequenciaUtf8(const unsigned char* p, const unsigned char* fim, char32_t& codigo) {
  const unsigned char b0 = p[0];
  auto continua = [&](int i, unsigned char minimo = 0x80, unsigned char maximo = 0xBF) {
    // Also checks that p + i < fim, so a sequence cut off by the end of the document returns 0
    // instead of reading past it.
    return p + i < fim && p[i] >= minimo && p[i] <= maximo;
  };
  if (b0 < 0x80) {
    codigo = b0;
    return 1;
  }
  // 0xC0 and 0xC1 are left out because they could only encode characters below 0x80 (overlong
  // forms). Example: C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (!continua(1)) return 0;
    codigo = (char32_t(b0 & 0x1F) << 6) | (p[1] & 0x3F);
    return 2;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    // After E0 the second byte must be at least A0, which refuses overlong forms. After ED it must
    // be at most 9F, which refuses the surrogates D800 to DFFF.
    const unsigned char minimo = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned char maximo = b0 == 0xED ? 0x9F : 0xBF;
    if (!continua(1, minimo, maximo) || !continua(2)) return 0;
    codigo = (char32_t(b0 & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    // After F0 the second byte must be at least 90 (overlong), and after F4 at most 8F (nothing
    // above U+10FFFF). F5 and above fall through and return 0.
    const unsigned char minimo = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned char maximo = b0 == 0xF4 ? 0x8F : 0xBF;
    if (!continua(1, minimo, maximo) || !continua(2) || !continua(3)) return 0;
    codigo = (char32_t(b0 & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
             (p[3] & 0x3F);
    return 4;
  }
  return 0;
}

class Analisador {
 public:
  explicit Analisador(QByteArrayView documento)
      : m_p(reinterpret_cast<const unsigned char*>(documento.data())),
        m_fim(m_p + documento.size()),
        m_inicioLinha(m_p) {}

  void documento() {
    // The byte-order mark is skipped, and the line start moves past it so the mark is not counted
    // as a column.
    if (m_fim - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) {
      m_p += 3;
      m_inicioLinha = m_p;
    }
    espacos();
    // A document that is empty or holds only blanks is refused here, not as an unexpected
    // character.
    if (m_p == m_fim) falhar(QStringLiteral("o documento está vazio"));
    valor();
    espacos();
    if (m_p != m_fim) falhar(QStringLiteral("há conteúdo depois do fim do documento"));
  }

 private:
  [[noreturn]] void falhar(const QString& descricao) {
    // Columns count characters, not bytes: a continuation byte does not start a character.
    int coluna = 1;
    // Example: on a line starting with "é" (C3 A9), a fault at the next byte is column 2, because
    // A9 is a continuation byte.
    for (const unsigned char* q = m_inicioLinha; q < m_p && q < m_fim; ++q)
      if ((*q & 0xC0) != 0x80) ++coluna;
    throw ErroJson(descricao, m_linha, coluna, m_caminho);
  }

  [[noreturn]] void caractereInesperado(const QString& esperado) {
    if (m_p == m_fim) falhar(QStringLiteral("o documento termina antes do fim; esperado %1").arg(esperado));
    const unsigned char c = *m_p;
    QString encontrado;
    // Only printable ASCII is quoted. A space (0x20) is reported as a byte, and a valid multibyte
    // character by its code point.
    if (c >= 0x21 && c < 0x7F) {
      encontrado = QStringLiteral("'%1'").arg(QChar(c));
    } else {
      char32_t codigo = 0;
      if (c >= 0x80 && sequenciaUtf8(m_p, m_fim, codigo) > 0)
        encontrado = QStringLiteral("o caractere U+%1")
                         .arg(QString::number(uint(codigo), 16).toUpper().rightJustified(4, u'0'));
      else
        encontrado =
            QStringLiteral("o byte 0x%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(2, u'0'));
    }
    falhar(QStringLiteral("esperado %1, encontrado %2").arg(esperado, encontrado));
  }

  void espacos() {
    while (m_p < m_fim) {
      const unsigned char c = *m_p;
      // Only '\n' starts a new line; '\r' is treated as a blank, so CRLF counts as one line.
      if (c == '\n') {
        ++m_linha;
        m_inicioLinha = ++m_p;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++m_p;
      } else {
        break;
      }
    }
  }

  void valor() {
    if (m_p == m_fim) caractereInesperado(QStringLiteral("um valor"));
    switch (*m_p) {
      case '{':
        objeto();
        return;
      case '[':
        lista();
        return;
      case '"':
        texto(nullptr);
        return;
      case 't':
        literal("true");
        return;
      case 'f':
        literal("false");
        return;
      case 'n':
        literal("null");
        return;
      default:
        // Only '-' or a digit starts a number, so "+1" and ".5" are refused as unexpected
        // characters.
        if (*m_p == '-' || digito(static_cast<char>(*m_p))) {
          numero();
          return;
        }
        caractereInesperado(QStringLiteral("um valor"));
    }
  }

  void literal(const char* palavra) {
    const size_t n = std::strlen(palavra);
    // Compares the whole word, so "tru" is refused. In "truex" the word is accepted and the "x" is
    // refused by the caller.
    if (static_cast<size_t>(m_fim - m_p) < n || std::memcmp(m_p, palavra, n) != 0)
      caractereInesperado(QStringLiteral("um valor"));
    m_p += n;
  }

  void numero() {
    auto digitos = [&] {
      const unsigned char* antes = m_p;
      while (m_p < m_fim && digito(static_cast<char>(*m_p))) ++m_p;
      return m_p != antes;
    };
    if (*m_p == '-') ++m_p;
    // A leading 0 may not be followed by a digit: "012" is refused, while "0.5" and "-0" are
    // accepted.
    if (m_p < m_fim && *m_p == '0') {
      ++m_p;
      if (m_p < m_fim && digito(static_cast<char>(*m_p)))
        falhar(QStringLiteral("número com zero à esquerda"));
    } else if (!digitos()) {
      falhar(QStringLiteral("número inválido: esperado um dígito depois do sinal"));
    }
    if (m_p < m_fim && *m_p == '.') {
      ++m_p;
      if (!digitos()) falhar(QStringLiteral("número inválido: esperado um dígito depois do ponto"));
    }
    if (m_p < m_fim && (*m_p == 'e' || *m_p == 'E')) {
      ++m_p;
      if (m_p < m_fim && (*m_p == '+' || *m_p == '-')) ++m_p;
      if (!digitos()) falhar(QStringLiteral("número inválido: esperado um dígito no expoente"));
    }
  }

  char16_t unidadeEscapada() {
    // m_p is on the "u" of "\u".
    if (m_fim - m_p < 5) {
      m_p = m_fim;
      falhar(QStringLiteral("escape \\u incompleto"));
    }
    int valor = 0;
    for (int i = 1; i <= 4; ++i) {
      const int h = valorHex(static_cast<char>(m_p[i]));
      if (h < 0) {
        // Places the cursor on the bad digit so the reported column points at it.
        m_p += i;
        falhar(QStringLiteral("escape \\u precisa de quatro dígitos hexadecimais"));
      }
      valor = valor * 16 + h;
    }
    m_p += 5;
    return static_cast<char16_t>(valor);
  }

  void escape(QString* destino) {
    // m_p is on the backslash.
    const unsigned char* barra = m_p;
    ++m_p;
    if (m_p == m_fim) falhar(QStringLiteral("o documento termina dentro de um texto"));
    switch (*m_p) {
      case '"':
        anexar(destino, QChar(u'"'));
        ++m_p;
        return;
      case '\\':
        anexar(destino, QChar(u'\\'));
        ++m_p;
        return;
      case '/':
        anexar(destino, QChar(u'/'));
        ++m_p;
        return;
      case 'b':
        anexar(destino, QChar(u'\b'));
        ++m_p;
        return;
      case 'f':
        anexar(destino, QChar(u'\f'));
        ++m_p;
        return;
      case 'n':
        anexar(destino, QChar(u'\n'));
        ++m_p;
        return;
      case 'r':
        anexar(destino, QChar(u'\r'));
        ++m_p;
        return;
      case 't':
        anexar(destino, QChar(u'\t'));
        ++m_p;
        return;
      case 'u':
        break;
      default:
        falhar(QStringLiteral("sequência de escape inválida"));
    }
    const char16_t unidade = unidadeEscapada();
    if (QChar::isLowSurrogate(unidade)) {
      // Resets the cursor to the backslash so the column points at the start of the escape.
      m_p = barra;
      falhar(QStringLiteral("escape \\u de uma metade baixa de par UTF-16 sem a metade alta antes"));
    }
    if (!QChar::isHighSurrogate(unidade)) {
      anexar(destino, QChar(unidade));
      return;
    }
    if (m_fim - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u') {
      m_p = barra;
      falhar(QStringLiteral("escape \\u de uma metade alta de par UTF-16 sem a metade baixa depois"));
    }
    ++m_p;
    const char16_t baixa = unidadeEscapada();
    if (!QChar::isLowSurrogate(baixa)) {
      m_p = barra;
      falhar(QStringLiteral("escape \\u de uma metade alta de par UTF-16 sem a metade baixa depois"));
    }
    anexar(destino, QChar(unidade));
    anexar(destino, QChar(baixa));
  }

  void texto(QString* destino) {
    ++m_p;  // opening quote
    for (;;) {
      // A run of plain characters is checked and then converted in one piece.
      const unsigned char* corrida = m_p;
      while (m_p < m_fim) {
        const unsigned char c = *m_p;
        if (c == '"' || c == '\\' || c < 0x20) break;
        if (c < 0x80) {
          ++m_p;
          continue;
        }
        char32_t codigo = 0;
        const int n = sequenciaUtf8(m_p, m_fim, codigo);
        if (n == 0) falhar(QStringLiteral("o texto tem bytes que não são UTF-8 válido"));
        m_p += n;
      }
      // `destino` is null for values, so only member names are converted into QString.
      if (destino && m_p != corrida)
        destino->append(QString::fromUtf8(reinterpret_cast<const char*>(corrida), m_p - corrida));
      if (m_p == m_fim) falhar(QStringLiteral("o documento termina dentro de um texto (falta a aspa final)"));
      const unsigned char c = *m_p;
      if (c == '"') {
        ++m_p;
        return;
      }
      if (c == '\\') {
        escape(destino);
        continue;
      }
      // Raw characters below 0x20 are not allowed inside strings.
      falhar(QStringLiteral("caractere de controle dentro de um texto (escreva-o como \\n, \\t ou \\u00XX)"));
    }
  }

  static void anexar(QString* destino, QChar c) {
    if (destino) destino->append(c);
  }

  void entrar() {
    // Depth goes up before any child is read, and each way out of lista and objeto brings it back
    // down. Example: the 65th nested '[' makes it 65 > 64 and fails.
    if (++m_profundidade > kProfundidadeMaxima)
      falhar(QStringLiteral("mais de %1 níveis de listas e objetos aninhados").arg(kProfundidadeMaxima));
  }

  void lista() {
    entrar();
    ++m_p;
    espacos();
    // Only an array that is empty from the start returns here. In "[1,]" the ',' leads to valor on
    // ']', which is refused as "esperado um valor".
    if (m_p < m_fim && *m_p == ']') {
      ++m_p;
      --m_profundidade;
      return;
    }
    for (int indice = 0;; ++indice) {
      // The position is on the path only while its value is read, so a fault in the third element
      // of "itens" reports itens and then 2.
      m_caminho.push_back({QString(), indice});
      espacos();
      valor();
      m_caminho.pop_back();
      espacos();
      if (m_p < m_fim && *m_p == ',') {
        ++m_p;
        continue;
      }
      if (m_p < m_fim && *m_p == ']') {
        ++m_p;
        break;
      }
      caractereInesperado(QStringLiteral("',' ou ']'"));
    }
    --m_profundidade;
  }

  void objeto() {
    entrar();
    ++m_p;
    espacos();
    if (m_p < m_fim && *m_p == '}') {
      ++m_p;
      --m_profundidade;
      return;
    }
    for (;;) {
      espacos();
      // After a ',' a quoted name is required, so a trailing comma in an object is refused.
      if (m_p == m_fim || *m_p != '"')
        caractereInesperado(QStringLiteral("o nome de uma propriedade entre aspas"));
      QString nome;
      texto(&nome);
      espacos();
      if (m_p == m_fim || *m_p != ':') caractereInesperado(QStringLiteral("':'"));
      ++m_p;
      espacos();
      // The name is moved into the path for the value's reading; a repeated name is not refused by
      // this scan.
      m_caminho.push_back({std::move(nome), -1});
      valor();
      m_caminho.pop_back();
      espacos();
      if (m_p < m_fim && *m_p == ',') {
        ++m_p;
        continue;
      }
      if (m_p < m_fim && *m_p == '}') {
        ++m_p;
        break;
      }
      caractereInesperado(QStringLiteral("',' ou '}'"));
    }
    --m_profundidade;
  }

  // m_p is the cursor and m_inicioLinha the first byte of the current line, which falhar uses to
  // count the column.
  const unsigned char* m_p;
  const unsigned char* const m_fim;
  const unsigned char* m_inicioLinha;
  int m_linha = 1;
  int m_profundidade = 0;
  std::vector<SegmentoJson> m_caminho;
};

}  // namespace

void ValidarJson(QByteArrayView documento) {
  // Each call uses its own Analisador, so calls share no state.
  Analisador(documento).documento();
}

}  // namespace cargabal::cli
