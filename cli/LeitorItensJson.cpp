#include "cli/LeitorItensJson.h"

#include <QHash>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "cargabal/Enumeracoes.h"
#include "cli/Json.h"

namespace cargabal::cli {
namespace {

using Tipo = ValorJson::Tipo;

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

void exigir(const ValorJson& valor, Tipo tipo, const QString& esperado) {
  if (valor.tipo != tipo)
    recusar(QStringLiteral("esperado %1, encontrado %2").arg(esperado, DescreverTipoJson(valor.tipo)));
}

// Long texts are shortened in messages, so that a refused 800-character recipe stays readable.
QString citar(const QString& texto) {
  constexpr int kMaximo = 40;
  if (texto.size() <= kMaximo) return u'"' + texto + u'"';
  return u'"' + texto.left(kMaximo) + QStringLiteral("…\"");
}

int64_t lerInteiro(const ValorJson& valor, int64_t minimo, int64_t maximo) {
  exigir(valor, Tipo::Numero, QStringLiteral("um número inteiro"));
  const QString& texto = valor.texto;
  if (texto.contains(u'.') || texto.contains(u'e') || texto.contains(u'E'))
    recusar(QStringLiteral("esperado um número inteiro (sem casas decimais nem expoente), encontrado %1")
                .arg(texto));
  // The text follows the JSON grammar: an optional minus and digits. Past 19 digits it cannot fit.
  const bool negativo = texto.startsWith(u'-');
  const qsizetype digitos = texto.size() - (negativo ? 1 : 0);
  bool cabe = digitos <= 18;
  int64_t numero = 0;
  if (cabe) {
    for (qsizetype i = negativo ? 1 : 0; i < texto.size(); ++i)
      numero = numero * 10 + (texto[i].unicode() - u'0');
    if (negativo) numero = -numero;
    cabe = numero >= minimo && numero <= maximo;
  }
  if (!cabe)
    recusar(QStringLiteral("o valor %1 está fora do intervalo de %2 a %3")
                .arg(texto.size() > 30 ? texto.left(30) + QStringLiteral("…") : texto)
                .arg(minimo)
                .arg(maximo));
  return numero;
}

QString lerTexto(const ValorJson& valor) {
  exigir(valor, Tipo::Texto, QStringLiteral("um texto"));
  return valor.texto;
}

bool lerBooleano(const ValorJson& valor) {
  exigir(valor, Tipo::Booleano, QStringLiteral("true ou false"));
  return valor.booleano;
}

double lerReal(const ValorJson& valor) {
  exigir(valor, Tipo::Numero, QStringLiteral("um número"));
  bool ok = false;
  const double numero = valor.texto.toDouble(&ok);  // always the C locale: a point as separator
  if (!ok || !std::isfinite(numero))
    recusar(QStringLiteral("o número %1 está fora do intervalo de um número real").arg(valor.texto));
  return numero;
}

const QString kFaixaDinheiro = QStringLiteral("de -922337203685477.5807 a 922337203685477.5807");

// Money written as text: a decimal with a point and at most four decimals.
Dinheiro dinheiroDeTexto(const QString& texto) {
  if (auto dinheiro = Dinheiro::lerTexto(texto)) return *dinheiro;
  // Tell the integrator which rule the text broke.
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
Dinheiro dinheiroDeNumero(const QString& numero) {
  const bool negativo = numero.startsWith(u'-');
  qsizetype i = negativo ? 1 : 0;
  std::u16string digitos;
  int64_t casas = 0;  // the value is digitos x 10^-casas
  bool depoisDoPonto = false;
  for (; i < numero.size() && numero[i] != u'e' && numero[i] != u'E'; ++i) {
    if (numero[i] == u'.') {
      depoisDoPonto = true;
      continue;
    }
    digitos.push_back(numero[i].unicode());
    if (depoisDoPonto) ++casas;
  }
  if (i < numero.size()) {
    ++i;
    bool expoenteNegativo = false;
    if (numero[i] == u'+' || numero[i] == u'-') expoenteNegativo = numero[i++] == u'-';
    // Saturates: an exponent beyond a billion says nothing more about whether the value fits.
    int64_t expoente = 0;
    for (; i < numero.size(); ++i)
      expoente = std::min<int64_t>(expoente * 10 + (numero[i].unicode() - u'0'), 1'000'000'000);
    casas += expoenteNegativo ? expoente : -expoente;
  }
  const size_t primeiro = digitos.find_first_not_of(u'0');
  if (primeiro == std::u16string::npos) return Dinheiro();
  digitos.erase(0, primeiro);
  while (digitos.back() == u'0') {
    digitos.pop_back();
    --casas;
  }
  if (casas > Dinheiro::kCasas)
    recusar(QStringLiteral("o número %1 tem mais de quatro casas decimais").arg(numero.left(40)));
  // Nineteen integer digits and more never fit, whatever the decimals.
  if (static_cast<int64_t>(digitos.size()) - casas > 19)
    recusar(QStringLiteral("o número %1 está fora da faixa dos valores monetários (%2)")
                .arg(numero.left(40), kFaixaDinheiro));
  QString texto = negativo ? QStringLiteral("-") : QString();
  if (casas <= 0) {
    texto += QString::fromStdU16String(digitos) + QString(static_cast<qsizetype>(-casas), u'0');
  } else {
    const QString todos = QString::fromStdU16String(digitos).rightJustified(casas + 1, u'0');
    texto += todos.left(todos.size() - casas) + u'.' + todos.right(casas);
  }
  if (auto dinheiro = Dinheiro::lerTexto(texto)) return *dinheiro;
  recusar(QStringLiteral("o número %1 está fora da faixa dos valores monetários (%2)")
              .arg(numero.left(40), kFaixaDinheiro));
}

Dinheiro lerDinheiro(const ValorJson& valor) {
  if (valor.tipo == Tipo::Texto) return dinheiroDeTexto(valor.texto);
  if (valor.tipo == Tipo::Numero) return dinheiroDeNumero(valor.texto);
  recusar(QStringLiteral("esperado um valor monetário (texto como \"39.90\" ou número), encontrado %1")
              .arg(DescreverTipoJson(valor.tipo)));
}

template <typename Enum>
Enum lerEnumeracao(const ValorJson& valor) {
  const auto& nomes = NomesEnumeracao<Enum>::kNomes;
  auto tipo = [] {
    return QString::fromLatin1(NomesEnumeracao<Enum>::kTipo.data(), NomesEnumeracao<Enum>::kTipo.size());
  };
  exigir(valor, Tipo::Texto, QStringLiteral("o nome de um valor de %1").arg(tipo()));
  if (auto enumeracao = EnumeracaoPorNome<Enum>(valor.texto.toStdString())) return *enumeracao;
  QStringList aceitos;
  for (std::string_view nome : nomes) aceitos.append(QString::fromLatin1(nome.data(), nome.size()));
  recusar(QStringLiteral("%1 não é um valor de %2 (aceitos: %3)")
              .arg(citar(valor.texto), tipo(), aceitos.join(u", ")));
}

// One property of an item or sub-record: its name as the model spells it and how to read it.
template <typename Registro>
struct Propriedade {
  QString nome;
  std::function<void(Registro&, const ValorJson&, const QString& caminho)> ler;
};

template <typename Registro>
class Tabela {
 public:
  Tabela(std::initializer_list<Propriedade<Registro>> propriedades) : m_propriedades(propriedades) {
    for (size_t i = 0; i < m_propriedades.size(); ++i) m_indice.insert(m_propriedades[i].nome, i);
  }

  const Propriedade<Registro>* procurar(const QString& nome) const {
    const auto i = m_indice.constFind(nome);
    return i == m_indice.cend() ? nullptr : &m_propriedades[*i];
  }

  // The likely intended name for a wrong letter case ("descricao"), empty when none.
  QString sugestao(const QString& nome) const {
    for (const auto& p : m_propriedades)
      if (p.nome.compare(nome, Qt::CaseInsensitive) == 0) return p.nome;
    return QString();
  }

 private:
  std::vector<Propriedade<Registro>> m_propriedades;
  QHash<QString, size_t> m_indice;
};

// Applies every member of the object to the record, refusing unknown and repeated names.
template <typename Registro>
void lerObjeto(Registro& registro, const ValorJson& objeto, const Tabela<Registro>& tabela,
               const QString& prefixo) {
  const auto& membros = objeto.membros;
  for (size_t m = 0; m < membros.size(); ++m) {
    const MembroJson& membro = membros[m];
    const QString caminho = prefixo + membro.nome;
    const Propriedade<Registro>* propriedade = tabela.procurar(membro.nome);
    if (!propriedade) {
      const QString sugestao = tabela.sugestao(membro.nome);
      throw PropriedadeRecusada{
          caminho, sugestao.isEmpty() ? QStringLiteral("propriedade desconhecida")
                                      : QStringLiteral("propriedade desconhecida (seria %1?)").arg(sugestao)};
    }
    // Only known names get here, so this scan is bounded by the size of the table.
    for (size_t anterior = 0; anterior < m; ++anterior)
      if (membros[anterior].nome == membro.nome)
        throw PropriedadeRecusada{caminho,
                                  QStringLiteral("a propriedade aparece mais de uma vez no mesmo objeto")};
    try {
      propriedade->ler(registro, membro.valor, caminho);
    } catch (const ValorRecusado& recusa) {
      throw PropriedadeRecusada{caminho, recusa.descricao};
    }
  }
}

template <typename Registro>
Propriedade<Registro> P(const char* nome, int16_t Registro::*campo) {
  return {QString::fromLatin1(nome), [campo](Registro& r, const ValorJson& v, const QString&) {
            r.*campo = static_cast<int16_t>(
                lerInteiro(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
          }};
}

template <typename Registro>
Propriedade<Registro> P(const char* nome, int32_t Registro::*campo) {
  return {QString::fromLatin1(nome), [campo](Registro& r, const ValorJson& v, const QString&) {
            r.*campo = static_cast<int32_t>(
                lerInteiro(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
          }};
}

template <typename Registro>
Propriedade<Registro> P(const char* nome, QString Registro::*campo) {
  return {QString::fromLatin1(nome),
          [campo](Registro& r, const ValorJson& v, const QString&) { r.*campo = lerTexto(v); }};
}

template <typename Registro>
Propriedade<Registro> P(const char* nome, Dinheiro Registro::*campo) {
  return {QString::fromLatin1(nome),
          [campo](Registro& r, const ValorJson& v, const QString&) { r.*campo = lerDinheiro(v); }};
}

template <typename Registro>
Propriedade<Registro> P(const char* nome, double Registro::*campo) {
  return {QString::fromLatin1(nome),
          [campo](Registro& r, const ValorJson& v, const QString&) { r.*campo = lerReal(v); }};
}

template <typename Registro>
Propriedade<Registro> P(const char* nome, bool Registro::*campo) {
  return {QString::fromLatin1(nome),
          [campo](Registro& r, const ValorJson& v, const QString&) { r.*campo = lerBooleano(v); }};
}

template <typename Registro, typename Enum>
requires std::is_enum_v<Enum> Propriedade<Registro> P(const char* nome, Enum Registro::*campo) {
  return {QString::fromLatin1(nome),
          [campo](Registro& r, const ValorJson& v, const QString&) { r.*campo = lerEnumeracao<Enum>(v); }};
}

// A sub-record of the item, read in place into the one the item already holds.
template <typename Sub>
Propriedade<TVektoCargaBalItem> S(const char* nome, Sub& (*acessar)(TVektoCargaBalItem&),
                                  const Tabela<Sub>& tabela) {
  return {QString::fromLatin1(nome),
          [acessar, &tabela](TVektoCargaBalItem& item, const ValorJson& v, const QString& caminho) {
            exigir(v, Tipo::Objeto, QStringLiteral("um objeto"));
            lerObjeto(acessar(item), v, tabela, caminho + u'.');
          }};
}

const Tabela<TVektoCargaBalSetor>& tabelaSetor() {
  using R = TVektoCargaBalSetor;
  static const Tabela<R> tabela{P("Codigo", &R::Codigo), P("Descricao", &R::Descricao)};
  return tabela;
}

const Tabela<TVektoCargaBalTaras>& tabelaTara() {
  using R = TVektoCargaBalTaras;
  static const Tabela<R> tabela{P("Codigo", &R::Codigo), P("Descricao", &R::Descricao), P("Valor", &R::Valor),
                                P("TipoTara", &R::TipoTara), P("ValorMaximoTara", &R::ValorMaximoTara)};
  return tabela;
}

const Tabela<TVektoCargaBalFornecedor>& tabelaFornecedor() {
  using R = TVektoCargaBalFornecedor;
  static const Tabela<R> tabela{P("Codigo", &R::Codigo),         P("Observacao", &R::Observacao),
                                P("Descricao1", &R::Descricao1), P("Descricao2", &R::Descricao2),
                                P("Descricao3", &R::Descricao3), P("Descricao4", &R::Descricao4),
                                P("Descricao5", &R::Descricao5)};
  return tabela;
}

// Fracionador and Conservacao share one layout.
template <typename R>
const Tabela<R>& tabelaTresDescricoes() {
  static const Tabela<R> tabela{P("Codigo", &R::Codigo), P("Observacao", &R::Observacao),
                                P("Descricao1", &R::Descricao1), P("Descricao2", &R::Descricao2),
                                P("Descricao3", &R::Descricao3)};
  return tabela;
}

const Tabela<TVektoCargaBalInformacaoExtra>& tabelaInformacaoExtra() {
  using R = TVektoCargaBalInformacaoExtra;
  static const Tabela<R> tabela{P("Codigo", &R::Codigo), P("Observacao", &R::Observacao),
                                P("Receita", &R::Receita)};
  return tabela;
}

const Tabela<TVektoCargaBalTeclado>& tabelaTeclado() {
  using R = TVektoCargaBalTeclado;
  static const Tabela<R> tabela{P("Tecla", &R::Tecla), P("Pagina_Teclado", &R::Pagina_Teclado),
                                P("Codigo_Teclado", &R::Codigo_Teclado)};
  return tabela;
}

// Extra1 and Extra2 share one layout.
template <typename R>
const Tabela<R>& tabelaExtra() {
  static const Tabela<R> tabela{P("Codigo", &R::Codigo), P("Observacao", &R::Observacao),
                                P("Linha1", &R::Linha1), P("Linha2", &R::Linha2),
                                P("Linha3", &R::Linha3), P("Linha4", &R::Linha4),
                                P("Linha5", &R::Linha5)};
  return tabela;
}

const Tabela<TVektoCargaBalNutricional>& tabelaNutricional() {
  using R = TVektoCargaBalNutricional;
  static const Tabela<R> tabela{
      P("Codigo", &R::Codigo),
      P("Descricao", &R::Descricao),
      P("Qtd", &R::Qtd),
      P("UndPorcao", &R::UndPorcao),
      P("PartInteira", &R::PartInteira),
      P("PartDecimal", &R::PartDecimal),
      P("MedCaseira", &R::MedCaseira),
      P("ValorEnergetico", &R::ValorEnergetico),
      P("Carboidrato", &R::Carboidrato),
      P("Proteina", &R::Proteina),
      P("GorduraTotal", &R::GorduraTotal),
      P("GorduraSaturada", &R::GorduraSaturada),
      P("GorduraTrans", &R::GorduraTrans),
      P("Fibra", &R::Fibra),
      P("Sodio", &R::Sodio),
      P("QtdeAutomaticaPorcao429", &R::QtdeAutomaticaPorcao429),
      P("QtdePorcEmb429", &R::QtdePorcEmb429),
      P("PartIntMedidaCaseira429", &R::PartIntMedidaCaseira429),
      P("QtdePorcao429", &R::QtdePorcao429),
      P("MedCaseira429", &R::MedCaseira429),
      P("FibraAlimentar429", &R::FibraAlimentar429),
      P("AcucaresAdicionados429", &R::AcucaresAdicionados429),
      P("Lactose429", &R::Lactose429),
      P("AltoSodio429", &R::AltoSodio429),
      P("ValorEnergetico429", &R::ValorEnergetico429),
      P("AcucaresTotais429", &R::AcucaresTotais429),
      P("AltoGordura429", &R::AltoGordura429),
      P("GordurasTrans429", &R::GordurasTrans429),
      P("Carboidrato429", &R::Carboidrato429),
      P("Proteinas429", &R::Proteinas429),
      P("AltoAcucar429", &R::AltoAcucar429),
      P("GordurasTotais429", &R::GordurasTotais429),
      P("Sodio429", &R::Sodio429),
      P("Galactose429", &R::Galactose429),
      P("GordurasSaturadas429", &R::GordurasSaturadas429),
      P("UndPorcao429", &R::UndPorcao429),
      P("PartDecMedidaCaseira429", &R::PartDecMedidaCaseira429),
      P("ImprimeLactoseGalactose", &R::ImprimeLactoseGalactose),
      P("ProteinasEstendido429", &R::ProteinasEstendido429),
      P("GordurasTotaisEstendido429", &R::GordurasTotaisEstendido429),
      P("AcucaresAdicionadosEstendido429", &R::AcucaresAdicionadosEstendido429),
      P("AcucaresTotaisEstendido429", &R::AcucaresTotaisEstendido429),
  };
  return tabela;
}

const Tabela<TVektoCargaBalItem>& tabelaItem() {
  using R = TVektoCargaBalItem;
  static const Tabela<R> tabela{
      P("ValorVenda", &R::ValorVenda),
      P("ModeloEtiqueta", &R::ModeloEtiqueta),
      P("Descricao", &R::Descricao),
      P("Codigo", &R::Codigo),
      P("Tipo", &R::Tipo),
      P("Validade", &R::Validade),
      P("Lote", &R::Lote),
      P("TipoValidade", &R::TipoValidade),
      S<TVektoCargaBalSetor>(
          "Setor", [](R & i) -> auto& { return i.Setor(); }, tabelaSetor()),
      S<TVektoCargaBalNutricional>(
          "Nutricional", [](R & i) -> auto& { return i.Nutricional(); }, tabelaNutricional()),
      S<TVektoCargaBalTaras>(
          "Tara", [](R & i) -> auto& { return i.Tara(); }, tabelaTara()),
      S<TVektoCargaBalFornecedor>(
          "Fornecedor", [](R & i) -> auto& { return i.Fornecedor(); }, tabelaFornecedor()),
      S<TVektoCargaBalFracionador>(
          "Fracionador", [](R & i) -> auto& { return i.Fracionador(); },
          tabelaTresDescricoes<TVektoCargaBalFracionador>()),
      S<TVektoCargaBalConservacao>(
          "Conservacao", [](R & i) -> auto& { return i.Conservacao(); },
          tabelaTresDescricoes<TVektoCargaBalConservacao>()),
      S<TVektoCargaBalInformacaoExtra>(
          "InformacaoExtra", [](R & i) -> auto& { return i.InformacaoExtra(); }, tabelaInformacaoExtra()),
      S<TVektoCargaBalTeclado>(
          "Teclado", [](R & i) -> auto& { return i.Teclado(); }, tabelaTeclado()),
      S<TVektoCargaBalExtra1>(
          "Extra1", [](R & i) -> auto& { return i.Extra1(); }, tabelaExtra<TVektoCargaBalExtra1>()),
      S<TVektoCargaBalExtra2>(
          "Extra2", [](R & i) -> auto& { return i.Extra2(); }, tabelaExtra<TVektoCargaBalExtra2>()),
      P("CodigoTexto1", &R::CodigoTexto1),
      P("CodigoTexto2", &R::CodigoTexto2),
      P("CodigoTexto3", &R::CodigoTexto3),
      P("CodigoInfoNutr", &R::CodigoInfoNutr),
      P("CodigoTara", &R::CodigoTara),
      P("CodigoFornecedor", &R::CodigoFornecedor),
      P("CodigoFracionador", &R::CodigoFracionador),
      P("CodigoConservacao", &R::CodigoConservacao),
      P("ImpValidade", &R::ImpValidade),
      P("ImpEmbalagem", &R::ImpEmbalagem),
      P("EAN13Fornecedor", &R::EAN13Fornecedor),
      P("CodigoExtra1", &R::CodigoExtra1),
      P("CodigoExtra2", &R::CodigoExtra2),
  };
  return tabela;
}

// "Setor.Descricao" from the reader's path below itens[k], "Setor[2]" for a position in a list.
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
  const QString local = QStringLiteral("JSON inválido na linha %1, coluna %2: %3")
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

// The document around the items: an object whose only member is the array "itens".
void verificarRaiz(const ValorJson& raiz) {
  if (raiz.tipo != Tipo::Objeto)
    throw EItensJson(QStringLiteral("O documento deve ser um objeto com a lista \"itens\"; encontrado %1.")
                         .arg(DescreverTipoJson(raiz.tipo)));
  const ValorJson* itens = nullptr;
  for (const MembroJson& membro : raiz.membros) {
    if (membro.nome != QLatin1String("itens"))
      throw EItensJson(
          QStringLiteral("Propriedade desconhecida no documento: %1 (o documento só tem a lista \"itens\").")
              .arg(citar(membro.nome)));
    if (itens) throw EItensJson(QStringLiteral("A lista \"itens\" aparece mais de uma vez no documento."));
    itens = &membro.valor;
  }
  if (!itens) throw EItensJson(QStringLiteral("O documento não tem a lista \"itens\"."));
  if (itens->tipo != Tipo::Lista)
    throw EItensJson(QStringLiteral("A propriedade \"itens\" deve ser uma lista de objetos; encontrado %1.")
                         .arg(DescreverTipoJson(itens->tipo)));
}

}  // namespace

std::unique_ptr<TVektoCargaBalItens> LerItensJson(const QByteArray& documento) {
  auto lista = std::make_unique<TVektoCargaBalItens>();
  // Each item is mapped as soon as the reader has it, so the document's tree never holds the whole load.
  const EntregaDeItem mapear = [&lista](int indice, const ValorJson& elemento) {
    const auto posicao = static_cast<qlonglong>(indice) + 1;
    if (elemento.tipo != Tipo::Objeto)
      throw EItensJson(QStringLiteral("Item %1: esperado um objeto, encontrado %2.")
                           .arg(posicao)
                           .arg(DescreverTipoJson(elemento.tipo)));
    try {
      lerObjeto(lista->New(), elemento, tabelaItem(), QString());
    } catch (const PropriedadeRecusada& recusa) {
      throw EItensJson(
          QStringLiteral("Item %1, propriedade %2: %3.").arg(posicao).arg(recusa.caminho, recusa.descricao));
    }
  };
  ValorJson raiz;
  try {
    raiz = AnalisarJson(documento, mapear);
  } catch (const ErroJson& erro) {
    throw EItensJson(mensagemSintaxe(erro));
  }
  verificarRaiz(raiz);
  return lista;
}

}  // namespace cargabal::cli
