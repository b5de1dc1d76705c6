#include "cli/EscritaItensJson.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/Modelos.h"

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

QString numero(int64_t valor) {
  return QString::number(valor);
}
QString dinheiro(Dinheiro valor) {
  return u'"' + valor.texto() + u'"';
}
QString real(double valor) {
  return QString::number(valor, 'g', QLocale::FloatingPointShortest);
}
QString booleano(bool valor) {
  return valor ? QStringLiteral("true") : QStringLiteral("false");
}
template <typename Enum>
QString nome(Enum valor) {
  const std::string_view n = NomeDe(valor);
  return u'"' + QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size())) + u'"';
}

// Which properties the layout carries. A property is named by two literals (the sub-record's name,
// empty for the item, and its own), so the answer is looked up once per pair and then kept by their
// addresses: the set of paths is not searched again for every item.
class Filtro {
 public:
  explicit Filtro(const leitura::Propriedades& propriedades) : m_propriedades(propriedades) {}

  bool tem(const char* prefixo, const char* nome) {
    const auto [lugar, novo] = m_respostas.try_emplace({prefixo, nome}, false);
    if (novo)
      lugar->second =
          m_propriedades.count(*prefixo ? std::string(prefixo) + '.' + nome : std::string(nome)) > 0;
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
  Membros(Filtro& filtro, const char* prefixo) : m_filtro(filtro), m_prefixo(prefixo) {}

  template <typename Json>
  Membros& membro(const char* nome, const Json& json, bool padrao) {
    // Inside a sub-record a property left out keeps a new item's value: only the others are written.
    if (padrao && *m_prefixo) return *this;
    if (!m_filtro.tem(m_prefixo, nome)) return *this;
    m_diferente = m_diferente || !padrao;
    if (!m_texto.isEmpty()) m_texto.append(QLatin1String(", "));
    m_texto.append(u'"').append(QLatin1String(nome)).append(QLatin1String("\": ")).append(json());
    return *this;
  }
  // A sub-record, when anything of it differs from a new item's.
  Membros& objeto(const char* nome, const Membros& sub) {
    if (!sub.m_diferente) return *this;
    if (!m_texto.isEmpty()) m_texto.append(QLatin1String(", "));
    m_texto.append(u'"')
        .append(QLatin1String(nome))
        .append(QLatin1String("\": {"))
        .append(sub.m_texto)
        .append(u'}');
    return *this;
  }
  const QString& texto() const { return m_texto; }

 private:
  Filtro& m_filtro;
  const char* m_prefixo;
  QString m_texto;
  bool m_diferente = false;
};

// Shorthands: the property's name, its JSON text and whether it holds a new item's value.
#define INTEIRO(o, p, Nome) \
  membro(                   \
      #Nome, [&] { return numero((o).Nome); }, (o).Nome == (p).Nome)
#define DINHEIRO(o, p, Nome) \
  membro(                    \
      #Nome, [&] { return dinheiro((o).Nome); }, (o).Nome == (p).Nome)
#define REAL(o, p, Nome) \
  membro(                \
      #Nome, [&] { return real((o).Nome); }, (o).Nome == (p).Nome)
#define TEXTO(o, p, Nome) \
  membro(                 \
      #Nome, [&] { return textoJson((o).Nome); }, (o).Nome == (p).Nome)
#define NOME(o, p, Nome) \
  membro(                \
      #Nome, [&] { return nome((o).Nome); }, (o).Nome == (p).Nome)

QString item(const TVektoCargaBalItem& i, Filtro& props) {
  static const TVektoCargaBalItem novo;
  const TVektoCargaBalItem& p = novo;
  Membros m(props, "");
  m.INTEIRO(i, p, Codigo)
      .TEXTO(i, p, Descricao)
      .DINHEIRO(i, p, ValorVenda)
      .INTEIRO(i, p, ModeloEtiqueta)
      .NOME(i, p, Tipo)
      .INTEIRO(i, p, Validade)
      .TEXTO(i, p, Lote)
      .NOME(i, p, TipoValidade)
      .INTEIRO(i, p, CodigoTexto1)
      .INTEIRO(i, p, CodigoTexto2)
      .INTEIRO(i, p, CodigoTexto3)
      .INTEIRO(i, p, CodigoInfoNutr)
      .INTEIRO(i, p, CodigoTara)
      .INTEIRO(i, p, CodigoFornecedor)
      .INTEIRO(i, p, CodigoFracionador)
      .INTEIRO(i, p, CodigoConservacao)
      .INTEIRO(i, p, ImpValidade)
      .INTEIRO(i, p, ImpEmbalagem)
      .TEXTO(i, p, EAN13Fornecedor)
      .INTEIRO(i, p, CodigoExtra1)
      .INTEIRO(i, p, CodigoExtra2);

  Membros setor(props, "Setor");
  setor.INTEIRO(i.Setor(), p.Setor(), Codigo).TEXTO(i.Setor(), p.Setor(), Descricao);
  m.objeto("Setor", setor);

  const TVektoCargaBalNutricional& n = i.Nutricional();
  const TVektoCargaBalNutricional& pn = p.Nutricional();
  Membros nutri(props, "Nutricional");
  nutri.INTEIRO(n, pn, Codigo)
      .TEXTO(n, pn, Descricao)
      .INTEIRO(n, pn, Qtd)
      .NOME(n, pn, UndPorcao)
      .INTEIRO(n, pn, PartInteira)
      .NOME(n, pn, PartDecimal)
      .NOME(n, pn, MedCaseira)
      .INTEIRO(n, pn, ValorEnergetico)
      .DINHEIRO(n, pn, Carboidrato)
      .DINHEIRO(n, pn, Proteina)
      .DINHEIRO(n, pn, GorduraTotal)
      .DINHEIRO(n, pn, GorduraSaturada)
      .DINHEIRO(n, pn, GorduraTrans)
      .DINHEIRO(n, pn, Fibra)
      .DINHEIRO(n, pn, Sodio)
      .membro(
          "QtdeAutomaticaPorcao429", [&] { return booleano(n.QtdeAutomaticaPorcao429); },
          n.QtdeAutomaticaPorcao429 == pn.QtdeAutomaticaPorcao429)
      .INTEIRO(n, pn, QtdePorcEmb429)
      .INTEIRO(n, pn, QtdePorcao429)
      .NOME(n, pn, UndPorcao429)
      .INTEIRO(n, pn, PartIntMedidaCaseira429)
      .NOME(n, pn, PartDecMedidaCaseira429)
      .NOME(n, pn, MedCaseira429)
      .INTEIRO(n, pn, ValorEnergetico429)
      .DINHEIRO(n, pn, Carboidrato429)
      .REAL(n, pn, AcucaresTotais429)
      .REAL(n, pn, AcucaresAdicionados429)
      .REAL(n, pn, Proteinas429)
      .REAL(n, pn, GordurasTotais429)
      .REAL(n, pn, GordurasSaturadas429)
      .REAL(n, pn, GordurasTrans429)
      .REAL(n, pn, FibraAlimentar429)
      .REAL(n, pn, Sodio429)
      .INTEIRO(n, pn, AltoAcucar429)
      .INTEIRO(n, pn, AltoGordura429)
      .INTEIRO(n, pn, AltoSodio429)
      .REAL(n, pn, Lactose429)
      .REAL(n, pn, Galactose429)
      .INTEIRO(n, pn, ImprimeLactoseGalactose)
      .REAL(n, pn, AcucaresAdicionadosEstendido429)
      .REAL(n, pn, AcucaresTotaisEstendido429)
      .REAL(n, pn, GordurasTotaisEstendido429)
      .REAL(n, pn, ProteinasEstendido429);
  m.objeto("Nutricional", nutri);

  Membros tara(props, "Tara");
  tara.INTEIRO(i.Tara(), p.Tara(), Codigo)
      .TEXTO(i.Tara(), p.Tara(), Descricao)
      .DINHEIRO(i.Tara(), p.Tara(), Valor)
      .INTEIRO(i.Tara(), p.Tara(), TipoTara)
      .DINHEIRO(i.Tara(), p.Tara(), ValorMaximoTara);
  m.objeto("Tara", tara);

  Membros forn(props, "Fornecedor");
  const auto& f = i.Fornecedor();
  const auto& pf = p.Fornecedor();
  forn.INTEIRO(f, pf, Codigo)
      .TEXTO(f, pf, Observacao)
      .TEXTO(f, pf, Descricao1)
      .TEXTO(f, pf, Descricao2)
      .TEXTO(f, pf, Descricao3)
      .TEXTO(f, pf, Descricao4)
      .TEXTO(f, pf, Descricao5);
  m.objeto("Fornecedor", forn);

  const auto tresDescricoes = [&](const char* nomeSub, const auto& s, const auto& ps) {
    Membros sub(props, nomeSub);
    sub.INTEIRO(s, ps, Codigo)
        .TEXTO(s, ps, Observacao)
        .TEXTO(s, ps, Descricao1)
        .TEXTO(s, ps, Descricao2)
        .TEXTO(s, ps, Descricao3);
    m.objeto(nomeSub, sub);
  };
  tresDescricoes("Fracionador", i.Fracionador(), p.Fracionador());
  tresDescricoes("Conservacao", i.Conservacao(), p.Conservacao());

  Membros info(props, "InformacaoExtra");
  info.INTEIRO(i.InformacaoExtra(), p.InformacaoExtra(), Codigo)
      .TEXTO(i.InformacaoExtra(), p.InformacaoExtra(), Observacao)
      .TEXTO(i.InformacaoExtra(), p.InformacaoExtra(), Receita);
  m.objeto("InformacaoExtra", info);

  Membros teclado(props, "Teclado");
  teclado.INTEIRO(i.Teclado(), p.Teclado(), Tecla)
      .INTEIRO(i.Teclado(), p.Teclado(), Pagina_Teclado)
      .INTEIRO(i.Teclado(), p.Teclado(), Codigo_Teclado);
  m.objeto("Teclado", teclado);

  const auto linhas = [&](const char* nomeSub, const auto& s, const auto& ps) {
    Membros sub(props, nomeSub);
    sub.INTEIRO(s, ps, Codigo)
        .TEXTO(s, ps, Observacao)
        .TEXTO(s, ps, Linha1)
        .TEXTO(s, ps, Linha2)
        .TEXTO(s, ps, Linha3)
        .TEXTO(s, ps, Linha4)
        .TEXTO(s, ps, Linha5);
    m.objeto(nomeSub, sub);
  };
  linhas("Extra1", i.Extra1(), p.Extra1());
  linhas("Extra2", i.Extra2(), p.Extra2());
  return u'{' + m.texto() + u'}';
}

#undef INTEIRO
#undef DINHEIRO
#undef REAL
#undef TEXTO
#undef NOME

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
