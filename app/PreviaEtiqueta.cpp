/*
 * Builds the label preview dialog. The initializer list makes the label content for the load's
 * first item and renders it at 1.5 scale before any widget exists, so a refused item throws before
 * the dialog is shown. The caption, the scrolled picture and a Close button are then stacked
 * vertically.
 */
#include "app/PreviaEtiqueta.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "cargabal/carga/TVektoCargaBal.h"
#include "etiqueta/ArquivoEtiqueta.h"

PreviaEtiqueta::PreviaEtiqueta(cargabal::TVektoCargaBal& carga, QWidget* parent)
    : QDialog(parent),
      m_conteudo(cargabal::etiqueta::MontarEtiquetas(carga, {}, 1).front()),
      m_imagem(cargabal::etiqueta::ImagemEtiqueta(m_conteudo, 1.5)) {
  setObjectName(QStringLiteral("PreviaEtiqueta"));
  setWindowTitle(QStringLiteral("Prévia da etiqueta - %1").arg(carga.ModeloStr()));
  auto* legenda =
      new QLabel(QStringLiteral("Como a balança recebe o produto %1 no formato %2, o do próximo \"Gerar\".")
                     .arg(m_conteudo.codigo)
                     .arg(carga.ModeloStr()),
                 this);
  legenda->setObjectName(QStringLiteral("lblLegendaEtiqueta"));
  legenda->setWordWrap(true);
  auto* imagem = new QLabel(this);
  imagem->setObjectName(QStringLiteral("lblImagemEtiqueta"));
  imagem->setPixmap(QPixmap::fromImage(m_imagem));
  auto* rolagem = new QScrollArea(this);
  rolagem->setWidget(imagem);
  rolagem->setAlignment(Qt::AlignHCenter);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
  botoes->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fechar"));
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(legenda);
  layout->addWidget(rolagem, 1);
  layout->addWidget(botoes);
  // The width adds 60 pixels to the image and the height adds 110, capped at 720: a 900-pixel-high
  // image gives a 720-pixel window that scrolls.
  resize(m_imagem.width() + 60, std::min(m_imagem.height() + 110, 720));
}
