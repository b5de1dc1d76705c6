/*
 * Renders assembled labels as images and files; each output paints through PintarEtiqueta on a
 * QPainter scaled from label units to its device. PNG comes from ImagemEtiqueta, PDF gives each
 * label its own page sized to it at 300 dpi, and SVG writes the first label with a view box in
 * label units. GravarEtiquetas picks the format by extension and writes through QSaveFile,
 * committing only when the writing ends without a device error.
 */
#include "etiqueta/ArquivoEtiqueta.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "cargabal/modelo/EVektoCargaBal.h"
#include "etiqueta/PintorEtiqueta.h"

namespace cargabal::etiqueta {
namespace {

// On paper a label unit is a quarter of a millimetre: the label is 100 mm wide.
constexpr double kMilimetrosPorUnidade = 0.25;
constexpr int kResolucaoPdf = 300;

QPageSize tamanhoPagina(const ConteudoEtiqueta& etiqueta) {
  // The height is rounded up to a whole unit before the conversion: 151.3 units become 152, that
  // is 38 mm.
  return QPageSize(QSizeF(kLarguraEtiqueta * kMilimetrosPorUnidade,
                          std::ceil(AlturaEtiqueta(etiqueta)) * kMilimetrosPorUnidade),
                   QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

void escreverPdf(const std::vector<ConteudoEtiqueta>& etiquetas, QIODevice& destino) {
  QPdfWriter pdf(&destino);
  pdf.setResolution(kResolucaoPdf);
  pdf.setCreator(QStringLiteral("cargabal etiqueta"));
  pdf.setTitle(QStringLiteral("Etiquetas"));
  pdf.setPageMargins(QMarginsF());
  // The first page's size must be set before the QPainter begins on the writer, because beginning
  // opens the first page.
  pdf.setPageSize(tamanhoPagina(etiquetas.front()));
  QPainter pintor(&pdf);
  for (size_t i = 0; i < etiquetas.size(); ++i) {
    if (i > 0) {
      // Set before newPage so that the new page takes this label's height.
      pdf.setPageSize(tamanhoPagina(etiquetas[i]));
      pdf.newPage();
    }
    // Without the reset each page's scale would multiply onto the previous one.
    pintor.resetTransform();
    // pdf.width() is the page width in device pixels at 300 dpi, so one label unit maps to escala
    // pixels.
    const double escala = pdf.width() / kLarguraEtiqueta;
    pintor.scale(escala, escala);
    PintarEtiqueta(pintor, etiquetas[i]);
  }
  pintor.end();
}

void escreverSvg(const ConteudoEtiqueta& etiqueta, QIODevice& destino) {
  const double altura = std::ceil(AlturaEtiqueta(etiqueta));
  QSvgGenerator svg;
  svg.setOutputDevice(&destino);
  // The size is in whole label units and the view box matches it, so painting coordinates land one
  // to one.
  svg.setSize(QSize(static_cast<int>(kLarguraEtiqueta), static_cast<int>(altura)));
  svg.setViewBox(QRectF(0, 0, kLarguraEtiqueta, altura));
  svg.setTitle(QStringLiteral("Etiqueta"));
  QPainter pintor(&svg);
  pintor.fillRect(QRectF(0, 0, kLarguraEtiqueta, altura), Qt::white);
  PintarEtiqueta(pintor, etiqueta);
  pintor.end();
}

}  // namespace

std::optional<FormatoImagem> FormatoDoArquivo(const QString& caminho) {
  const QString sufixo = QFileInfo(caminho).suffix().toLower();
  if (sufixo == QLatin1String("png")) return FormatoImagem::Png;
  if (sufixo == QLatin1String("pdf")) return FormatoImagem::Pdf;
  if (sufixo == QLatin1String("svg")) return FormatoImagem::Svg;
  return std::nullopt;
}

QImage ImagemEtiqueta(const ConteudoEtiqueta& etiqueta, double escala) {
  const double altura = std::ceil(AlturaEtiqueta(etiqueta));
  // Width is rounded up after scaling while height is rounded up before it; the default scale 2
  // gives two pixels per label unit.
  QImage imagem(
      QSize(static_cast<int>(std::ceil(kLarguraEtiqueta * escala)), static_cast<int>(altura * escala)),
      QImage::Format_RGB32);
  // Fills the image white first, since PintarEtiqueta draws onto whatever is there.
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  pintor.scale(escala, escala);
  PintarEtiqueta(pintor, etiqueta);
  pintor.end();
  return imagem;
}

void GravarEtiquetas(const std::vector<ConteudoEtiqueta>& etiquetas, const QString& caminho) {
  const std::optional<FormatoImagem> formato = FormatoDoArquivo(caminho);
  if (!formato)
    throw ErroCargaBal(QStringLiteral("O arquivo \"%1\" não termina em .png, .pdf ou .svg.")
                           .arg(QDir::toNativeSeparators(caminho)));
  if (etiquetas.empty()) throw ErroCargaBal(QStringLiteral("Não há etiqueta para gravar."));
  QSaveFile arquivo(caminho);
  const auto falha = [&](const QString& motivo) {
    return ErroCargaBal(
        QStringLiteral("Não foi possível gravar \"%1\": %2").arg(QDir::toNativeSeparators(caminho), motivo));
  };
  if (!arquivo.open(QIODevice::WriteOnly)) throw falha(arquivo.errorString());
  switch (*formato) {
    case FormatoImagem::Png:
      // PNG and SVG take only the first label, whatever the vector holds.
      if (!ImagemEtiqueta(etiquetas.front()).save(&arquivo, "PNG")) {
        arquivo.cancelWriting();
        // A failed encode may leave the file without an error text, so a generic reason stands in.
        throw falha(arquivo.errorString().isEmpty() ? QStringLiteral("a imagem não pôde ser gravada")
                                                    : arquivo.errorString());
      }
      break;
    case FormatoImagem::Pdf:
      escreverPdf(etiquetas, arquivo);
      break;
    case FormatoImagem::Svg:
      escreverSvg(etiquetas.front(), arquivo);
      break;
  }
  // The PDF and SVG writers report no failure themselves, so the device's error state is checked;
  // cancelWriting keeps the later commit from replacing the target.
  if (arquivo.error() != QFileDevice::NoError) {
    const QString motivo = arquivo.errorString();
    arquivo.cancelWriting();
    throw falha(motivo);
  }
  // Commit is what replaces the target; before it the old file, if any, is untouched.
  if (!arquivo.commit()) throw falha(arquivo.errorString());
}

}  // namespace cargabal::etiqueta
