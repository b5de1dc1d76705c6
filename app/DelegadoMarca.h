#pragma once

#include <QStyledItemDelegate>

// The "Add." column's editor: a check box centred in its cell that a click anywhere in the cell,
// or the space bar on the current cell, turns on or off at once.
class DelegadoMarca : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
  bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcao,
                   const QModelIndex& indice) override;
};
