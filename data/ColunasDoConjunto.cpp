/*
 * Rows are stored column by column. Definir(campos) fixes each column's kind, AcrescentarLinha
 * adds a NULL row to every column, and the setters fill it in; Valor, Linha, Texto and Decimal
 * read it back. Each column uses only the vector for its kind, and `nulos` holds one flag per row
 * in every column, so all vectors stay m_linhas long. Row and field indexes are not checked: they
 * must be below Linhas() and the field count.
 */
#include "data/ColunasDoConjunto.h"

#include "data/ErroBanco.h"

void ColunasDoConjunto::Definir(const TFieldDefs& campos) {
  m_colunas.clear();
  m_colunas.resize(campos.size());
  for (size_t i = 0; i < campos.size(); ++i) m_colunas[i].tipo = campos[i].DataType;
  m_linhas = 0;
}

void ColunasDoConjunto::Limpar() {
  // Keeps each column's kind but drops all of its values, unlike Definir(campos), which rebuilds
  // the columns.
  for (Coluna& coluna : m_colunas) coluna = Coluna{coluna.tipo, {}, {}, {}, {}};
  m_linhas = 0;
}

size_t ColunasDoConjunto::AcrescentarLinha() {
  for (Coluna& coluna : m_colunas) {
    switch (coluna.tipo) {
      case TFieldType::ftInteger:
      case TFieldType::ftFMTBcd:
        // A placeholder, so the row index lines up across the column's vector and `nulos`.
        coluna.numeros.push_back(0);
        break;
      case TFieldType::ftString:
      case TFieldType::ftFixedChar:
        coluna.textos.emplace_back();
        break;
      case TFieldType::ftDate:
        coluna.datas.emplace_back();
        break;
    }
    // A new row reads as NULL until a setter writes its flag to 0.
    coluna.nulos.push_back(1);
  }
  // Returns the new row's index, taken before the count grows.
  return m_linhas++;
}

void ColunasDoConjunto::Definir(size_t linha, size_t campo, const QVariant& valor) {
  Coluna& coluna = m_colunas[campo];
  const bool nulo = ::Nulo(valor);
  switch (coluna.tipo) {
    case TFieldType::ftInteger:
      coluna.numeros[linha] = nulo ? 0 : valor.toInt();
      break;
    case TFieldType::ftFMTBcd: {
      std::optional<cargabal::Dinheiro> dinheiro;
      // NULL skips parsing. A text that lerTexto rejects throws before anything is stored, so the
      // cell keeps its earlier value and flag.
      if (!nulo && !(dinheiro = cargabal::Dinheiro::lerTexto(valor.toString())))
        throw ErroBanco(QStringLiteral("'%1' não é um valor decimal válido.").arg(valor.toString()));
      // Decimals are kept as ten-thousandths: "12.30" is stored as 123000.
      coluna.numeros[linha] = nulo ? 0 : dinheiro->dezMilesimos();
      break;
    }
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
      coluna.textos[linha] = nulo ? QString() : valor.toString();
      break;
    case TFieldType::ftDate:
      coluna.datas[linha] = nulo ? QDate() : valor.toDate();
      break;
  }
  coluna.nulos[linha] = nulo ? 1 : 0;
}

void ColunasDoConjunto::DefinirDecimal(size_t linha, size_t campo, cargabal::Dinheiro valor) {
  Coluna& coluna = m_colunas[campo];
  // Writes the number directly and skips the text parse that Definir needs for a variant.
  coluna.numeros[linha] = valor.dezMilesimos();
  coluna.nulos[linha] = 0;
}

void ColunasDoConjunto::DefinirLinha(size_t linha, const std::vector<QVariant>& valores) {
  // `valores` needs at least one entry per column. If a decimal throws partway, the fields before
  // it stay written.
  for (size_t campo = 0; campo < m_colunas.size(); ++campo) Definir(linha, campo, valores[campo]);
}

QVariant ColunasDoConjunto::Valor(size_t linha, size_t campo) const {
  const Coluna& coluna = m_colunas[campo];
  if (coluna.nulos[linha]) return {};
  switch (coluna.tipo) {
    case TFieldType::ftInteger:
      return QVariant(static_cast<int>(coluna.numeros[linha]));
    case TFieldType::ftFMTBcd:
      // Decimals come back in canonical exact text, not as a number variant.
      return QVariant(cargabal::Dinheiro::deDezMilesimos(coluna.numeros[linha]).texto());
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
      return QVariant(coluna.textos[linha]);
    case TFieldType::ftDate:
      return QVariant(coluna.datas[linha]);
  }
  // Reached only for a kind that none of the cases names.
  return {};
}

std::vector<QVariant> ColunasDoConjunto::Linha(size_t linha) const {
  std::vector<QVariant> valores;
  valores.reserve(m_colunas.size());
  for (size_t campo = 0; campo < m_colunas.size(); ++campo) valores.push_back(Valor(linha, campo));
  return valores;
}

const QString* ColunasDoConjunto::Texto(size_t linha, size_t campo) const {
  const Coluna& coluna = m_colunas[campo];
  const bool texto = coluna.tipo == TFieldType::ftString || coluna.tipo == TFieldType::ftFixedChar;
  if (coluna.nulos[linha] || !texto) return nullptr;
  // Points into the column's vector; anything that grows or clears that vector (AcrescentarLinha,
  // Limpar, Definir(campos)) can leave the pointer dangling.
  return &coluna.textos[linha];
}

std::optional<cargabal::Dinheiro> ColunasDoConjunto::Decimal(size_t linha, size_t campo) const {
  const Coluna& coluna = m_colunas[campo];
  if (coluna.nulos[linha] || coluna.tipo != TFieldType::ftFMTBcd) return std::nullopt;
  return cargabal::Dinheiro::deDezMilesimos(coluna.numeros[linha]);
}
