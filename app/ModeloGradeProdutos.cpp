/*
 * The table model of the product grid and the proxy that filters it. The model keeps the products
 * and one tick per product in m_marcas. In changed mode it also keeps one change text per product.
 * definirProdutos and definirAlterados replace everything in one model reset and clear every tick.
 * FiltroGradeProdutos shows only rows with a non-empty change text in changed mode, and otherwise
 * the rows whose name CasaDescricao matches to the search text.
 */
#include "app/ModeloGradeProdutos.h"

#include "app/Moeda.h"

void ModeloGradeProdutos::definirProdutos(std::vector<Produto> produtos) {
  definir(std::move(produtos), {}, false);
}

void ModeloGradeProdutos::definirAlterados(std::vector<Produto> produtos, std::vector<QString> alteracoes) {
  definir(std::move(produtos), std::move(alteracoes), true);
}

void ModeloGradeProdutos::definir(std::vector<Produto> produtos, std::vector<QString> alteracoes,
                                  bool comAlteracoes) {
  beginResetModel();
  m_produtos = std::move(produtos);
  // Every new list starts with no product ticked, one flag per product.
  m_marcas.assign(m_produtos.size(), 0);
  m_alteracoes = std::move(alteracoes);
  // In changed mode the texts are padded or cut to the product count, so data can index them by
  // row. Rows left without a text get an empty one, which the filter hides.
  if (comAlteracoes) m_alteracoes.resize(m_produtos.size());
  m_comAlteracoes = comAlteracoes;
  // This separates an open list, even an empty one, from the closed state that fechar sets.
  m_aberta = true;
  endResetModel();
}

void ModeloGradeProdutos::fechar() {
  beginResetModel();
  m_produtos.clear();
  m_marcas.clear();
  m_alteracoes.clear();
  m_comAlteracoes = false;
  m_aberta = false;
  endResetModel();
}

void ModeloGradeProdutos::definirMarcas(std::vector<char> marcas) {
  // The ticks are padded with zeros or cut to the product count first, so m_marcas always has one
  // entry per row.
  marcas.resize(m_produtos.size(), 0);
  // Nothing to repaint when no tick changes (a new search over rows already unticked).
  if (marcas == m_marcas) return;
  m_marcas = std::move(marcas);
  // One dataChanged covers the whole tick column instead of one signal per row. An empty grid
  // emits nothing, because index(-1, …) would be invalid.
  if (!m_produtos.empty())
    emit dataChanged(index(0, ColMarca), index(rowCount() - 1, ColMarca), {Qt::CheckStateRole});
}

int ModeloGradeProdutos::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(m_produtos.size());
}

int ModeloGradeProdutos::columnCount(const QModelIndex& pai) const {
  // The change column exists only in changed mode, as one column after the others.
  return pai.isValid() ? 0 : QuantidadeColunas + (comAlteracoes() ? 1 : 0);
}

QVariant ModeloGradeProdutos::data(const QModelIndex& indice, int papel) const {
  // checkIndex rejects indexes that belong to other models or lie out of range, so the row can
  // safely index the vectors below.
  if (!checkIndex(indice, CheckIndexOption::IndexIsValid)) return QVariant();
  const auto linha = static_cast<size_t>(indice.row());
  const Produto& produto = m_produtos[linha];
  const bool texto = papel == Qt::DisplayRole;
  const QVariant direita = QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  switch (indice.column()) {
    case ColMarca:
      // The tick column answers only CheckStateRole, so no text is drawn beside the box.
      return papel == Qt::CheckStateRole ? QVariant(m_marcas[linha] ? Qt::Checked : Qt::Unchecked)
                                         : QVariant();
    case ColCodigo:
      return texto ? QVariant(produto.codigo) : papel == Qt::TextAlignmentRole ? direita : QVariant();
    case ColProduto:
      return texto ? QVariant(produto.nome) : QVariant();
    case ColPreco:
      return texto                            ? QVariant(TextoMoeda(produto.preco))
             : papel == Qt::TextAlignmentRole ? direita
                                              : QVariant();
    case ColAlteracao:
      return texto ? QVariant(m_alteracoes[linha]) : QVariant();
    default:
      return QVariant();
  }
}

bool ModeloGradeProdutos::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  if (!checkIndex(indice, CheckIndexOption::IndexIsValid) || indice.column() != ColMarca ||
      papel != Qt::CheckStateRole)
    return false;
  // Any value other than Qt::Checked, PartiallyChecked included, clears the tick.
  m_marcas[static_cast<size_t>(indice.row())] = valor.value<Qt::CheckState>() == Qt::Checked ? 1 : 0;
  emit dataChanged(indice, indice, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags ModeloGradeProdutos::flags(const QModelIndex& indice) const {
  if (!checkIndex(indice, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (indice.column() == ColMarca) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant ModeloGradeProdutos::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  // secao is checked against columnCount, so the last title, "Alteração", appears only in changed
  // mode.
  if (orientacao != Qt::Horizontal || secao < 0 || secao >= columnCount()) return QVariant();
  if (papel == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  if (papel != Qt::DisplayRole) return QVariant();
  static const char* const kTitulos[] = {"Add.", "Código", "Produto", "Preço", "Alteração"};
  return QString::fromUtf8(kTitulos[secao]);
}

FiltroGradeProdutos::FiltroGradeProdutos(ModeloGradeProdutos* modelo, QObject* parent)
    : QSortFilterProxyModel(parent), m_modelo(modelo) {
  // A tick changes no row's place: nothing is filtered again when one changes.
  setDynamicSortFilter(false);
  setSourceModel(modelo);
}

void FiltroGradeProdutos::definirDescricao(const QString& texto) {
  m_descricao = texto;
  // The rows shown built anew, in one change of the layout: a search over 100,000 rows would otherwise
  // report every run of rows that leaves or comes back.
  invalidate();
}

bool FiltroGradeProdutos::filterAcceptsRow(int linha, const QModelIndex&) const {
  // In changed mode the search text is ignored.
  if (m_modelo->comAlteracoes()) return !m_modelo->alteracao(linha).isEmpty();
  return m_descricao.isEmpty() ||
         CasaDescricao(m_modelo->produtos()[static_cast<size_t>(linha)].nome, m_descricao);
}
