#include "cli/LeitorItensJson.h"

#include <simdjson.h>
#include <QStringList>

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
#include "cli/Json.h"

namespace cargabal::cli {
namespace {

namespace od = simdjson::ondemand;
using od::json_type;

// simdjson refused the document's syntax; ValidarJson then says where and why.
struct SintaxeRecusada {
  simdjson::error_code codigo;
};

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
    if (texto != "true" && texto != "false" && texto != "null") throw SintaxeRecusada{simdjson::T_ATOM_ERROR};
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
  bool valido = true;
  if (i < n && texto[i] == '-') ++i;
  if (i < n && texto[i] == '0') {
    ++i;
  } else {
    valido = digitos();
  }
  if (valido && i < n && texto[i] == '.') {
    ++i;
    valido = digitos();
  }
  if (valido && i < n && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) ++i;
    valido = digitos();
  }
  if (!valido || i != n) throw SintaxeRecusada{simdjson::NUMBER_ERROR};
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

// A string's characters. Most need no unescaping: they are read in place, and simdjson's string
// buffer (which would otherwise grow by every string of the document) stays small.
std::string_view lerUtf8(od::value& valor) {
  if (auto texto = semEscapes(valor.raw_json_token().data() + 1)) return *texto;
  return obter(valor.get_string());
}

// The same for a member name.
std::string_view nomeDe(od::field& membro) {
  if (auto nome = semEscapes(membro.key().raw())) return *nome;
  return obter(membro.unescaped_key());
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
  for (auto campo : objeto) {
    od::field membro = obter(std::move(campo));
    const std::string_view nome = nomeDe(membro);
    const int indice = tabela.procurar(nome);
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
      tabela[indice].ler(registro, membro.value());
    } catch (const ValorRecusado& recusa) {
      throw PropriedadeRecusada{caminhoDe(prefixo, nome), recusa.descricao};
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

// "Setor.Descricao" from the grammar check's path below itens[k], "Setor[2]" for a position in a list.
QString caminhoDentroDoItem(const std::vector<SegmentoJson>& caminho, size_t desde) {
  QString texto;
  for (size_t i = desde; i < caminho.size(); ++i) {
    if (caminho[i].indice >= 0) {
      texto += QStringLiteral("[%1]").arg(caminho[i].indice);
    } else {
      if (!texto.isEmpty()) texto += u'.';
      texto += caminho[i].nome;
    }
  }
  return texto;
}

QString mensagemSintaxe(const ErroJson& erro) {
  QString local = QStringLiteral("JSON inválido na linha %1, coluna %2: %3")
                      .arg(erro.linha())
                      .arg(erro.coluna())
                      .arg(erro.descricao());
  const auto& caminho = erro.caminho();
  if (caminho.size() >= 2 && caminho[0].nome == QLatin1String("itens") && caminho[1].indice >= 0) {
    const QString propriedade = caminhoDentroDoItem(caminho, 2);
    if (propriedade.isEmpty()) return QStringLiteral("Item %1: %2").arg(caminho[1].indice + 1).arg(local);
    return QStringLiteral("Item %1, propriedade %2: %3").arg(caminho[1].indice + 1).arg(propriedade, local);
  }
  return local;
}

// simdjson refused the document: the grammar check finds the fault and where it is. The two
// readers agree on the grammar; should the check find nothing, simdjson's own reason is told.
[[noreturn]] void explicarSintaxe(QByteArrayView documento, simdjson::error_code codigo) {
  // Not the document's fault: the reader's own buffers could not be had.
  if (codigo == simdjson::MEMALLOC) throw std::bad_alloc();
  try {
    ValidarJson(documento);
  } catch (const ErroJson& erro) {
    throw EItensJson(mensagemSintaxe(erro));
  }
  throw EItensJson(QStringLiteral("JSON inválido: o leitor recusou o documento (%1).")
                       .arg(QString::fromUtf8(simdjson::error_message(codigo))));
}

void lerItens(od::array itens, TVektoCargaBalItens& lista) {
  // A first pass over the structure counts the items: a load past the limit is refused before any
  // item exists.
  const size_t quantos = obter(itens.count_elements());
  if (quantos > size_t(kMaximoItens))
    throw EItensJson(
        QStringLiteral("A lista \"itens\" passa de %1 itens, o máximo de uma carga.").arg(kMaximoItens));
  lista.Reservar(static_cast<int32_t>(quantos));
  int posicao = 0;
  for (auto elemento : itens) {
    // simdjson reads a result as an rvalue (its get() is &&-qualified), hence the move of this copy.
    od::value valor = obter(std::move(elemento));  // NOLINT(performance-move-const-arg)
    ++posicao;
    if (posicao > kMaximoItens)
      throw EItensJson(
          QStringLiteral("A lista \"itens\" passa de %1 itens, o máximo de uma carga.").arg(kMaximoItens));
    const json_type tipo = tipoDe(valor);
    if (tipo != json_type::object) conferirEscalar(valor, tipo);
    if (tipo != json_type::object)
      throw EItensJson(QStringLiteral("Item %1: esperado um objeto, encontrado %2.")
                           .arg(posicao)
                           .arg(descreverTipo(tipo)));
    try {
      TVektoCargaBalItem& item = lista.New();
      lerObjeto(item, obter(valor.get_object()), tabelaDoItem(), std::string_view());
    } catch (const PropriedadeRecusada& recusa) {
      throw EItensJson(
          QStringLiteral("Item %1, propriedade %2: %3.").arg(posicao).arg(recusa.caminho, recusa.descricao));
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
  if (!documento.current_location().error()) throw SintaxeRecusada{simdjson::TRAILING_CONTENT};
  if (!temItens) throw EItensJson(QStringLiteral("O documento não tem a lista \"itens\"."));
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
  od::parser leitor;
  try {
    od::document raiz = obter(leitor.iterate(entrada));
    lerRaiz(raiz, *lista);
  } catch (const SintaxeRecusada& recusa) {
    explicarSintaxe(documento, recusa.codigo);
  }
  return lista;
}

}  // namespace cargabal::cli
