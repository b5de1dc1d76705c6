#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "data/TClientDataSet.h"

// The product grid's view of one client dataset (the grid's data source): the visible rows of the
// dataset through its filter, in four columns. A closed dataset, or none, shows no rows. The mark
// column is a check box: ticking stores "T", clearing "F", posted to the row at once.
class ModeloGradeProdutos : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Coluna { ColMarca, ColCodigo, ColProduto, ColPreco, QuantidadeColunas };

  explicit ModeloGradeProdutos(QObject* parent = nullptr);

  // Switches the data source; nullptr binds the grid to nothing.
  void definirConjunto(TClientDataSet* cds);
  TClientDataSet* conjunto() const { return m_cds; }

  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

 signals:
  // A mark could not be stored (the dataset refused it); the text tells why.
  void falha(const QString& texto);

 private:
  void recarregar();
  void linhaAlterada(int linha);

  QPointer<TClientDataSet> m_cds;
};
