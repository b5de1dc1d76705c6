#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "etiqueta/ConteudoEtiqueta.h"

namespace cargabal::etiqueta {

enum class FormatoImagem { Png, Pdf, Svg };

// The format named by the file's extension (.png, .pdf, .svg, any letter case); none for another.
std::optional<FormatoImagem> FormatoDoArquivo(const QString& caminho);

// The picture of one label, `escala` pixels per label unit, on white.
QImage ImagemEtiqueta(const ConteudoEtiqueta& etiqueta, double escala = 2);

// Writes the labels into `caminho` in the format of its extension: a PDF page per label, a PNG or an
// SVG of the first. The file is finished under a temporary name beside it and then renamed over it: a
// failure leaves the old file, if any, as it was. Throws ErroCargaBal naming the file and the reason.
void GravarEtiquetas(const std::vector<ConteudoEtiqueta>& etiquetas, const QString& caminho);

}  // namespace cargabal::etiqueta
