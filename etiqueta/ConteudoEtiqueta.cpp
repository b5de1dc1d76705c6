/*
 * Assembles what each printed label shows for the items of a load. MontarEtiquetas simulates the
 * whole load through the model's writer, reads the bytes back with the model's reader, and builds
 * each label from the item as read back, so that it shows what the scale would receive; if reading
 * back fails, it uses the item's own values and adds a note. Each label also collects the
 * simulation's truncation notes for its item, written as Portuguese sentences, plus notes for
 * barcode digits that did not fit. A price by weight becomes a total through TotalDoPeso, rounded
 * to the cent.
 */
#include "etiqueta/ConteudoEtiqueta.h"

#include <map>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/leitura/Leitura.h"
#include "cargabal/modelo/NomesControle.h"
#include "cargabal/modelo/TextoBrasileiro.h"

namespace cargabal::etiqueta {
namespace {

// The label part's name, and whether it is feminine ("cortada").
struct NomeParte {
  const char* parte;
  const char* nome;
  bool feminino;
};
// Maps the first part of a note's field name to the name the operator reads, with its grammatical
// gender for the verb's ending.
constexpr NomeParte kPartes[] = {
    {"Codigo", "Código", false},
    {"Descricao", "Descrição", true},
    {"ValorVenda", "Preço", false},
    {"Validade", "Validade", true},
    {"Tipo", "Tipo de venda", false},
    {"Lote", "Lote", false},
    {"Setor", "Setor", false},
    {"InformacaoExtra", "Texto extra", false},
    {"Fornecedor", "Fornecedor", false},
    {"Fracionador", "Fracionador", false},
    {"Conservacao", "Conservação", true},
    {"Extra1", "Campo extra 1", false},
    {"Extra2", "Campo extra 2", false},
    {"Nutricional", "Tabela nutricional", true},
    {"Tara", "Tara", true},
    {"EAN13Fornecedor", "EAN do fornecedor", false},
};

constexpr int kLimiteValor = 60;

QString valorLegivel(const QString& valor) {
  // Shows at most 60 characters, with control characters named, in quotes, and adds an ellipsis
  // inside the quotes when the value was longer.
  const QString texto = ComControlesNomeados(QStringView(valor).left(kLimiteValor));
  return QLatin1Char('"') + texto +
         (valor.size() > kLimiteValor ? QStringLiteral("…\"") : QStringLiteral("\""));
}

QString motivo(MotivoNota m, bool feminino) {
  switch (m) {
    case MotivoNota::TextoCortado:
    case MotivoNota::DigitosPerdidos:
      // Cut text and lost digits share one word, which agrees in gender with the part.
      return feminino ? QStringLiteral("cortada") : QStringLiteral("cortado");
    case MotivoNota::SinalNegativo:
      return QStringLiteral("com valor negativo");
    case MotivoNota::CaractereSemCodigo:
      return QStringLiteral("com caractere trocado por ?");
    case MotivoNota::CaractereControle:
      return QStringLiteral("com caractere de controle trocado por branco");
    case MotivoNota::EanDigitoVerificador:
      return QStringLiteral("com dígito verificador que não confere");
    case MotivoNota::EanMalFormado:
      return QStringLiteral("que não é um EAN-13");
    case MotivoNota::ValidadeForaDaFaixa:
      return QStringLiteral("que a balança não aceita (vai de 0 a 990 dias)");
    case MotivoNota::ValidadeEspecial:
      return QStringLiteral("lida como código especial, não como dias");
    case MotivoNota::PalavraPartida:
      return QStringLiteral("com palavra partida entre as linhas");
    case MotivoNota::ValidadeEmMeses:
      return QStringLiteral("em meses, lida pela balança como dias");
    case MotivoNota::EanCurto:
      return QStringLiteral("curto demais: a balança lê outro código");
    case MotivoNota::EanAusente:
      return QStringLiteral("ausente: gravado como zeros");
  }
  return QString();
}

AlteracaoEtiqueta descreverNota(const NotaTruncamento& nota) {
  // "Fornecedor.Descricao2" splits into the part "Fornecedor" and the sub-field "Descricao2"; a
  // name without a dot has an empty sub-field.
  const QString parte = nota.campo.section(u'.', 0, 0);
  const QString sub = nota.campo.section(u'.', 1);
  QString nome = parte;
  bool feminino = false;
  // A part missing from the table keeps its raw name and the masculine ending.
  for (const NomeParte& p : kPartes)
    if (parte == QLatin1String(p.parte)) {
      nome = QString::fromUtf8(p.nome);
      feminino = p.feminino;
    }
  if (!sub.isEmpty()) nome += QStringLiteral(" (%1)").arg(sub);
  QString texto = nome + u' ' + motivo(nota.motivo, feminino) + QStringLiteral(": ");
  // A word split across lines shows the two written lines side by side, cut at the label line
  // width; every other note shows the value read and the value written.
  if (nota.motivo == MotivoNota::PalavraPartida)
    texto += valorLegivel(nota.gravado.left(kLarguraLinhaEtiqueta).trimmed()) + QStringLiteral(" / ") +
             valorLegivel(nota.gravado.mid(kLarguraLinhaEtiqueta).trimmed());
  else
    texto += valorLegivel(nota.valor) + QStringLiteral(" → ") + valorLegivel(nota.gravado);
  return {parte, texto};
}

bool familiaToledo(TVektoCargaBalModelo modelo) {
  return Descritor(modelo).escritor == Escritor::Toledo;
}

QStringList linhasDescricao(const QString& descricao, TVektoCargaBalModelo modelo) {
  // Only the Toledo family's description is split into two lines; other models keep it whole.
  if (!familiaToledo(modelo)) return {descricao};
  QStringList linhas{descricao.left(kLarguraLinhaEtiqueta)};
  // Everything past the first line's width goes on the second line, and trailing blanks are
  // removed from both.
  if (descricao.size() > kLarguraLinhaEtiqueta) linhas << descricao.mid(kLarguraLinhaEtiqueta);
  for (QString& linha : linhas)
    while (linha.endsWith(u' ')) linha.chop(1);
  return linhas;
}

QString quantas(int numero, const char* singular, const char* plural) {
  // quantas(1, "mês", "meses") gives "1 mês"; any other number takes the plural.
  return QStringLiteral("%1 %2").arg(numero).arg(QString::fromUtf8(numero == 1 ? singular : plural));
}

QString textoValidade(const TVektoCargaBalItem& lido, TVektoCargaBalModelo modelo) {
  const int validade = lido.Validade;
  if (familiaToledo(modelo)) {
    // On Toledo models 998 and 999 are special codes and 991 to 997 are refused; every other value
    // is shown in days or months.
    if (validade >= 998 && validade <= 999)
      return QStringLiteral("Validade: código especial %1 (a balança não o lê como dias)").arg(validade);
    if (validade >= 991 && validade <= 997)
      return QStringLiteral("Validade: %1 (a balança não aceita; vai de 0 a 990 dias)").arg(validade);
  }
  return QStringLiteral("Validade: ") + (lido.TipoValidade == tpvMeses ? quantas(validade, "mês", "meses")
                                                                       : quantas(validade, "dia", "dias"));
}

void adicionarBloco(std::vector<BlocoTexto>& blocos, const char* parte, const QString& titulo,
                    QStringList linhas) {
  // Blank lines are dropped, and a block left with no line is not added at all.
  linhas.removeAll(QString());
  if (!linhas.isEmpty()) blocos.push_back({QLatin1String(parte), titulo, linhas});
}

std::vector<BlocoTexto> blocosDeTexto(const TVektoCargaBalItem& lido) {
  // A sub-record the layout does not carry reads back empty.
  std::vector<BlocoTexto> blocos;
  adicionarBloco(blocos, "InformacaoExtra", QStringLiteral("Texto extra / receita"),
                 lido.InformacaoExtra().Receita.split(u'\n'));
  const auto& f = lido.Fornecedor();
  adicionarBloco(blocos, "Fornecedor", QStringLiteral("Fornecedor"),
                 {f.Descricao1, f.Descricao2, f.Descricao3, f.Descricao4, f.Descricao5});
  const auto& fr = lido.Fracionador();
  adicionarBloco(blocos, "Fracionador", QStringLiteral("Fracionador"),
                 {fr.Descricao1, fr.Descricao2, fr.Descricao3});
  const auto& c = lido.Conservacao();
  adicionarBloco(blocos, "Conservacao", QStringLiteral("Conservação"),
                 {c.Descricao1, c.Descricao2, c.Descricao3});
  const auto& e1 = lido.Extra1();
  adicionarBloco(blocos, "Extra1", QStringLiteral("Campo extra 1"),
                 {e1.Linha1, e1.Linha2, e1.Linha3, e1.Linha4, e1.Linha5});
  const auto& e2 = lido.Extra2();
  adicionarBloco(blocos, "Extra2", QStringLiteral("Campo extra 2"),
                 {e2.Linha1, e2.Linha2, e2.Linha3, e2.Linha4, e2.Linha5});
  return blocos;
}

ConteudoEtiqueta montar(const TVektoCargaBalItem& lido, int item, TVektoCargaBalModelo modelo,
                        const OpcoesEtiqueta& opcoes) {
  const leitura::Propriedades& propriedades = leitura::PropriedadesDoModelo(modelo);
  ConteudoEtiqueta e;
  e.item = item;
  e.modelo = modelo;
  e.codigo = lido.Codigo;
  e.descricao = linhasDescricao(lido.Descricao, modelo);
  e.porPeso = lido.Tipo == tpvPeso || lido.Tipo == tpvEAN13;
  e.preco = lido.ValorVenda;
  e.peso = opcoes.peso;
  // By weight the total is the price times the chosen weight and may be absent on overflow;
  // otherwise it is the unit price.
  e.total = e.porPeso ? TotalDoPeso(e.preco, e.peso) : std::optional<Dinheiro>(e.preco);
  // Each field is shown only when the model's reader has that property, so a model without it
  // shows nothing for it.
  if (propriedades.count("Validade")) e.validade = textoValidade(lido, modelo);
  if (propriedades.count("Setor.Descricao")) e.setor = lido.Setor().Descricao;
  // A lot of "0" is treated as no lot.
  if (propriedades.count("Lote") && lido.Lote != QLatin1String("0")) e.lote = lido.Lote;
  e.textos = blocosDeTexto(lido);
  e.nutricao = MontarTabelaNutricional(lido.Nutricional(), modelo);

  // The barcode: the total in cents, or the weight in grams (the count of units for an item sold by the
  // unit).
  const LeiauteCodigoBarras& leiaute = *opcoes.codigoBarras;
  int64_t valor = -1;
  if (leiaute.peso)
    valor = e.porPeso ? e.peso.escaladoMeioAfastado(3) : 1;
  else if (e.total)
    valor = e.total->escaladoMeioAfastado(2);
  e.codigoBarras = MontarCodigoBarras(leiaute, e.codigo, valor);
  return e;
}

void notasDoCodigoBarras(ConteudoEtiqueta& e) {
  const LeiauteCodigoBarras& l = *e.codigoBarras.leiaute;
  if (e.codigoBarras.codigoCortado)
    e.alteracoes.push_back(
        {QStringLiteral("CodigoBarras"),
         QStringLiteral("Código de barras: o código %1 não cabe em %2 dígitos; vão os últimos")
             .arg(e.codigo)
             .arg(l.digitosCodigo)});
  if (e.codigoBarras.valorCortado)
    e.alteracoes.push_back(
        {QStringLiteral("CodigoBarras"),
         QStringLiteral("Código de barras: %1 não cabe em %2 dígitos; vão os últimos")
             .arg(l.peso    ? QStringLiteral("o peso de %1 kg").arg(TextoBrasileiro(e.peso, 3))
                  : e.total ? QStringLiteral("o total de %1").arg(TextoReais(*e.total))
                            : QStringLiteral("o total"))
             .arg(l.digitosValor)});
}

}  // namespace

bool ConteudoEtiqueta::alterada(QStringView parte) const {
  // Linear search; a part may have several notes, and one is enough.
  for (const AlteracaoEtiqueta& a : alteracoes)
    if (a.parte == parte) return true;
  return false;
}

std::optional<Dinheiro> TotalDoPeso(Dinheiro preco, Dinheiro peso) {
  // Cents times grams is in thousandths of a cent: rounded to the cent, halves away from zero.
  int64_t produto = 0;
  // 39,90 per kg gives 3990 cents, and 0,755 kg gives 755 grams; their product 3012450 is in
  // thousandths of a cent.
  if (__builtin_mul_overflow(preco.escaladoTruncado(2), peso.escaladoMeioAfastado(3), &produto))
    return std::nullopt;
  // Rounds halves away from zero: (3012450 + 500) / 1000 = 3012 cents, that is 30,12.
  const int64_t centavos = (produto + (produto < 0 ? -500 : 500)) / 1000;
  int64_t dezMilesimos = 0;
  // Cents times 100 are the ten-thousandths that deDezMilesimos takes; an overflow gives no total.
  if (__builtin_mul_overflow(centavos, int64_t(100), &dezMilesimos)) return std::nullopt;
  return Dinheiro::deDezMilesimos(dezMilesimos);
}

QString AvisoDesenho() {
  return QStringLiteral(
      "Desenho ilustrativo: o leiaute real depende do modelo de etiqueta configurado na balança.");
}

std::vector<ConteudoEtiqueta> MontarEtiquetas(TVektoCargaBal& carga, const OpcoesEtiqueta& opcoes, int item) {
  const int quantidade = carga.Produtos().Count();
  if (quantidade == 0)
    throw EVektoCargaBal(QStringLiteral("Não foram informados os produtos para a geração!"));
  // Item 0 means every item; 1 to the item count picks a single one.
  if (item < 0 || item > quantidade)
    throw ErroCargaBal(QStringLiteral("A carga não tem o item %1: tem %2.").arg(item).arg(quantidade));
  // The whole load through the model's writer, and back through its reader: a side record shared by
  // several items reaches each of them as the scale joins it.
  TVektoCargaBal::Simulacao simulacao = carga.Simular(true);
  std::unique_ptr<TVektoCargaBalItens> lidos;
  QString semLeitura;
  try {
    leitura::CargaLida lida = leitura::LerCarga(
        carga.Modelo, leitura::BytesDosRegistros(simulacao.registros, carga.ArquivosDescartados));
    // A read-back with a different item count cannot be matched to the items by position, so it is
    // not used.
    if (lida.itens->Count() == quantidade)
      lidos = std::move(lida.itens);
    else
      semLeitura = QStringLiteral("a carga lida de volta tem %1 itens, não %2")
                       .arg(lida.itens->Count())
                       .arg(quantidade);
  } catch (const ErroCargaBal& erro) {
    // A reader failure is kept as the reason shown on every label.
    semLeitura = erro.mensagem();
  }
  // The raw records are no longer used past this point.
  simulacao.registros.clear();
  std::multimap<int, const NotaTruncamento*> notas;
  // The multimap points into simulacao.notas, which must stay alive and unchanged until the labels
  // are built.
  for (const NotaTruncamento& nota : simulacao.notas) notas.emplace(nota.item, &nota);

  std::vector<ConteudoEtiqueta> etiquetas;
  const int primeiro = item > 0 ? item : 1;
  const int ultimo = item > 0 ? item : quantidade;
  // One slot for a single item, or one for each item when all are built.
  etiquetas.reserve(static_cast<size_t>(ultimo) - static_cast<size_t>(primeiro) + 1);
  for (int i = primeiro; i <= ultimo; ++i) {
    const TVektoCargaBalItem& lido = lidos ? lidos->Items(i - 1) : carga.Produtos().Items(i - 1);
    ConteudoEtiqueta e = montar(lido, i, carga.Modelo, opcoes);
    if (!lidos)
      e.alteracoes.push_back({QStringLiteral("Carga"),
                              QStringLiteral("A carga gravada não pôde ser lida de volta (%1); a etiqueta "
                                             "mostra os valores do item.")
                                  .arg(semLeitura)});
    const auto [de, ate] = notas.equal_range(i);
    for (auto n = de; n != ate; ++n) {
      // A field the layout does not keep in the file the scale takes (a side file left out) is not on it.
      if (carga.ArquivosDescartados.contains(n->second->arquivo, Qt::CaseInsensitive)) continue;
      e.alteracoes.push_back(descreverNota(*n->second));
    }
    notasDoCodigoBarras(e);
    etiquetas.push_back(std::move(e));
  }
  return etiquetas;
}

}  // namespace cargabal::etiqueta
