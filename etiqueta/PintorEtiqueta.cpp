/*
 * Draws the picture of one label from a ConteudoEtiqueta with QPainter, in label units 400 wide.
 * Desenho walks the sections from top to bottom with a vertical cursor, m_y. The same pass runs
 * twice: with no painter it only measures the height (AlturaEtiqueta), and with one it paints
 * (PintarEtiqueta), so the measured and painted heights agree. Each section records the rectangle
 * it took under its part name. After the frame is drawn, the parts the layout changed get a red
 * dashed outline, and the list of changes and the design line follow below the frame.
 */
#include "etiqueta/PintorEtiqueta.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <map>

#include "cargabal/modelo/TextoBrasileiro.h"

namespace cargabal::etiqueta {
namespace {

constexpr double kMargem = 12;
// The width between the margins for text: 400 − 2 × 12 = 376 units.
constexpr double kLarguraUtil = kLarguraEtiqueta - 2 * kMargem;
const QColor kVermelho(200, 0, 0);
const QColor kCinza(90, 90, 90);

QFont fonte(int tamanho, bool negrito = false, bool italico = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // The pixel size ties the font to the painter's units, so text scales with the device like the
  // rest of the drawing.
  f.setPixelSize(tamanho);
  f.setBold(negrito);
  f.setItalic(italico);
  return f;
}

// The width of a text in a font. Measuring shapes the text (HarfBuzz), the larger part of drawing a label;
// the titles, captions and nutrient names repeat on every label, and each label is measured before it is
// painted: the widths are kept, up to a bound, for the thread.
double larguraTexto(const QFont& f, const QString& texto) {
  // Each thread keeps its own table, so no locking is needed. The key joins size, bold and italic
  // to the text because the same text measures differently in each font. Past 20000 entries the
  // table is emptied whole rather than trimmed.
  thread_local QHash<QString, double> larguras;
  const QString chave = QStringLiteral("%1|%2|%3|").arg(f.pixelSize()).arg(f.bold()).arg(f.italic()) + texto;
  const auto achada = larguras.constFind(chave);
  if (achada != larguras.constEnd()) return *achada;
  if (larguras.size() > 20000) larguras.clear();
  const double largura = QFontMetricsF(f).horizontalAdvance(texto);
  larguras.insert(chave, largura);
  return largura;
}

// The words of `texto` in lines no wider than `largura`; a word wider than a line is broken where it must.
// A line's width is the sum of its words' and blanks' widths (kept by larguraTexto: words repeat); the
// lines of a text are kept too, for the texts every label repeats (the design line, the barcode caption).
QStringList quebrar(const QString& texto, const QFont& f, double largura) {
  // Most texts fit their line: one measure.
  if (larguraTexto(f, texto) <= largura) return {texto};
  // The key also holds the width, because the same text breaks differently in a narrower column
  // (the nutrition header uses kLarguraUtil − 8). This table is emptied whole past 5000 entries.
  thread_local QHash<QString, QStringList> quebrados;
  const QString chave =
      QStringLiteral("%1|%2|%3|%4|").arg(f.pixelSize()).arg(f.bold()).arg(f.italic()).arg(largura) + texto;
  const auto achado = quebrados.constFind(chave);
  if (achado != quebrados.constEnd()) return *achado;
  const double branco = larguraTexto(f, QStringLiteral(" "));
  QStringList linhas;
  QString atual;
  double larguraAtual = 0;
  // Greedy fill. For example, with width 100, a blank of 5 and words of 40, 50 and 30: "AB" opens
  // a line at 40, and "CD" joins it at 40 + 5 + 50 = 95. "EF" would reach 130, so "AB CD" is
  // closed and "EF" starts the next line.
  for (const QString& palavra : texto.split(u' ')) {
    const double larguraPalavra = larguraTexto(f, palavra);
    if (!atual.isEmpty() && larguraAtual + branco + larguraPalavra <= largura) {
      atual += u' ' + palavra;
      larguraAtual += branco + larguraPalavra;
      continue;
    }
    if (!atual.isEmpty()) linhas << atual;
    atual = palavra;
    larguraAtual = larguraPalavra;
    // A word still wider than the line loses its longest prefix that fits, shrinking one character
    // at a time. At least one character is taken each round, so the loop always ends, even for a
    // single character wider than the line.
    while (atual.size() > 1 && larguraAtual > largura) {
      qsizetype cabe = atual.size() - 1;
      while (cabe > 1 && larguraTexto(f, atual.left(cabe)) > largura) --cabe;
      linhas << atual.left(cabe);
      atual = atual.mid(cabe);
      larguraAtual = larguraTexto(f, atual);
    }
  }
  // Pushes the last open line and guarantees that at least one line is returned.
  if (!atual.isEmpty() || linhas.isEmpty()) linhas << atual;
  if (quebrados.size() > 5000) quebrados.clear();
  quebrados.insert(chave, linhas);
  return linhas;
}

// One pass over the picture: measures it, and paints it when it has a painter.
class Desenho {
 public:
  // Holds a reference to the content, so a Desenho must not outlive the call that creates it, as
  // in AlturaEtiqueta and PintarEtiqueta.
  Desenho(QPainter* pintor, const ConteudoEtiqueta& e) : m_p(pintor), m_e(e) {}

