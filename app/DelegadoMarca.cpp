/*
 * Paints the cells of the check column and toggles them itself. paint draws the ordinary cell with
 * its own indicator removed, then draws one indicator centred in the cell at the size the style
 * gives. editorEvent turns a left click inside the cell, or Space or Select, into a single setData
 * on CheckStateRole that flips the state the model holds.
 */
#include "app/DelegadoMarca.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

QRect AreaMarca(const QStyleOptionViewItem& opcao) {
  // Without a widget in the option, the application's style sizes the box, so the size matches
  // what paint draws.
  const QStyle* estilo = opcao.widget ? opcao.widget->style() : QApplication::style();
  const int largura = estilo->pixelMetric(QStyle::PM_IndicatorWidth, &opcao, opcao.widget);
  const int altura = estilo->pixelMetric(QStyle::PM_IndicatorHeight, &opcao, opcao.widget);
  return QStyle::alignedRect(opcao.direction, Qt::AlignCenter, QSize(largura, altura), opcao.rect);
}

}  // namespace

void DelegadoMarca::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const {
  QStyleOptionViewItem celula = opcao;
  initStyleOption(&celula, indice);
  const QStyle* estilo = opcao.widget ? opcao.widget->style() : QApplication::style();
  // The cell's background and selection without its own check box, then the box in the middle.
  celula.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  estilo->drawControl(QStyle::CE_ItemViewItem, &celula, pintor, opcao.widget);

  QStyleOptionViewItem marca = celula;
  marca.rect = AreaMarca(opcao);
  // Focus is taken off the small box; only the on or off state set below decides how it looks.
  marca.state &= ~QStyle::State_HasFocus;
  marca.state |= indice.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On
                                                                                        : QStyle::State_Off;
  estilo->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &marca, pintor, opcao.widget);
}

bool DelegadoMarca::editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcao,
                                const QModelIndex& indice) {
  // Returning false leaves the event to the view, so only enabled, checkable cells react.
  if (!(indice.flags() & Qt::ItemIsUserCheckable) || !(indice.flags() & Qt::ItemIsEnabled)) return false;
  switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // Swallowed so that only the release toggles, once.
      const auto* mouse = static_cast<QMouseEvent*>(evento);
      // A click outside the cell's rectangle, or with another button, is not the box's.
      if (mouse->button() != Qt::LeftButton || !opcao.rect.contains(mouse->position().toPoint()))
        return false;
      // A plain press returns false, so the view still selects and focuses the cell. Only the
      // double click is consumed.
      return evento->type() == QEvent::MouseButtonDblClick;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(evento);
      if (mouse->button() != Qt::LeftButton || !opcao.rect.contains(mouse->position().toPoint()))
        return false;
      break;
    }
    case QEvent::KeyPress: {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla != Qt::Key_Space && tecla != Qt::Key_Select) return false;
      break;
    }
    default:
      return false;
  }
  // The new state is the opposite of what the model holds now, and the result of setData tells the
  // view whether the event was handled.
  const bool marcado = indice.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
  return modelo->setData(indice, marcado ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
