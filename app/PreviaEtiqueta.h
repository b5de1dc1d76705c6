#pragma once

#include <QDialog>
#include <QImage>

#include "etiqueta/ConteudoEtiqueta.h"

class QLabel;

namespace cargabal {
class TVektoCargaBal;
}

// "Prévia da etiqueta": the picture of one item's label as the scale receives it in the format the next
// "Gerar" writes (etiqueta/), with the fields that format cuts outlined and named under it.
class PreviaEtiqueta : public QDialog {
  Q_OBJECT
 public:
  // `carga` holds the item (the first is shown), the model and the files the window's load leaves out.
  // Throws ErroCargaBal when the item is refused.
  explicit PreviaEtiqueta(cargabal::TVektoCargaBal& carga, QWidget* parent = nullptr);

  const cargabal::etiqueta::ConteudoEtiqueta& Conteudo() const { return m_conteudo; }
  const QImage& Imagem() const { return m_imagem; }

 private:
  cargabal::etiqueta::ConteudoEtiqueta m_conteudo;
  QImage m_imagem;
};