  // The order is the top-to-bottom order of the label: each section starts where the previous one
  // left m_y, and cabecalho resets it to the margin.
  double executar() {
    cabecalho();
    descricao();
    precos();
    validade();
    textos();
    nutricao();
    codigoBarras();
    // The frame can only be drawn once every section has moved the cursor, since its height is
    // where the content ends. contornar comes after the frame so the red outlines lie over
    // everything.
    const double fimEtiqueta = m_y + kMargem / 2;
    if (m_p) {
      m_p->setPen(QPen(Qt::black, 1.5));
      m_p->setBrush(Qt::NoBrush);
      m_p->drawRoundedRect(QRectF(1, 1, kLarguraEtiqueta - 2, fimEtiqueta - 1), 6, 6);
      contornar();
    }
    // The changes and the design line sit outside the frame, 8 units below it.
    m_y = fimEtiqueta + 8;
    alteracoes();
    linhas(quebrar(AvisoDesenho(), fonte(10, false, true), kLarguraEtiqueta - 4), fonte(10, false, true),
           kCinza, 2);
    // The cursor after the last line plus a bottom gap is the picture's height, which
    // AlturaEtiqueta returns.
    return m_y + 6;
  }

 private:
  // Lines of one font from the cursor down; the rectangle they take.
  QRectF linhas(const QStringList& textos, const QFont& f, const QColor& cor, double x = kMargem) {
    const QFontMetricsF medidas(f);
    const double topo = m_y;
    double largura = 0;
    for (const QString& texto : textos) {
      if (m_p) {
        m_p->setFont(f);
        m_p->setPen(cor);
        // The baseline is placed at the cursor plus the ascent, so m_y is always the top of the
        // next line.
        m_p->drawText(QPointF(x, m_y + medidas.ascent()), texto);
      }
      // Only a painted picture outlines its parts: measuring the height needs no widths.
      if (m_p) largura = std::max(largura, larguraTexto(f, texto));
      m_y += medidas.lineSpacing();
    }
    return QRectF(x, topo, largura, m_y - topo);
  }

  // The first area of a part is stored as is; later areas of the same part are united with it.
  // This lets several blocks sharing one part name get a single outline.
  void marcar(const QString& parte, const QRectF& area) {
    QRectF& r = m_areas[parte];
    r = r.isNull() ? area : r.united(area);
  }

  void cabecalho() {
    m_y = kMargem;
    const QFont f = fonte(10);
    // The header line is marked as "Codigo". The sector line follows only when there is one.
    const QRectF area = linhas({QStringLiteral("%1 · item %2 · código %3")
                                    .arg(TextoModelo(m_e.modelo))
                                    .arg(m_e.item)
                                    .arg(m_e.codigo)},
                               f, kCinza);
    marcar(QStringLiteral("Codigo"), area);
    if (!m_e.setor.isEmpty())
      marcar(QStringLiteral("Setor"),
             linhas(quebrar(QStringLiteral("Setor: ") + m_e.setor, fonte(11, true), kLarguraUtil),
                    fonte(11, true), Qt::black));
    m_y += 4;
  }

  void descricao() {
    const QFont f = fonte(20, true);
    QStringList todas;
    // Each line the scale prints is wrapped on its own, so a scale line break is never merged with
    // the next line. All the pieces form the single "Descricao" area.
    for (const QString& linha : m_e.descricao) todas << quebrar(linha, f, kLarguraUtil);
    marcar(QStringLiteral("Descricao"), linhas(todas, f, Qt::black));
    m_y += 6;
  }

