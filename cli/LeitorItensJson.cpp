#include "cli/LeitorItensJson.h"

#include <simdjson.h>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/PropriedadesItem.h"

namespace cargabal::cli {
namespace {

namespace od = simdjson::ondemand;
using od::json_type;

// simdjson refused the document's syntax at `onde` (null: where simdjson stopped). The item (from 1)
// and the property path are added on the way out, the innermost first.
struct SintaxeRecusada {
  explicit SintaxeRecusada(simdjson::error_code c, const char* o = nullptr, QString d = QString())
      : codigo(c), onde(o), descricao(std::move(d)) {}
  simdjson::error_code codigo;
  const char* onde;
  QString descricao;  // empty: told from the code and the character at `onde`
  QString caminho;
  int item = 0;
  bool aoContar = false;  // while the items were counted, before any was read
};

// The document being read on this thread, to ask where simdjson stopped.
thread_local od::document* t_raiz = nullptr;
// While a refused document is read again to name the place of a fault found before any value was
// read: the fault's place. The member or item whose text covers it is refused there.
thread_local const char* t_alvo = nullptr;
// False while a refused document is read again without counting its items first, so that a fault
// met by the count is met again inside its item.
thread_local bool t_contar = true;

// True when the reading has gone past `alvo` (or cannot go on).
bool passouDe(const char* alvo) {
  const char* aqui = nullptr;
  return t_raiz == nullptr || t_raiz->current_location().get(aqui) != simdjson::SUCCESS || aqui > alvo;
}

// In a second reading, refuses the member or item that started at `inicio` when its text covers the
// fault: up to `fim` (the end of a scalar simdjson did not step over) or as far as the reading went.
void conferirAlvo(const char* inicio, const char* fim = nullptr) {
  if (t_alvo != nullptr && inicio <= t_alvo && ((fim != nullptr && t_alvo < fim) || passouDe(t_alvo)))
    throw SintaxeRecusada{simdjson::UNINITIALIZED, t_alvo};
}

// A value that the property cannot take; the caller adds the item and the property path.
struct ValorRecusado {
  QString descricao;
};

// A refused property with its full path inside the item ("Nutricional.Sodio").
struct PropriedadeRecusada {
  QString caminho;
  QString descricao;
};

[[noreturn]] void recusar(const QString& descricao) {
  throw ValorRecusado{descricao};
}

template <typename T>
T obter(simdjson::simdjson_result<T>&& resultado) {
  T valor;
  if (const auto codigo = std::move(resultado).get(valor)) throw SintaxeRecusada{codigo};
  return valor;
}

QString daUtf8(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

QString descreverTipo(json_type tipo) {
  switch (tipo) {
    case json_type::null:
      return QStringLiteral("null");
    case json_type::boolean:
      return QStringLiteral("um booleano");
    case json_type::number:
      return QStringLiteral("um número");
    case json_type::string:
      return QStringLiteral("um texto");
    case json_type::array:
      return QStringLiteral("uma lista");
    case json_type::object:
      return QStringLiteral("um objeto");
  }
  return QString();
}

json_type tipoDe(od::value& valor) {
  return obter(valor.type());
}

std::string_view textoNumero(od::value& valor);

// simdjson tells a value's kind by its first character: a scalar refused for its kind must first be
// the literal or number it looks like, or the fault is the syntax ("tru" is no boolean).
void conferirEscalar(od::value& valor, json_type tipo) {
  if (tipo == json_type::number) {
    textoNumero(valor);
  } else if (tipo == json_type::boolean || tipo == json_type::null) {
    std::string_view texto = valor.raw_json_token();
    const size_t fim = texto.find_first_of(" \t\r\n,}]");
    texto = texto.substr(0, fim);
    if (texto != "true" && texto != "false" && texto != "null")
      throw SintaxeRecusada{simdjson::T_ATOM_ERROR, texto.data()};
  }
}

void exigir(od::value& valor, json_type tipo, const QString& esperado) {
  const json_type encontrado = tipoDe(valor);
  if (encontrado != tipo) {
    conferirEscalar(valor, encontrado);
    recusar(QStringLiteral("esperado %1, encontrado %2").arg(esperado, descreverTipo(encontrado)));
  }
}

// Long texts are shortened in messages, so that a refused 800-character recipe stays readable.
QString citar(const QString& texto) {
  constexpr int kMaximo = 40;
  if (texto.size() <= kMaximo) return u'"' + texto + u'"';
  return u'"' + texto.left(kMaximo) + QStringLiteral("…\"");
}

bool digito(char c) {
  return c >= '0' && c <= '9';
}

// The number exactly as written. simdjson hands the token with the blanks after it and leaves the
// grammar to whoever reads the text: a number outside the RFC grammar is a syntax fault.
std::string_view textoNumero(od::value& valor) {
  std::string_view texto = valor.raw_json_token();
  while (!texto.empty() &&
         (texto.back() == ' ' || texto.back() == '\t' || texto.back() == '\r' || texto.back() == '\n'))
    texto.remove_suffix(1);
  size_t i = 0;
  const size_t n = texto.size();
  auto digitos = [&] {
    const size_t antes = i;
    while (i < n && digito(texto[i])) ++i;
    return i != antes;
  };
  auto recusarNumero = [&](const char* descricao) {
    throw SintaxeRecusada{simdjson::NUMBER_ERROR, texto.data() + i, QString::fromUtf8(descricao)};
  };
  if (i < n && texto[i] == '-') ++i;
  if (i < n && texto[i] == '0') {
    ++i;
    if (i < n && digito(texto[i])) recusarNumero("número com zero à esquerda");
  } else if (!digitos()) {
    recusarNumero("número inválido: esperado um dígito depois do sinal");
  }
  if (i < n && texto[i] == '.') {
    ++i;
    if (!digitos()) recusarNumero("número inválido: esperado um dígito depois do ponto");
  }
  if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) ++i;
    if (!digitos()) recusarNumero("número inválido: esperado um dígito no expoente");
  }
  if (i != n) recusarNumero("número inválido");
  return texto;
}

QString numeroCitado(std::string_view numero, qsizetype maximo) {
  const QString texto = QString::fromLatin1(numero.data(), static_cast<qsizetype>(numero.size()));
  return texto.size() > maximo ? texto.left(maximo) : texto;
}

int64_t lerInteiro(od::value& valor, int64_t minimo, int64_t maximo) {
  exigir(valor, json_type::number, QStringLiteral("um número inteiro"));
  const std::string_view texto = textoNumero(valor);
  if (texto.find_first_of(".eE") != std::string_view::npos)
    recusar(QStringLiteral("esperado um número inteiro (sem casas decimais nem expoente), encontrado %1")
                .arg(numeroCitado(texto, 1000)));
  // The text follows the JSON grammar: an optional minus and digits. Past 18 digits it cannot fit.
  const bool negativo = texto.front() == '-';
  const size_t digitos = texto.size() - (negativo ? 1 : 0);
  bool cabe = digitos <= 18;
  int64_t numero = 0;
  if (cabe) {
    for (size_t i = negativo ? 1 : 0; i < texto.size(); ++i) numero = numero * 10 + (texto[i] - '0');
    if (negativo) numero = -numero;
    cabe = numero >= minimo && numero <= maximo;
  }
  if (!cabe)
    recusar(
        QStringLiteral("o valor %1 está fora do intervalo de %2 a %3")
            .arg(texto.size() > 30 ? numeroCitado(texto, 30) + QStringLiteral("…") : numeroCitado(texto, 30))
            .arg(minimo)
            .arg(maximo));
  return numero;
}

// The characters of a string that has no escape, straight from the document (`inicio` just after
// its opening quote); empty optional when it has one. simdjson has already checked that every string
// is closed and is valid UTF-8 without raw control characters, so the scan ends at the closing quote.
std::optional<std::string_view> semEscapes(const char* inicio) {
  const char* p = inicio;
  while (*p != '"' && *p != '\\') ++p;
  if (*p == '\\') return std::nullopt;
  return std::string_view(inicio, static_cast<size_t>(p - inicio));
}

bool hexa(char c) {
  return digito(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A string that simdjson could not unescape (`aspa` at its opening quote): the first bad escape, told
// as a refusal at its place.
SintaxeRecusada escapeRecusado(const char* aspa) {
  auto recusa = [](const char* onde, const char* descricao) {
    return SintaxeRecusada(simdjson::STRING_ERROR, onde, QString::fromUtf8(descricao));
  };
  // The code unit of the \u escape at p, -1 when its four hexadecimal digits are not there.
  auto unidade = [](const char* p) {
    int valor = 0;
    for (int i = 2; i < 6; ++i) {
      if (!hexa(p[i])) return -1;
      valor = valor * 16 + (digito(p[i]) ? p[i] - '0' : (p[i] | 0x20) - 'a' + 10);
    }
    return valor;
  };
  for (const char* p = aspa + 1; *p != '"'; ++p) {
    if (*p != '\\') continue;
    if (p[1] != 'u') {
      if (std::strchr("\"\\/bfnrt", p[1]) == nullptr || p[1] == '\0')
        return recusa(p + 1, "sequência de escape inválida");
      ++p;
      continue;
    }
    const int u = unidade(p);
    if (u < 0) {
      const char* q = p + 2;
      while (hexa(*q)) ++q;
      return recusa(q, "escape \\u precisa de quatro dígitos hexadecimais");
    }
    if (u >= 0xDC00 && u <= 0xDFFF)
      return recusa(p, "escape \\u de uma metade baixa de par UTF-16 sem a metade alta antes");
    if (u >= 0xD800 && u <= 0xDBFF) {
      const int baixa = (p[6] == '\\' && p[7] == 'u') ? unidade(p + 6) : -1;
      if (baixa < 0xDC00 || baixa > 0xDFFF)
        return recusa(p, "escape \\u de uma metade alta de par UTF-16 sem a metade baixa depois");
      p += 6;
    }
    p += 5;
  }
  return SintaxeRecusada(simdjson::STRING_ERROR, aspa);
}

// A string's characters. Most need no unescaping: they are read in place, and simdjson's string
// buffer (which would otherwise grow by every string of the document) stays small.
std::string_view lerUtf8(od::value& valor) {
  const char* inicio = valor.raw_json_token().data();
  if (auto texto = semEscapes(inicio + 1)) return *texto;
  std::string_view texto;
  if (valor.get_string().get(texto) != simdjson::SUCCESS) throw escapeRecusado(inicio);
  return texto;
}

// The same for a member name.
std::string_view nomeDe(od::field& membro) {
  const char* inicio = membro.key().raw();
  if (auto nome = semEscapes(inicio)) return *nome;
  std::string_view nome;
  if (membro.unescaped_key().get(nome) != simdjson::SUCCESS) throw escapeRecusado(inicio - 1);
  return nome;
}

// Texts repeat from item to item (a sector's name, a supplier's lines): a short text read a moment
// ago is shared (Qt's implicit sharing) instead of made again, which saves its allocation and its
// memory. A text changed later in one item is copied then, as any QString.
class TextosRepetidos {
 public:
  QString obter(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > kMaximo) return daUtf8(utf8);
    Entrada& entrada = m_entradas[std::hash<std::string_view>{}(utf8) & (kEntradas - 1)];
    if (entrada.tamanho == utf8.size() && std::memcmp(entrada.bytes, utf8.data(), utf8.size()) == 0)
      return entrada.texto;
    entrada.texto = daUtf8(utf8);
    entrada.tamanho = utf8.size();
    std::memcpy(entrada.bytes, utf8.data(), utf8.size());
    return entrada.texto;
  }

 private:
  static constexpr size_t kMaximo = 48;
  static constexpr size_t kEntradas = 1024;
  struct Entrada {
    size_t tamanho = 0;  // an empty text is never looked up
    char bytes[kMaximo];
    QString texto;
  };
  std::array<Entrada, kEntradas> m_entradas;
};

// The texts of the document being read on this thread (none outside LerItensJson).
thread_local TextosRepetidos* t_textos = nullptr;

QString lerTexto(od::value& valor) {
  exigir(valor, json_type::string, QStringLiteral("um texto"));
  const std::string_view utf8 = lerUtf8(valor);
  return t_textos ? t_textos->obter(utf8) : daUtf8(utf8);
}

bool lerBooleano(od::value& valor) {
  exigir(valor, json_type::boolean, QStringLiteral("true ou false"));
  return obter(valor.get_bool());
}

double lerReal(od::value& valor) {
  exigir(valor, json_type::number, QStringLiteral("um número"));
  const std::string_view texto = textoNumero(valor);
  double numero = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
  if (erro != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(numero))
    recusar(QStringLiteral("o número %1 está fora do intervalo de um número real")
                .arg(numeroCitado(texto, 1000)));
  return numero;
}

const QString kFaixaDinheiro = QStringLiteral("de -922337203685477.5807 a 922337203685477.5807");

// Money written as text: a decimal with a point and at most four decimals.
Dinheiro dinheiroDeTexto(std::string_view utf8) {
  // A price is a few ASCII characters: read without making a QString.
  if (utf8.size() <= 40) {
    char16_t unidades[40];
    bool ascii = true;
    for (size_t k = 0; k < utf8.size(); ++k) {
      ascii = ascii && static_cast<unsigned char>(utf8[k]) < 0x80;
      unidades[k] = static_cast<unsigned char>(utf8[k]);
    }
    if (ascii)
      if (auto dinheiro = Dinheiro::lerTexto(QStringView(unidades, static_cast<qsizetype>(utf8.size()))))
        return *dinheiro;
  }
  // Tell the integrator which rule the text broke.
  const QString texto = daUtf8(utf8);
  qsizetype i = (texto.startsWith(u'-') || texto.startsWith(u'+')) ? 1 : 0;
  int inteiros = 0, casas = 0;
  bool ponto = false, decimal = true;
  for (; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == u'.' && !ponto) {
      ponto = true;
    } else if (c.unicode() >= u'0' && c.unicode() <= u'9') {
      (ponto ? casas : inteiros)++;
    } else {
      decimal = false;
      break;
    }
  }
  if (!decimal || inteiros + casas == 0)
    recusar(QStringLiteral("%1 não é um valor monetário: use algarismos e ponto decimal, como \"39.90\"")
                .arg(citar(texto)));
  if (casas > Dinheiro::kCasas)
    recusar(QStringLiteral("%1 tem mais de quatro casas decimais").arg(citar(texto)));
  recusar(
      QStringLiteral("%1 está fora da faixa dos valores monetários (%2)").arg(citar(texto), kFaixaDinheiro));
}

// Money written as a JSON number, taken from its decimal text: the digits and the exponent are
// shifted exactly, so 39.9, 3.99e1 and 399E-1 are all 39.9000. Zeros beyond the fourth decimal are
// harmless; any other digit there could not be kept and is refused.
Dinheiro dinheiroDeNumero(std::string_view numero) {
  const bool negativo = numero.front() == '-';
  size_t i = negativo ? 1 : 0;
  std::string digitos;
  int64_t casas = 0;  // the value is digitos x 10^-casas
  bool depoisDoPonto = false;
  for (; i < numero.size() && numero[i] != 'e' && numero[i] != 'E'; ++i) {
    if (numero[i] == '.') {
      depoisDoPonto = true;
      continue;
    }
    digitos.push_back(numero[i]);
    if (depoisDoPonto) ++casas;
  }
  if (i < numero.size()) {
    ++i;
    bool expoenteNegativo = false;
    if (numero[i] == '+' || numero[i] == '-') expoenteNegativo = numero[i++] == '-';
    // Saturates: an exponent beyond a billion says nothing more about whether the value fits.
    int64_t expoente = 0;
    for (; i < numero.size(); ++i)
      expoente = std::min<int64_t>(expoente * 10 + (numero[i] - '0'), 1'000'000'000);
    casas += expoenteNegativo ? expoente : -expoente;
  }
  const size_t primeiro = digitos.find_first_not_of('0');
  if (primeiro == std::string::npos) return Dinheiro();
  digitos.erase(0, primeiro);
  while (digitos.back() == '0') {
    digitos.pop_back();
    --casas;
  }
  const QString citado = numeroCitado(numero, 40);
  if (casas > Dinheiro::kCasas)
    recusar(QStringLiteral("o número %1 tem mais de quatro casas decimais").arg(citado));
  // Nineteen integer digits and more never fit, whatever the decimals.
  if (static_cast<int64_t>(digitos.size()) - casas > 19)
    recusar(QStringLiteral("o número %1 está fora da faixa dos valores monetários (%2)")
                .arg(citado, kFaixaDinheiro));
  QString texto = negativo ? QStringLiteral("-") : QString();
  const QString todos = QString::fromLatin1(digitos.data(), static_cast<qsizetype>(digitos.size()));
  if (casas <= 0) {
    texto += todos + QString(static_cast<qsizetype>(-casas), u'0');
  } else {
    const QString alinhados = todos.rightJustified(casas + 1, u'0');
    texto += alinhados.left(alinhados.size() - casas) + u'.' + alinhados.right(casas);
  }
  if (auto dinheiro = Dinheiro::lerTexto(texto)) return *dinheiro;
  recusar(QStringLiteral("o número %1 está fora da faixa dos valores monetários (%2)")
              .arg(citado, kFaixaDinheiro));
}

Dinheiro lerDinheiro(od::value& valor) {
  const json_type tipo = tipoDe(valor);
  if (tipo == json_type::string) return dinheiroDeTexto(lerUtf8(valor));
  if (tipo == json_type::number) return dinheiroDeNumero(textoNumero(valor));
  conferirEscalar(valor, tipo);
  recusar(QStringLiteral("esperado um valor monetário (texto como \"39.90\" ou número), encontrado %1")
              .arg(descreverTipo(tipo)));
}

template <typename Enum>
Enum lerEnumeracao(od::value& valor) {
  auto tipo = [] {
    return QString::fromLatin1(NomesEnumeracao<Enum>::kTipo.data(), NomesEnumeracao<Enum>::kTipo.size());
  };
  exigir(valor, json_type::string, QStringLiteral("o nome de um valor de %1").arg(tipo()));
  const std::string_view nome = lerUtf8(valor);
  if (auto enumeracao = EnumeracaoPorNome<Enum>(nome)) return *enumeracao;
  QStringList aceitos;
  for (std::string_view aceito : NomesEnumeracao<Enum>::kNomes)
    aceitos.append(QString::fromLatin1(aceito.data(), aceito.size()));
  recusar(QStringLiteral("%1 não é um valor de %2 (aceitos: %3)")
              .arg(citar(daUtf8(nome)), tipo(), aceitos.join(u", ")));
}

// A value read by the kind the table gives its type.
template <typename T>
T lerValor(od::value& valor) {
  using propriedades::Tipo;
  constexpr Tipo tipo = propriedades::TipoDoValor<T>();
  if constexpr (tipo == Tipo::Inteiro)
    return static_cast<T>(lerInteiro(valor, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  else if constexpr (tipo == Tipo::Texto)
    return lerTexto(valor);
  else if constexpr (tipo == Tipo::Dinheiro)
    return lerDinheiro(valor);
  else if constexpr (tipo == Tipo::Real)
    return lerReal(valor);
  else if constexpr (tipo == Tipo::Booleano)
    return lerBooleano(valor);
  else
    return lerEnumeracao<T>(valor);
}

// One property of an item or sub-record as the reader takes it: its name and how to read it.
template <typename Registro>
struct Propriedade {
  std::string_view nome;
  void (*ler)(Registro&, od::value&);
};

template <typename Campo>
void lerCampo(typename Campo::Registro& registro, od::value& valor) {
  Campo::de(registro) = lerValor<typename Campo::Valor>(valor);
}

template <typename Registro>
class Tabela {
 public:
  explicit Tabela(std::vector<Propriedade<Registro>> propriedades)
      : m_propriedades(std::move(propriedades)) {}

  // The position of the property, -1 for an unknown name. The tables are short: a scan that
  // compares lengths first is as quick as a hash.
  int procurar(std::string_view nome) const {
    for (size_t i = 0; i < m_propriedades.size(); ++i)
      if (m_propriedades[i].nome.size() == nome.size() && m_propriedades[i].nome == nome)
        return static_cast<int>(i);
    return -1;
  }
  const Propriedade<Registro>& operator[](int i) const { return m_propriedades[static_cast<size_t>(i)]; }

  // The likely intended name for a wrong letter case ("descricao"), empty when none.
  QString sugestao(const QString& nome) const {
    for (const auto& p : m_propriedades) {
      QString candidato = QString::fromLatin1(p.nome.data(), static_cast<qsizetype>(p.nome.size()));
      if (candidato.compare(nome, Qt::CaseInsensitive) == 0) return candidato;
    }
    return QString();
  }

 private:
  std::vector<Propriedade<Registro>> m_propriedades;
};

QString caminhoDe(std::string_view prefixo, std::string_view nome) {
  return prefixo.empty() ? daUtf8(nome) : daUtf8(prefixo) + u'.' + daUtf8(nome);
}

// Applies every member of the object to the record, refusing unknown and repeated names.
template <typename Registro>
void lerObjeto(Registro& registro, od::object objeto, const Tabela<Registro>& tabela,
               std::string_view prefixo) {
  uint64_t vistas = 0;  // the properties already read (no table has more than 64)
  QString pendente;     // reading again: the member whose refused value is stepped over next
  for (auto campo : objeto) {
    od::field membro;
    try {
      membro = obter(std::move(campo));
    } catch (SintaxeRecusada& recusa) {
      if (recusa.caminho.isEmpty()) recusa.caminho = pendente;
      throw;
    }
    pendente.clear();
    const char* inicio = membro.key().raw() - 1;
    const std::string_view nome = nomeDe(membro);
    const int indice = tabela.procurar(nome);
    if (indice < 0 && t_alvo != nullptr) {
      // Reading again to find a fault: it may lie in the name itself, else the value is stepped over.
      conferirAlvo(inicio, membro.value().raw_json_token().data());
      pendente = caminhoDe(prefixo, nome);
      continue;
    }
    if (indice < 0) {
      const QString sugestao = tabela.sugestao(daUtf8(nome));
      throw PropriedadeRecusada{caminhoDe(prefixo, nome),
                                sugestao.isEmpty()
                                    ? QStringLiteral("propriedade desconhecida")
                                    : QStringLiteral("propriedade desconhecida (seria %1?)").arg(sugestao)};
    }
    const uint64_t bit = uint64_t(1) << indice;
    if (vistas & bit)
      throw PropriedadeRecusada{caminhoDe(prefixo, nome),
                                QStringLiteral("a propriedade aparece mais de uma vez no mesmo objeto")};
    vistas |= bit;
    try {
      od::value valor = membro.value();
      const std::string_view token = t_alvo != nullptr ? valor.raw_json_token() : std::string_view();
      tabela[indice].ler(registro, valor);
      conferirAlvo(inicio, token.data() + token.size());
    } catch (const ValorRecusado& recusa) {
      // Reading again to find a fault, a refused value is stepped over: the fault may be inside.
      if (t_alvo == nullptr) throw PropriedadeRecusada{caminhoDe(prefixo, nome), recusa.descricao};
      pendente = caminhoDe(prefixo, nome);
    } catch (SintaxeRecusada& recusa) {
      if (recusa.caminho.isEmpty()) recusa.caminho = caminhoDe(prefixo, nome);
      throw;
    }
  }
}

template <typename Registro, typename Campos>
std::vector<Propriedade<Registro>> propriedadesDe(const Campos& campos) {
  std::vector<Propriedade<Registro>> lidas;
  propriedades::ParaCada(campos, [&](const auto& campo) {
    lidas.push_back({campo.nome, &lerCampo<std::remove_cvref_t<decltype(campo)>>});
  });
  return lidas;
}

// The sub-record at `Indice` of the table, read in place into the one the item already holds.
template <size_t Indice>
void lerSubregistro(TVektoCargaBalItem& item, od::value& valor) {
  const auto& descricao = std::get<Indice>(propriedades::kSubregistros);
  using Sub = typename std::remove_cvref_t<decltype(descricao)>::Registro;
  static const Tabela<Sub> tabela(propriedadesDe<Sub>(descricao.campos));
  exigir(valor, json_type::object, QStringLiteral("um objeto"));
  lerObjeto(descricao.de(item), obter(valor.get_object()), tabela, descricao.nome);
}

using Item = TVektoCargaBalItem;

template <size_t... Indices>
void acrescentarSubregistros(std::vector<Propriedade<Item>>& lidas, std::index_sequence<Indices...>) {
  (lidas.push_back({std::get<Indices>(propriedades::kSubregistros).nome, &lerSubregistro<Indices>}), ...);
}

const Tabela<Item>& tabelaDoItem() {
  static const Tabela<Item> tabela([] {
    std::vector<Propriedade<Item>> lidas = propriedadesDe<Item>(propriedades::kPropriedadesDoItem);
    acrescentarSubregistros(
        lidas, std::make_index_sequence<
                   std::tuple_size_v<std::remove_cvref_t<decltype(propriedades::kSubregistros)>>>());
    return lidas;
  }());
  return tabela;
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
    if (!continua(1, b0 == 0xE0 ? 0xA0 : 0x80, b0 == 0xED ? 0x9F : 0xBF) || !continua(2)) return 0;
    codigo = (char32_t(b0 & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (!continua(1, b0 == 0xF0 ? 0x90 : 0x80, b0 == 0xF4 ? 0x8F : 0xBF) || !continua(2) || !continua(3))
      return 0;
    codigo = (char32_t(b0 & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
             (p[3] & 0x3F);
    return 4;
  }
  return 0;
}

// The first fault of the kinds simdjson finds before it reads any value (bytes that are no UTF-8, a
// raw control character inside a string, a string never closed), and a copy of the text with every
// such fault neutralised, which simdjson can then read as far as the fault to name its item.
struct FaltaNoTexto {
  qsizetype onde = -1;    // the byte of the fault (an unclosed string: its opening quote)
  qsizetype mostrar = 0;  // the place the message gives
  QString descricao;
  QByteArray corrigido;
};

FaltaNoTexto procurarFaltaNoTexto(QByteArrayView texto) {
  FaltaNoTexto falta;
  falta.corrigido = texto.toByteArray();
  auto anotar = [&](qsizetype onde, qsizetype mostrar, const char* descricao) {
    if (falta.onde >= 0) return;
    falta.onde = onde;
    falta.mostrar = mostrar;
    falta.descricao = QString::fromUtf8(descricao);
  };
  const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
  const qsizetype n = texto.size();
  bool dentro = false;  // inside a string
  qsizetype abertura = 0;
  std::string abertos;  // the arrays and objects open before the string, to close them after it
  for (qsizetype i = 0; i < n;) {
    const unsigned char c = p[i];
    char32_t codigo = 0;
    if (c >= 0x80) {
      const int tamanho = sequenciaUtf8(p + i, p + n, codigo);
      if (tamanho == 0) {
        anotar(i, i, "o texto tem bytes que não são UTF-8 válido");
        falta.corrigido[i] = '?';
      }
      i += tamanho == 0 ? 1 : tamanho;
    } else if (!dentro) {
      if (c == '"') {
        dentro = true;
        abertura = i;
      } else if (c == '\\') {
        // simdjson takes it as an escape even here, and would see the strings after it shifted.
        anotar(i, i, "'\\' fora do lugar");
        falta.corrigido[i] = ' ';
      } else if (c == '{' || c == '[') {
        abertos.push_back(c == '{' ? '}' : ']');
      } else if ((c == '}' || c == ']') && !abertos.empty()) {
        abertos.pop_back();
      }
      ++i;
    } else if (c == '\\') {
      // The escaped character is stepped over, unless it is one the scan must still look at.
      i += (i + 1 < n && p[i + 1] >= 0x20 && p[i + 1] < 0x80) ? 2 : 1;
    } else {
      if (c == '"') dentro = false;
      if (c < 0x20) {
        anotar(i, i, "caractere de controle dentro de um texto (escreva-o como \\n, \\t ou \\u00XX)");
        falta.corrigido[i] = ' ';
      }
      ++i;
    }
  }
  if (dentro) {
    anotar(abertura, n, "o documento termina dentro de um texto (falta a aspa final)");
    falta.corrigido.append('"').append(std::string(abertos.rbegin(), abertos.rend()));
  }
  return falta;
}

// "'}'", "o caractere U+00E9", "o byte 0xFF": the character at `onde`, for a message.
QString caractereEm(QByteArrayView texto, qsizetype onde) {
  const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
  const unsigned char c = p[onde];
  if (c >= 0x21 && c < 0x7F) return QStringLiteral("'%1'").arg(QChar(c));
  char32_t codigo = 0;
  if (c >= 0x80 && sequenciaUtf8(p + onde, p + texto.size(), codigo) > 0)
    return QStringLiteral("o caractere U+%1")
        .arg(QString::number(uint(codigo), 16).toUpper().rightJustified(4, u'0'));
  return QStringLiteral("o byte 0x%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(2, u'0'));
}

QString descreverFalha(const SintaxeRecusada& recusa, QByteArrayView texto, qsizetype onde) {
  if (!recusa.descricao.isEmpty()) return recusa.descricao;
  if (recusa.codigo == simdjson::EMPTY) return QStringLiteral("o documento está vazio");
  if (onde >= texto.size()) return QStringLiteral("o documento termina antes do fim");
  switch (recusa.codigo) {
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
      return QStringLiteral("esperado um valor, encontrado %1").arg(caractereEm(texto, onde));
    case simdjson::STRING_ERROR:
      return QStringLiteral("sequência de escape inválida no texto");
    case simdjson::TRAILING_CONTENT:
      return QStringLiteral("há conteúdo depois do fim do documento");
    default:
      return QStringLiteral("%1 fora do lugar").arg(caractereEm(texto, onde));
  }
}

// "Item 2, propriedade Setor.Descricao: JSON inválido na linha 1, coluna 48: ..."; the column counts
// characters from 1.
QString mensagemSintaxe(QByteArrayView texto, qsizetype onde, const QString& descricao, int item,
                        const QString& caminho) {
  int linha = 1;
  qsizetype inicioLinha = 0;
  for (qsizetype i = 0; i < onde; ++i)
    if (texto[i] == '\n') {
      ++linha;
      inicioLinha = i + 1;
    }
  int coluna = 1;
  for (qsizetype i = inicioLinha; i < onde; ++i)
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) ++coluna;
  QString local =
      QStringLiteral("JSON inválido na linha %1, coluna %2: %3").arg(linha).arg(coluna).arg(descricao);
  if (item <= 0) return local;
  if (caminho.isEmpty()) return QStringLiteral("Item %1: %2").arg(item).arg(local);
  return QStringLiteral("Item %1, propriedade %2: %3").arg(item).arg(caminho, local);
}

void lerItens(od::array itens, TVektoCargaBalItens& lista) {
  // A first pass over the structure counts the items: a load past the limit is refused before any
  // item exists.
  if (t_contar) {
    size_t quantos = 0;
    if (const auto codigo = itens.count_elements().get(quantos)) {
      SintaxeRecusada recusa(codigo);
      recusa.aoContar = true;
      throw recusa;
    }
    if (quantos > size_t(kMaximoItens))
      throw EItensJson(
          QStringLiteral("A lista \"itens\" passa de %1 itens, o máximo de uma carga.").arg(kMaximoItens));
    lista.Reservar(static_cast<int32_t>(quantos));
  }
  int posicao = 0;
  for (auto elemento : itens) {
    // simdjson reads a result as an rvalue (its get() is &&-qualified), hence the move of this copy.
    od::value valor = obter(std::move(elemento));  // NOLINT(performance-move-const-arg)
    ++posicao;
    if (posicao > kMaximoItens)
      throw EItensJson(
          QStringLiteral("A lista \"itens\" passa de %1 itens, o máximo de uma carga.").arg(kMaximoItens));
    const char* inicio = valor.raw_json_token().data();
    try {
      const json_type tipo = tipoDe(valor);
      if (tipo != json_type::object) conferirEscalar(valor, tipo);
      if (tipo != json_type::object)
        throw EItensJson(QStringLiteral("Item %1: esperado um objeto, encontrado %2.")
                             .arg(posicao)
                             .arg(descreverTipo(tipo)));
      TVektoCargaBalItem& item = lista.New();
      lerObjeto(item, obter(valor.get_object()), tabelaDoItem(), std::string_view());
      conferirAlvo(inicio);
    } catch (const PropriedadeRecusada& recusa) {
      throw EItensJson(
          QStringLiteral("Item %1, propriedade %2: %3.").arg(posicao).arg(recusa.caminho, recusa.descricao));
    } catch (SintaxeRecusada& recusa) {
      if (recusa.item == 0) recusa.item = posicao;
      throw;
    }
  }
}

// The document around the items: an object whose only member is the array "itens".
void lerRaiz(od::document& documento, TVektoCargaBalItens& lista) {
  const json_type tipoRaiz = obter(documento.type());
  if (tipoRaiz != json_type::object)
    throw EItensJson(QStringLiteral("O documento deve ser um objeto com a lista \"itens\"; encontrado %1.")
                         .arg(descreverTipo(tipoRaiz)));
  bool temItens = false;
  for (auto campo : obter(documento.get_object())) {
    od::field membro = obter(std::move(campo));
    const std::string_view nome = nomeDe(membro);
    if (nome != "itens")
      throw EItensJson(
          QStringLiteral("Propriedade desconhecida no documento: %1 (o documento só tem a lista \"itens\").")
              .arg(citar(daUtf8(nome))));
    if (temItens) throw EItensJson(QStringLiteral("A lista \"itens\" aparece mais de uma vez no documento."));
    temItens = true;
    od::value itens = membro.value();
    const json_type tipo = tipoDe(itens);
    if (tipo != json_type::array)
      throw EItensJson(QStringLiteral("A propriedade \"itens\" deve ser uma lista de objetos; encontrado %1.")
                           .arg(descreverTipo(tipo)));
    lerItens(obter(itens.get_array()), lista);
  }
  // On-Demand reads only as far as asked: whatever follows the root object is a fault.
  const char* resto = nullptr;
  if (documento.current_location().get(resto) == simdjson::SUCCESS)
    throw SintaxeRecusada{simdjson::TRAILING_CONTENT, resto};
  if (!temItens) throw EItensJson(QStringLiteral("O documento não tem a lista \"itens\"."));
}

// Reads the JSON text (room for simdjson's padding after it) into the list. A syntax fault leaves as
// SintaxeRecusada with its place, except one found before any value was read (`onde` null).
void lerTexto(const simdjson::padded_string_view& entrada, TVektoCargaBalItens& lista) {
  od::parser leitor;
  od::document raiz;
  if (const auto codigo = leitor.iterate(entrada).get(raiz)) {
    if (codigo == simdjson::EMPTY) throw SintaxeRecusada{codigo, entrada.data() + entrada.length()};
    throw SintaxeRecusada{codigo};
  }
  struct Raiz {
    explicit Raiz(od::document* r) { t_raiz = r; }
    ~Raiz() { t_raiz = nullptr; }
  } emUso(&raiz);
  try {
    lerRaiz(raiz, lista);
  } catch (SintaxeRecusada& recusa) {
    // Where simdjson stopped, or the end of the text when it ran out.
    if (recusa.onde == nullptr && raiz.current_location().get(recusa.onde) != simdjson::SUCCESS)
      recusa.onde = entrada.data() + entrada.length();
    throw;
  }
}

// Reads again a copy of the text followed by `sufixo`, with the fault to look for at `alvo` (-1: none)
// and counting the items first or not; the refusal met, with its place as an offset in the copy.
std::optional<std::pair<SintaxeRecusada, qsizetype>> lerDeNovo(QByteArrayView texto, QByteArrayView sufixo,
                                                               qsizetype alvo, bool contar) {
  QByteArray copia;
  copia.reserve(texto.size() + sufixo.size() + qsizetype(simdjson::SIMDJSON_PADDING));
  copia.append(texto).append(sufixo);
  struct Modo {
    Modo(const char* a, bool c) {
      t_alvo = a;
      t_contar = c;
    }
    ~Modo() {
      t_alvo = nullptr;
      t_contar = true;
    }
  } emUso(alvo >= 0 ? copia.constData() + alvo : nullptr, contar);
  TVektoCargaBalItens lista;
  try {
    lerTexto(simdjson::padded_string_view(copia.constData(), size_t(copia.size()), size_t(copia.capacity())),
             lista);
  } catch (const SintaxeRecusada& recusa) {
    if (recusa.onde != nullptr) return std::pair(recusa, qsizetype(recusa.onde - copia.constData()));
  } catch (const EItensJson&) {
  }
  return std::nullopt;
}

// simdjson refused the text: the message says why, where, and in which item and property.
[[noreturn]] void explicarSintaxe(QByteArrayView texto, const SintaxeRecusada& recusa) {
  // Not the document's fault: the reader's own buffers could not be had.
  if (recusa.codigo == simdjson::MEMALLOC) throw std::bad_alloc();
  auto explicar = [&](const SintaxeRecusada& r, qsizetype onde) {
    return EItensJson(mensagemSintaxe(texto, onde, descreverFalha(r, texto, onde), r.item, r.caminho));
  };
  if (recusa.onde == nullptr) {
    // Found before any value was read: a short scan finds the place, a second reading the item.
    const FaltaNoTexto falta = procurarFaltaNoTexto(texto);
    if (falta.onde < 0)
      throw EItensJson(QStringLiteral("JSON inválido: o leitor recusou o documento (%1).")
                           .arg(QString::fromUtf8(simdjson::error_message(recusa.codigo))));
    const auto nomeada = lerDeNovo(falta.corrigido, {}, falta.onde, false);
    // A fault of the structure before that place comes first (the neutralised bytes lie after it).
    if (nomeada && nomeada->second < falta.onde) throw explicar(nomeada->first, nomeada->second);
    const bool achou = nomeada && nomeada->second == falta.onde;
    throw EItensJson(mensagemSintaxe(texto, falta.mostrar, falta.descricao, achou ? nomeada->first.item : 0,
                                     achou ? nomeada->first.caminho : QString()));
  }
  // simdjson's place never lies past the text; bounded all the same, as the message reads up to it.
  const qsizetype onde = std::clamp<qsizetype>(recusa.onde - texto.data(), 0, texto.size());
  if (recusa.codigo == simdjson::INCOMPLETE_ARRAY_OR_OBJECT) {
    // simdjson checks first that the text ends by closing the root, and then cannot say where it
    // breaks: read again with the root closed, a fault before the end is the one; else the text ends
    // too soon.
    const auto fechado = lerDeNovo(texto, " }", -1, false);
    if (fechado && fechado->second < texto.size()) throw explicar(fechado->first, fechado->second);
    throw EItensJson(mensagemSintaxe(texto, texto.size(), QStringLiteral("o documento termina antes do fim"),
                                     0, QString()));
  }
  if (recusa.aoContar) {
    // Met while counting the items: read again without counting, to meet it (or a fault of the
    // structure before it) inside its item.
    const auto noItem = lerDeNovo(texto, {}, onde, false);
    if (noItem && noItem->second <= onde) throw explicar(noItem->first, noItem->second);
  }
  throw explicar(recusa, onde);
}

}  // namespace

std::unique_ptr<TVektoCargaBalItens> LerItensJson(const QByteArray& documento) {
  return LerItensJson(QByteArrayView(documento), documento.capacity() - documento.size());
}

std::unique_ptr<TVektoCargaBalItens> LerItensJson(QByteArrayView documento, qsizetype folga) {
  if (documento.size() > kTamanhoMaximoDocumento)
    throw EItensJson(QStringLiteral("O documento de itens passa de %1 MiB, o máximo que o programa lê.")
                         .arg(kTamanhoMaximoDocumento >> 20));
  // simdjson reads past the end of the text in wide steps; the room must be there.
  if (folga < qsizetype(simdjson::SIMDJSON_PADDING)) {
    QByteArray copia;
    copia.reserve(documento.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    copia.append(documento);
    return LerItensJson(QByteArrayView(copia), copia.capacity() - copia.size());
  }
  // A byte-order mark (Windows editors write one) is not part of the JSON text.
  const qsizetype inicio = documento.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  const simdjson::padded_string_view entrada(documento.data() + inicio, size_t(documento.size() - inicio),
                                             size_t(documento.size() + folga - inicio));

  auto lista = std::make_unique<TVektoCargaBalItens>();
  auto textos = std::make_unique<TextosRepetidos>();
  struct Textos {
    explicit Textos(TextosRepetidos* t) { t_textos = t; }
    ~Textos() { t_textos = nullptr; }
  } emUso(textos.get());
  try {
    lerTexto(entrada, *lista);
  } catch (const SintaxeRecusada& recusa) {
    explicarSintaxe(QByteArrayView(entrada.data(), qsizetype(entrada.length())), recusa);
  }
  return lista;
}

}  // namespace cargabal::cli
