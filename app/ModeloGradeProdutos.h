#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "data/TClientDataSet.h"

// The product grid's view of one client dataset (the grid's data source): the visible rows of the
// dataset through its filter, in four columns. A closed dataset, or none, shows no rows. The mark
// column is a check box: ticking stores "T", clearing "F", posted to the row at once.
class ModeloGradeProdutos : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Coluna { ColMarca, ColCodigo, ColProduto, ColPreco, QuantidadeColunas };
  // Shown only with a cut (the "  Alterados" mode): what changed in the row's product.
  static constexpr int ColAlteracao = QuantidadeColunas;

  explicit ModeloGradeProdutos(QObject* parent = nullptr);

  // Switches the data source; nullptr binds the grid to nothing.
  void definirConjunto(TClientDataSet* cds);
  TClientDataSet* conjunto() const { return m_cds; }
  // Shows only the dataset's visible rows `linhas`, in that order, with a fifth column holding
  // `alteracoes` (one text per row). Any later change of data source or reload of the dataset ends the
  // cut (a reload shows no rows until a new cut: the rows' positions are no longer those of the cut).
  void definirRecorte(TClientDataSet* cds, std::vector<int> linhas, QStringList alteracoes);
  bool temRecorte() const { return m_recorte; }
  // The dataset's visible row shown on the grid's row `linha`.
  int linhaNoConjunto(int linha) const { return linhaDoConjunto(linha); }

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

  int linhaDoConjunto(int linha) const { return m_recorte ? m_linhas[static_cast<size_t>(linha)] : linha; }

  QPointer<TClientDataSet> m_cds;
  bool m_recorte = false;
  std::vector<int> m_linhas;       // the dataset's rows shown, with a cut
  QStringList m_alteracoes;        // one per row shown
  QHash<int, int> m_linhaNaGrade;  // dataset row -> grid row, with a cut
};
