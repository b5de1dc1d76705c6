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

QString DescreverTipoJson(ValorJson::Tipo tipo) {
  switch (tipo) {
    case ValorJson::Tipo::Nulo:
      return QStringLiteral("null");
    case ValorJson::Tipo::Booleano:
      return QStringLiteral("um booleano");
    case ValorJson::Tipo::Numero:
      return QStringLiteral("um número");
    case ValorJson::Tipo::Texto:
      return QStringLiteral("um texto");
    case ValorJson::Tipo::Lista:
      return QStringLiteral("uma lista");
    case ValorJson::Tipo::Objeto:
      return QStringLiteral("um objeto");
  }
  return QString();
}

namespace {

bool digito(char c) {
  return c >= '0' && c <= '9';
}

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
    return p + i < fim && p[i] >= minimo && p[i] <= maximo;
  };
  if (b0 < 0x80) {
    codigo = b0;
    return 1;
  }
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (!continua(1)) return 0;
    codigo = (char32_t(b0 & 0x1F) << 6) | (p[1] & 0x3F);
    return 2;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    const unsigned char minimo = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned char maximo = b0 == 0xED ? 0x9F : 0xBF;
    if (!continua(1, minimo, maximo) || !continua(2)) return 0;
    codigo = (char32_t(b0 & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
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
  Analisador(const QByteArray& documento, const EntregaDeItem& entregar)
      : m_p(reinterpret_cast<const unsigned char*>(documento.constData())),
        m_fim(m_p + documento.size()),
        m_inicioLinha(m_p),
        m_entregar(entregar) {}

  ValorJson documento() {
    if (m_fim - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) {
      m_p += 3;
      m_inicioLinha = m_p;
    }
    espacos();
    if (m_p == m_fim) falhar(QStringLiteral("o documento está vazio"));
    ValorJson raiz;
    valor(raiz);
    espacos();
    if (m_p != m_fim) falhar(QStringLiteral("há conteúdo depois do fim do documento"));
    return raiz;
  }

 private:
  [[noreturn]] void falhar(const QString& descricao) {
    // Columns count characters, not bytes: a continuation byte does not start a character.
    int coluna = 1;
    for (const unsigned char* q = m_inicioLinha; q < m_p && q < m_fim; ++q)
      if ((*q & 0xC0) != 0x80) ++coluna;
    throw ErroJson(descricao, m_linha, coluna, m_caminho);
  }

  [[noreturn]] void caractereInesperado(const QString& esperado) {
    if (m_p == m_fim) falhar(QStringLiteral("o documento termina antes do fim; esperado %1").arg(esperado));
    const unsigned char c = *m_p;
    QString encontrado;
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

  void valor(ValorJson& destino) {
    if (m_p == m_fim) caractereInesperado(QStringLiteral("um valor"));
    switch (*m_p) {
      case '{':
        objeto(destino);
        return;
      case '[':
        lista(destino);
        return;
      case '"':
        destino.tipo = ValorJson::Tipo::Texto;
        texto(destino.texto);
        return;
      case 't':
        literal("true", destino, ValorJson::Tipo::Booleano, true);
        return;
      case 'f':
        literal("false", destino, ValorJson::Tipo::Booleano, false);
        return;
      case 'n':
        literal("null", destino, ValorJson::Tipo::Nulo, false);
        return;
      default:
        if (*m_p == '-' || digito(static_cast<char>(*m_p))) {
          numero(destino);
          return;
        }
        caractereInesperado(QStringLiteral("um valor"));
    }
  }

  void literal(const char* palavra, ValorJson& destino, ValorJson::Tipo tipo, bool booleano) {
    const size_t n = std::strlen(palavra);
    if (static_cast<size_t>(m_fim - m_p) < n || std::memcmp(m_p, palavra, n) != 0)
      caractereInesperado(QStringLiteral("um valor"));
    m_p += n;
    destino.tipo = tipo;
    destino.booleano = booleano;
  }

  void numero(ValorJson& destino) {
    const unsigned char* inicio = m_p;
    auto digitos = [&] {
      const unsigned char* antes = m_p;
      while (m_p < m_fim && digito(static_cast<char>(*m_p))) ++m_p;
      return m_p != antes;
    };
    if (*m_p == '-') ++m_p;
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
    destino.tipo = ValorJson::Tipo::Numero;
    destino.texto = QString::fromLatin1(reinterpret_cast<const char*>(inicio), m_p - inicio);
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
        m_p += i;
        falhar(QStringLiteral("escape \\u precisa de quatro dígitos hexadecimais"));
      }
      valor = valor * 16 + h;
    }
    m_p += 5;
    return static_cast<char16_t>(valor);
  }

  void escape(QString& destino) {
    // m_p is on the backslash.
    const unsigned char* barra = m_p;
    ++m_p;
    if (m_p == m_fim) falhar(QStringLiteral("o documento termina dentro de um texto"));
    switch (*m_p) {
      case '"':
        destino.append(u'"');
        ++m_p;
        return;
      case '\\':
        destino.append(u'\\');
        ++m_p;
        return;
      case '/':
        destino.append(u'/');
        ++m_p;
        return;
      case 'b':
        destino.append(u'\b');
        ++m_p;
        return;
      case 'f':
        destino.append(u'\f');
        ++m_p;
        return;
      case 'n':
        destino.append(u'\n');
        ++m_p;
        return;
      case 'r':
        destino.append(u'\r');
        ++m_p;
        return;
      case 't':
        destino.append(u'\t');
        ++m_p;
        return;
      case 'u':
        break;
      default:
        falhar(QStringLiteral("sequência de escape inválida"));
    }
    const char16_t unidade = unidadeEscapada();
    if (QChar::isLowSurrogate(unidade)) {
      m_p = barra;
      falhar(QStringLiteral("escape \\u de uma metade baixa de par UTF-16 sem a metade alta antes"));
    }
    if (!QChar::isHighSurrogate(unidade)) {
      destino.append(QChar(unidade));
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
    destino.append(QChar(unidade));
    destino.append(QChar(baixa));
  }

  void texto(QString& destino) {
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
      if (m_p != corrida)
        destino.append(QString::fromUtf8(reinterpret_cast<const char*>(corrida), m_p - corrida));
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
      falhar(QStringLiteral("caractere de controle dentro de um texto (escreva-o como \\n, \\t ou \\u00XX)"));
    }
  }

  void entrar() {
    if (++m_profundidade > kProfundidadeMaxima)
      falhar(QStringLiteral("mais de %1 níveis de listas e objetos aninhados").arg(kProfundidadeMaxima));
  }

  void lista(ValorJson& destino) {
    entrar();
    destino.tipo = ValorJson::Tipo::Lista;
    ++m_p;
    espacos();
    if (m_p < m_fim && *m_p == ']') {
      ++m_p;
      --m_profundidade;
      return;
    }
    // The elements of the root's "itens" go to the caller one by one instead of into the tree.
    const bool entregar = m_entregar && m_profundidade == 2 && m_caminho.size() == 1 &&
                          m_caminho[0].nome == QLatin1String("itens");
    for (int indice = 0;; ++indice) {
      m_caminho.push_back({QString(), indice});
      espacos();
      if (entregar) {
        ValorJson elemento;
        valor(elemento);
        m_entregar(indice, elemento);
      } else {
        destino.elementos.emplace_back();
        valor(destino.elementos.back());
      }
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

  void objeto(ValorJson& destino) {
    entrar();
    destino.tipo = ValorJson::Tipo::Objeto;
    ++m_p;
    espacos();
    if (m_p < m_fim && *m_p == '}') {
      ++m_p;
      --m_profundidade;
      return;
    }
    for (;;) {
      espacos();
      if (m_p == m_fim || *m_p != '"')
        caractereInesperado(QStringLiteral("o nome de uma propriedade entre aspas"));
      destino.membros.emplace_back();
      MembroJson& membro = destino.membros.back();
      texto(membro.nome);
      espacos();
      if (m_p == m_fim || *m_p != ':') caractereInesperado(QStringLiteral("':'"));
      ++m_p;
      espacos();
      m_caminho.push_back({membro.nome, -1});
      valor(membro.valor);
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

  const unsigned char* m_p;
  const unsigned char* const m_fim;
  const unsigned char* m_inicioLinha;
  int m_linha = 1;
  int m_profundidade = 0;
  std::vector<SegmentoJson> m_caminho;
  const EntregaDeItem& m_entregar;
};

}  // namespace

ValorJson AnalisarJson(const QByteArray& documento) {
  return Analisador(documento, EntregaDeItem()).documento();
}

ValorJson AnalisarJson(const QByteArray& documento, const EntregaDeItem& entregar) {
  return Analisador(documento, entregar).documento();
}

}  // namespace cargabal::cli