  // Three boxes: the price per kilogram (or per unit), the weight, the total.
  void precos() {
    // Three equal columns of 376 / 3 ≈ 125.3 units. Each box is drawn 4 units narrower to leave a
    // gap.
    const double largura = kLarguraUtil / 3;
    const QFont rotulo = fonte(10), valor = fonte(16, true);
    const double topo = m_y;
    // Each box resets the cursor to the shared top, so the three boxes sit side by side instead of
    // stacking.
    const auto caixa = [&](int coluna, const QString& titulo, const QString& texto) {
      const double x = kMargem + coluna * largura;
      m_y = topo + 4;
      linhas({titulo}, rotulo, kCinza, x + 4);
      linhas({texto}, valor, Qt::black, x + 4);
      const QRectF area(x, topo, largura - 4, m_y - topo + 4);
      if (m_p) {
        m_p->setPen(QPen(Qt::black, 0.8));
        m_p->setBrush(Qt::NoBrush);
        m_p->drawRect(area);
      }
      return area;
    };
    // Only the price box is outlined when changed. The weight and total boxes have no part name.
    marcar(QStringLiteral("ValorVenda"),
           caixa(0, m_e.porPeso ? QStringLiteral("R$/kg") : QStringLiteral("R$/un"),
                 TextoBrasileiro(m_e.preco, 2)));
    caixa(1, m_e.porPeso ? QStringLiteral("Peso (kg)") : QStringLiteral("Quantidade"),
          m_e.porPeso ? TextoBrasileiro(m_e.peso, 3) : QStringLiteral("1 un"));
    const QRectF total = caixa(2, QStringLiteral("Total (R$)"),
                               m_e.total ? TextoBrasileiro(*m_e.total, 2) : QStringLiteral("não cabe"));
    // The total box is one title line and one value line in the same fonts as the others, so its
    // bottom is the row's bottom.
    m_y = total.bottom() + 8;
  }

  void validade() {
    const QFont f = fonte(12);
    // An empty validity or batch means the field is not carried, so nothing is drawn or marked.
    if (!m_e.validade.isEmpty())
      marcar(QStringLiteral("Validade"), linhas(quebrar(m_e.validade, f, kLarguraUtil), f, Qt::black));
    if (!m_e.lote.isEmpty())
      marcar(QStringLiteral("Lote"), linhas({QStringLiteral("Lote: ") + m_e.lote}, f, Qt::black));
  }

  void textos() {
    const QFont titulo = fonte(10, true), corpo = fonte(11);
    // Each block gets a 4-unit gap, then its grey title and its wrapped lines. The title and lines
    // are marked together under the block's part.
    for (const BlocoTexto& bloco : m_e.textos) {
      m_y += 4;
      QRectF area = linhas({bloco.titulo}, titulo, kCinza);
      QStringList quebradas;
      for (const QString& linha : bloco.linhas) quebradas << quebrar(linha, corpo, kLarguraUtil);
      area = area.united(linhas(quebradas, corpo, Qt::black));
      marcar(bloco.parte, area);
    }
  }

  // The front "ALTO EM" magnifier of the RDC 429 labels: a black box with a magnifying glass.
  QRectF lupa(const QStringList& altoEm) {
    const QFont titulo = fonte(13, true), nutriente = fonte(12, true);
    const double topo = m_y;
    // The height is 8 above, the title line, one line per nutrient and 6 below.
    const double altura =
        8 + QFontMetricsF(titulo).lineSpacing() + altoEm.size() * QFontMetricsF(nutriente).lineSpacing() + 6;
    double largura = QFontMetricsF(titulo).horizontalAdvance(QStringLiteral("ALTO EM"));
    for (const QString& nome : altoEm)
      largura = std::max(largura, QFontMetricsF(nutriente).horizontalAdvance(nome));
    // 46 units on the left hold the magnifying glass, and 12 are padding. The box never grows past
    // the width between the margins.
    const QRectF caixa(kMargem, topo, std::min(kLarguraUtil, 46 + largura + 12), altura);
    if (m_p) {
      m_p->setPen(Qt::NoPen);
      m_p->setBrush(Qt::black);
      m_p->drawRect(caixa);
      // The magnifying glass: a ring and its handle.
      m_p->setPen(QPen(Qt::white, 3));
      m_p->setBrush(Qt::NoBrush);
      m_p->drawEllipse(QPointF(kMargem + 22, topo + 20), 10, 10);
      m_p->drawLine(QPointF(kMargem + 29, topo + 27), QPointF(kMargem + 38, topo + 36));
    }
    // The text is placed to the right of the glass, 6 below the box top. Afterwards the cursor
    // jumps to 6 below the box.
    m_y = topo + 6;
    linhas({QStringLiteral("ALTO EM")}, titulo, Qt::white, kMargem + 46);
    linhas(altoEm, nutriente, Qt::white, kMargem + 46);
    m_y = caixa.bottom() + 6;
    return caixa;
  }

