#include "cli/EscritaItensJson.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/Modelos.h"
#include "cargabal/modelo/PropriedadesItem.h"

namespace cargabal::cli {
namespace {

// A JSON string: quote, backslash and control characters escaped; a surrogate pair passes as the one
// character it is, a lone half (which has no UTF-8) as an escape. A text without any of those is only quoted.
QString textoJson(const QString& texto) {
  const bool simples = std::none_of(texto.begin(), texto.end(), [](QChar c) {
    return c.unicode() < 0x20 || c == u'"' || c == u'\\' || c.isSurrogate();
  });
  if (simples) return u'"' + texto + u'"';
  QString saida;
  saida.reserve(texto.size() + 2);
  saida.append(u'"');
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    const char16_t u = c.unicode();
    if (u == u'"') {
      saida.append(QLatin1String("\\\""));
    } else if (u == u'\\') {
      saida.append(QLatin1String("\\\\"));
    } else if (u == u'\n') {
      saida.append(QLatin1String("\\n"));
    } else if (u == u'\r') {
      saida.append(QLatin1String("\\r"));
    } else if (u == u'\t') {
      saida.append(QLatin1String("\\t"));
    } else if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
      saida.append(c).append(texto[++i]);
    } else if (u < 0x20 || c.isSurrogate()) {
      saida.append(QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0')));
    } else {
      saida.append(c);
    }
  }
  saida.append(u'"');
  return saida;
}

// The JSON text of a value, by the kind the table gives its type.
template <typename T>
QString json(const T& valor) {
  using propriedades::Tipo;
  constexpr Tipo tipo = propriedades::TipoDoValor<T>();
  if constexpr (tipo == Tipo::Texto) {
    return textoJson(valor);
  } else if constexpr (tipo == Tipo::Dinheiro) {
    return u'"' + valor.texto() + u'"';
  } else if constexpr (tipo == Tipo::Real) {
    return QString::number(valor, 'g', QLocale::FloatingPointShortest);
  } else if constexpr (tipo == Tipo::Booleano) {
    return valor ? QStringLiteral("true") : QStringLiteral("false");
  } else if constexpr (tipo == Tipo::Enumeracao) {
    const std::string_view n = NomeDe(valor);
    return u'"' + QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size())) + u'"';
  } else {
    return QString::number(valor);
  }
}

QLatin1String latin1(std::string_view texto) {
  return QLatin1String(texto.data(), static_cast<qsizetype>(texto.size()));
}

// Which properties the layout carries. A property is named by two literals (the sub-record's name,
// empty for the item, and its own, both from the table), so the answer is looked up once per pair and then
// kept by their addresses: the set of paths is not searched again for every item.
class Filtro {
 public:
  explicit Filtro(const leitura::Propriedades& propriedades) : m_propriedades(propriedades) {}

  bool tem(std::string_view prefixo, std::string_view nome) {
    const auto [lugar, novo] = m_respostas.try_emplace({prefixo.data(), nome.data()}, false);
    if (novo)
      lugar->second =
          m_propriedades.count(prefixo.empty() ? std::string(nome)
                                               : std::string(prefixo) + '.' + std::string(nome)) > 0;
    return lugar->second;
  }

 private:
  const leitura::Propriedades& m_propriedades;
  std::map<std::pair<const char*, const char*>, bool> m_respostas;
};

// The members of one object, those the layout carries only. A member's JSON text is made only when
// it is written.
class Membros {
 public:
  Membros(Filtro& filtro, std::string_view prefixo) : m_filtro(filtro), m_prefixo(prefixo) {}

  template <typename Json>
  void membro(std::string_view nome, const Json& json, bool padrao) {
    // Inside a sub-record a property left out keeps a new item's value: only the others are written.
    if (padrao && !m_prefixo.empty()) return;
    if (!m_filtro.tem(m_prefixo, nome)) return;
    m_diferente = m_diferente || !padrao;
    if (!m_texto.isEmpty()) m_texto.append(QLatin1String(", "));
    m_texto.append(u'"').append(latin1(nome)).append(QLatin1String("\": ")).append(json());
  }
  // A sub-record, when anything of it differs from a new item's.
  void objeto(std::string_view nome, const Membros& sub) {
    if (!sub.m_diferente) return;
    if (!m_texto.isEmpty()) m_texto.append(QLatin1String(", "));
    m_texto.append(u'"').append(latin1(nome)).append(QLatin1String("\": {")).append(sub.m_texto).append(u'}');
  }
  const QString& texto() const { return m_texto; }

 private:
  Filtro& m_filtro;
  std::string_view m_prefixo;
  QString m_texto;
  bool m_diferente = false;
};

// One record's properties of the table, each with its value and whether it holds a new item's.
template <typename Registro, typename Campos>
void membros(Membros& m, const Registro& registro, const Registro& novo, const Campos& campos) {
  propriedades::ParaCada(campos, [&](const auto& campo) {
    const auto& valor = campo.de(registro);
    m.membro(
        campo.nome, [&] { return json(valor); }, valor == campo.de(novo));
  });
}

QString item(const TVektoCargaBalItem& i, Filtro& props) {
  static const TVektoCargaBalItem novo;
  Membros m(props, std::string_view());
  membros(m, i, novo, propriedades::kPropriedadesDoItem);
  propriedades::ParaCada(propriedades::kSubregistros, [&](const auto& sub) {
    Membros dele(props, sub.nome);
    membros(dele, sub.de(i), sub.de(novo), sub.campos);
    m.objeto(sub.nome, dele);
  });
  return u'{' + m.texto() + u'}';
}

}  // namespace

QByteArray EscreverItensJson(const TVektoCargaBalItens& itens, const leitura::Propriedades& propriedades) {
  Filtro filtro(propriedades);
  QByteArray saida("{\n  \"itens\": [");
  for (int i = 0; i < itens.Count(); ++i) {
    saida.append(i == 0 ? "\n    " : ",\n    ");
    saida.append(item(itens.Items(i), filtro).toUtf8());
  }
  saida.append(itens.Count() ? "\n  ]\n}\n" : "]\n}\n");
  return saida;
}

const leitura::Propriedades& PropriedadesDeTodosOsModelos() {
  static const leitura::Propriedades kTodas = [] {
    leitura::Propriedades todas;
    for (const DescritorModelo& descritor : Descritores()) {
      const leitura::Propriedades& doModelo = leitura::PropriedadesDoModelo(descritor.modelo);
      todas.insert(doModelo.begin(), doModelo.end());
    }
    return todas;
  }();
  return kTodas;
}

void GravarDocumentoItens(const QString& caminho, const QByteArray& documento) {
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(documento) != documento.size() ||
      !arquivo.commit())
    throw ErroCargaBal(QStringLiteral("%1: não foi possível gravar (%2)")
                           .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
}

}  // namespace cargabal::cli
