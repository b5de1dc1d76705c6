#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <vector>

#include "data/Produto.h"

// The product grid's rows: the products last fetched for the filter mode, each with its tick, in
// memory only. Four columns ("Add.", "Código", "Produto", "Preço"); a fifth, "Alteração", when the
// rows come with what changed in each product. The tick is a check box in the first column.
class ModeloGradeProdutos : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Coluna { ColMarca, ColCodigo, ColProduto, ColPreco, QuantidadeColunas };
  static constexpr int ColAlteracao = QuantidadeColunas;

  using QAbstractTableModel::QAbstractTableModel;

  // New rows, none ticked.
  void definirProdutos(std::vector<Produto> produtos);
  // The same with what changed in each product (one text per row, empty for a product that did not
  // change), shown in the "Alteração" column.
  void definirAlterados(std::vector<Produto> produtos, std::vector<QString> alteracoes);
  // No rows, and no search made: "Gerar" has nothing to walk until the next one.
  void fechar();
  bool aberta() const { return m_aberta; }
  bool comAlteracoes() const { return m_comAlteracoes; }

  const std::vector<Produto>& produtos() const { return m_produtos; }
  const std::vector<char>& marcas() const { return m_marcas; }
  bool marcado(int linha) const { return m_marcas[static_cast<size_t>(linha)] != 0; }
  const QString& alteracao(int linha) const { return m_alteracoes[static_cast<size_t>(linha)]; }
  // Ticks every row at once (one per row): one repaint, whatever the number of rows.
  void definirMarcas(std::vector<char> marcas);

  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

 private:
  void definir(std::vector<Produto> produtos, std::vector<QString> alteracoes, bool comAlteracoes);

  std::vector<Produto> m_produtos;
  std::vector<char> m_marcas;
  std::vector<QString> m_alteracoes;  // one per row, with the "Alteração" column
  bool m_comAlteracoes = false;
  bool m_aberta = false;
};

// What the grid shows of the rows: those whose name matches the description search (CasaDescricao),
// or, with the "Alteração" column, the products that changed.
class FiltroGradeProdutos : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit FiltroGradeProdutos(ModeloGradeProdutos* modelo, QObject* parent = nullptr);

  // The description search; empty shows every row.
  void definirDescricao(const QString& texto);
  const QString& descricao() const { return m_descricao; }
  // The source row of a row shown.
  int linhaDoModelo(int linha) const { return mapToSource(index(linha, 0)).row(); }

 protected:
  bool filterAcceptsRow(int linha, const QModelIndex& pai) const override;

 private:
  ModeloGradeProdutos* m_modelo;
  QString m_descricao;
};