  void nutricao() {
    if (!m_e.nutricao) return;
    const TabelaNutricional& t = *m_e.nutricao;
    m_y += 6;
    QRectF area;
    // The magnifier goes above the table. When there is none, area stays null and the outline
    // covers the table alone.
    if (!t.altoEm.isEmpty()) area = lupa(t.altoEm);
    const double topo = m_y;
    const QFont titulo = fonte(12, true), corpo = fonte(11);
    const QFontMetricsF medidas(corpo);
    m_y += 3;
    linhas({QStringLiteral("INFORMAÇÃO NUTRICIONAL")}, titulo, Qt::black, kMargem + 4);
    QStringList cabeca{t.porcao};
    if (!t.porcoesPorEmbalagem.isEmpty()) cabeca.prepend(t.porcoesPorEmbalagem);
    for (const QString& linha : cabeca)
      linhas(quebrar(linha, corpo, kLarguraUtil - 8), corpo, Qt::black, kMargem + 4);
    linhas({QStringLiteral("Quantidade por porção")}, fonte(10, true), kCinza, kMargem + 4);
    for (const LinhaNutricional& l : t.linhas) {
      if (m_p) {
        m_p->setPen(QPen(Qt::black, 0.5));
        m_p->drawLine(QPointF(kMargem, m_y), QPointF(kMargem + kLarguraUtil, m_y));
        m_p->setFont(corpo);
        m_p->drawText(QPointF(kMargem + 4, m_y + medidas.ascent()), l.nutriente);
        // Quantities are right-aligned 4 units inside the frame; nutrient names are left-aligned.
        m_p->drawText(QPointF(kMargem + kLarguraUtil - 4 - medidas.horizontalAdvance(l.quantidade),
                              m_y + medidas.ascent()),
                      l.quantidade);
      }
      m_y += medidas.lineSpacing();
    }
    const QRectF tabela(kMargem, topo, kLarguraUtil, m_y - topo + 3);
    if (m_p) {
      m_p->setPen(QPen(Qt::black, 1.2));
      m_p->setBrush(Qt::NoBrush);
      m_p->drawRect(tabela);
    }
    m_y = tabela.bottom() + 6;
    marcar(QStringLiteral("Nutricional"), area.isNull() ? tabela : area.united(tabela));
  }

  void codigoBarras() {
    m_y += 6;
    // The bars are centred: 60 units in from each margin, 376 − 120 = 256 wide and 80 tall. The
    // caption goes beneath them.
    const QRectF area(kMargem + 60, m_y, kLarguraUtil - 120, 80);
    if (m_p) DesenharCodigoBarras(*m_p, area, m_e.codigoBarras.digitos);
    m_y = area.bottom() + 2;
    const QRectF legenda =
        linhas(quebrar(QStringLiteral("Código de barras ") + DescreverLeiaute(*m_e.codigoBarras.leiaute),
                       fonte(9), kLarguraUtil),
               fonte(9), kCinza);
    marcar(QStringLiteral("CodigoBarras"), area.united(legenda));
  }

  void contornar() {
    m_p->setBrush(Qt::NoBrush);
    m_p->setPen(QPen(kVermelho, 2, Qt::DashLine));
    // Iterates in part-name order (std::map). Only the parts ConteudoEtiqueta::alterada reports
    // are outlined, widened by 3 sideways and 2 up and down.
    for (const auto& [parte, area] : m_areas)
      if (m_e.alterada(parte)) m_p->drawRect(area.adjusted(-3, -2, 3, 2));
  }

  void alteracoes() {
    if (m_e.alteracoes.empty()) return;
    const QFont titulo = fonte(11, true), corpo = fonte(10);
    linhas({QStringLiteral("Alterado pelo leiaute (contornado em vermelho):")}, titulo, kVermelho, 2);
    for (const AlteracaoEtiqueta& a : m_e.alteracoes)
      linhas(quebrar(a.texto, corpo, kLarguraEtiqueta - 14), corpo, kVermelho, 10);
    m_y += 4;
  }

  QPainter* m_p;
  const ConteudoEtiqueta& m_e;
  double m_y = 0;
  std::map<QString, QRectF> m_areas;
};

}  // namespace

double AlturaEtiqueta(const ConteudoEtiqueta& etiqueta) {
  // A measuring pass: with no painter nothing is drawn, but every step moves the cursor as
  // painting would.
  return Desenho(nullptr, etiqueta).executar();
}

void PintarEtiqueta(QPainter& pintor, const ConteudoEtiqueta& etiqueta) {
  // save and restore keep the pen, brush, font and antialiasing set here from leaking into the
  // caller's painter.
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  Desenho(&pintor, etiqueta).executar();
  pintor.restore();
}

}  // namespace cargabal::etiqueta
