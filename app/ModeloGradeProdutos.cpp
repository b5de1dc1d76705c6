#include "app/ModeloGradeProdutos.h"

#include <exception>

#include "app/Moeda.h"
#include "data/TClientDataSet.h"

namespace {

const QString kMarca = QStringLiteral("TARCALC_STATUSINSERCAO");
const QString kCodigo = QStringLiteral("COD");
const QString kProduto = QStringLiteral("PRODUTO_NOME");
const QString kPreco = QStringLiteral("PRECO");

}  // namespace

ModeloGradeProdutos::ModeloGradeProdutos(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloGradeProdutos::definirConjunto(TClientDataSet* cds) {
  if (cds == m_cds && !m_recorte) return;
  beginResetModel();
  m_recorte = false;
  m_linhas.clear();
  m_alteracoes.clear();
  m_linhaNaGrade.clear();
  if (m_cds) disconnect(m_cds, nullptr, this, nullptr);
  m_cds = cds;
  if (m_cds) {
    connect(m_cds, &TClientDataSet::dadosRecarregados, this, &ModeloGradeProdutos::recarregar);
    connect(m_cds, &TClientDataSet::linhaAlterada, this, &ModeloGradeProdutos::linhaAlterada);
  }
  endResetModel();
}

void ModeloGradeProdutos::definirRecorte(TClientDataSet* cds, std::vector<int> linhas,
                                         QStringList alteracoes) {
  definirConjunto(cds);
  beginResetModel();
  m_recorte = true;
  m_linhas = std::move(linhas);
  m_alteracoes = std::move(alteracoes);
  m_linhaNaGrade.clear();
  for (size_t i = 0; i < m_linhas.size(); ++i) m_linhaNaGrade.insert(m_linhas[i], static_cast<int>(i));
  endResetModel();
}

void ModeloGradeProdutos::recarregar() {
  beginResetModel();
  m_linhas.clear();
  m_alteracoes.clear();
  m_linhaNaGrade.clear();
  endResetModel();
}

void ModeloGradeProdutos::linhaAlterada(int linha) {
  if (m_recorte) linha = m_linhaNaGrade.value(linha, -1);
  if (linha < 0 || linha >= rowCount()) return;
  emit dataChanged(index(linha, 0), index(linha, QuantidadeColunas - 1));
}

int ModeloGradeProdutos::rowCount(const QModelIndex& pai) const {
  if (pai.isValid() || !m_cds || !m_cds->Active()) return 0;
  return m_recorte ? static_cast<int>(m_linhas.size()) : m_cds->RecordCount();
}

int ModeloGradeProdutos::columnCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : QuantidadeColunas + (m_recorte ? 1 : 0);
}

QVariant ModeloGradeProdutos::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return QVariant();
  if (m_recorte && indice.column() == ColAlteracao)
    return papel == Qt::DisplayRole || papel == Qt::ToolTipRole ? QVariant(m_alteracoes.value(indice.row()))
                                                                : QVariant();
  const int linha = linhaDoConjunto(indice.row());
  switch (indice.column()) {
    case ColMarca:
      if (papel == Qt::CheckStateRole) {
        return m_cds->Valor(linha, kMarca).toString() == QLatin1String("T") ? Qt::Checked : Qt::Unchecked;
      }
      return QVariant();
    case ColCodigo:
      if (papel == Qt::DisplayRole) return m_cds->Valor(linha, kCodigo);
      if (papel == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return QVariant();
    case ColProduto:
      if (papel == Qt::DisplayRole) return m_cds->Valor(linha, kProduto);
      return QVariant();
    case ColPreco:
      if (papel == Qt::DisplayRole) {
        // Decimals arrive as exact text ("12.30"); a NULL price shows nothing.
        const QVariant valor = m_cds->Valor(linha, kPreco);
        if (!valor.isValid()) return QVariant();
        const auto dinheiro = cargabal::Dinheiro::lerTexto(valor.toString());
        return dinheiro ? TextoMoeda(*dinheiro) : valor.toString();
      }
      if (papel == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return QVariant();
    default:
      return QVariant();
  }
}

bool ModeloGradeProdutos::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  if (!indice.isValid() || indice.column() != ColMarca || papel != Qt::CheckStateRole) return false;
  if (indice.row() >= rowCount()) return false;
  const bool marcado = valor.value<Qt::CheckState>() == Qt::Checked;
  try {
    m_cds->DefinirValor(linhaDoConjunto(indice.row()), kMarca,
                        marcado ? QStringLiteral("T") : QStringLiteral("F"));
  } catch (const std::exception& e) {
    emit falha(QString::fromUtf8(e.what()));
    return false;
  }
  // The dataset reports the row; a dataset that does not must still repaint it.
  emit dataChanged(indice, indice, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags ModeloGradeProdutos::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (indice.column() == ColMarca) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant ModeloGradeProdutos::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal) return QVariant();
  if (papel == Qt::DisplayRole) {
    switch (secao) {
      case ColMarca:
        return QStringLiteral("Add.");
      case ColCodigo:
        return QStringLiteral("Código");
      case ColProduto:
        return QStringLiteral("Produto");
      case ColPreco:
        return QStringLiteral("Preço");
      case ColAlteracao:
        return m_recorte ? QVariant(QStringLiteral("Alteração")) : QVariant();
      default:
        return QVariant();
    }
  }
  if (papel == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  }
  return QVariant();
}
