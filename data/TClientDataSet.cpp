/*
 * Keeps a query's rows in memory. buscar fetches the rows through the TDataSetProvider that has
 * the name ProviderName among the parent's direct children, and converts each value to its field's
 * type in m_tabela. For each stored row, m_situacao says whether it is unchanged, modified or
 * inserted, and m_originais keeps a modified row's values from before its first change. m_visiveis
 * lists the stored rows that pass the filter, and m_atual indexes that list, not m_tabela. Edits
 * go through m_buffer: Edit or Append fill it, SetFieldValue converts values into it and Post
 * writes it back. ApplyUpdates hands changed rows to the provider, and AbrirAdiado defers the
 * fetch to the first access.
 */
#include "data/TClientDataSet.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <optional>

#include "data/ColunasDoConjunto.h"
#include "data/ErroBanco.h"
#include "data/TDataSetProvider.h"
#include "data/TSQLQuery.h"

namespace {

// The database driver hands every scaled NUMERIC over through a double, whatever its precision
// policy ("29.900000000000002" for 29.90). The column's scale is known, so rounding half away from
// zero to it gives the stored value back exactly while the scaled value stays well inside a double's
// 53 bits, which NUMERIC(15,2) always does.
std::optional<cargabal::Dinheiro> decimalDeDouble(double valor, int casas) {
  // Places beyond Dinheiro::kCasas cannot be kept, and a negative count means no decimal places.
  casas = std::clamp(casas, 0, cargabal::Dinheiro::kCasas);
  int64_t escala = 1;
  for (int i = 0; i < casas; ++i) escala *= 10;
  const double escalado = valor * static_cast<double>(escala);
  // 9e15 is below 2^53 (about 9.007e15), so every whole number up to it is exact in a double and
  // llround returns it exactly. Larger values, NaN and infinity give no value. At 2 places,
  // 29.900000000000002 becomes 2990.0000000000002, which rounds to 2990 and is then multiplied by
  // kEscala/100.
  if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.0e15) return std::nullopt;
  return cargabal::Dinheiro::deDezMilesimos(std::llround(escalado) * (cargabal::Dinheiro::kEscala / escala));
}

// A decimal written as text: exact when it has no more places than the column, otherwise the
// driver's double spelled out, rounded to the column's scale as above.
std::optional<cargabal::Dinheiro> decimalExato(const QString& texto, int casas) {
  // The text is kept as written when cutting it to `casas` places and rounding it half away to
  // them give the same scaled value, or when the column keeps every place Dinheiro can hold.
  // Otherwise the text goes through the double path.
  if (const auto direto = cargabal::Dinheiro::lerTexto(texto)) {
    if (casas >= cargabal::Dinheiro::kCasas ||
        direto->escaladoTruncado(casas) == direto->escaladoMeioAfastado(casas))
      return direto;
  }
  bool ok = false;
  const double valor = texto.toDouble(&ok);
  // A text that is not a number either way gives no value, and the caller throws.
  if (!ok) return std::nullopt;
  return decimalDeDouble(valor, casas);
}

// Returns a pointer into the variant's own QString, so a text that fits can be checked without a
// copy. Any other type gives null.
const QString* textoDe(const QVariant& valor) {
  return valor.typeId() == QMetaType::QString ? static_cast<const QString*>(valor.constData()) : nullptr;
}

}  // namespace

TClientDataSet::TClientDataSet(const QString& nome, QObject* owner) : QObject(owner) {
  setObjectName(nome);
}

// Only a direct child of the parent named exactly m_ProviderName counts. A provider without a
// DataSet is treated the same as no provider.
TDataSetProvider* TClientDataSet::provedor() const {
  TDataSetProvider* encontrado = nullptr;
  if (parent() != nullptr && !m_ProviderName.isEmpty())
    encontrado = parent()->findChild<TDataSetProvider*>(m_ProviderName, Qt::FindDirectChildrenOnly);
  if (encontrado == nullptr || encontrado->DataSet == nullptr)
    throw ErroBanco(QStringLiteral("O conjunto de dados %1 não tem fornecedor de dados (\"%2\").")
                        .arg(Name(), m_ProviderName));
  return encontrado;
}

void TClientDataSet::exigirAberto() const {
  if (!Active())
    throw ErroBanco(
        QStringLiteral("Operação não permitida: o conjunto de dados %1 está fechado.").arg(Name()));
  // Every accessor that requires an open set runs the fetch that AbrirAdiado deferred, so the rows
  // arrive at first use.
  buscarPendente();
}

void TClientDataSet::exigirEdicao() const {
  exigirAberto();
  if (m_State != TDataSetState::dsEdit && m_State != TDataSetState::dsInsert)
    throw ErroBanco(
        QStringLiteral("O conjunto de dados %1 não está em modo de edição ou inclusão.").arg(Name()));
}

int TClientDataSet::IndiceCampo(const QString& campo) const {
  // Field names match regardless of letter case; an absent field gives -1.
  for (size_t i = 0; i < FieldDefs.size(); ++i)
    if (FieldDefs[i].Name.compare(campo, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

int TClientDataSet::campoObrigatorio(const QString& campo) const {
  const int indice = IndiceCampo(campo);
  if (indice < 0) throw ErroBanco(QStringLiteral("O campo '%1' não existe em %2.").arg(campo, Name()));
  return indice;
}

cargabal::Dinheiro TClientDataSet::decimal(const TFieldDef& def, const QVariant& valor) const {
  // For ftFMTBcd, def.Size is the number of decimal places, not a width.
  const auto dinheiro = valor.typeId() == QMetaType::Double
                            ? decimalDeDouble(valor.toDouble(), def.Size)
                            : decimalExato(valor.toString().trimmed(), def.Size);
  if (!dinheiro)
    throw ErroBanco(QStringLiteral("'%1' não é um valor decimal válido para o campo %2.")
                        .arg(valor.toString(), def.Name));
  return *dinheiro;
}

QVariant TClientDataSet::converter(const TFieldDef& def, const QVariant& valor) const {
  // A null value returns null for every type, before any check.
  if (Nulo(valor)) return {};
  switch (def.DataType) {
    case TFieldType::ftInteger: {
      if (valor.typeId() == QMetaType::Int) return valor;
      bool ok = false;
      const qlonglong numero = valor.toString().trimmed().toLongLong(&ok);
      // The text is parsed as 64 bits first, so values outside the 32-bit range are refused
      // instead of wrapped; for example, "3000000000" throws.
      if (!ok || numero < INT32_MIN || numero > INT32_MAX)
        throw ErroBanco(QStringLiteral("'%1' não é um valor inteiro válido para o campo %2.")
                            .arg(valor.toString(), def.Name));
      return QVariant(static_cast<int>(numero));
    }
    case TFieldType::ftString:
    case TFieldType::ftFixedChar: {
      // A text that fits is kept as it came (shared, not copied).
      if (const QString* texto = textoDe(valor);
          texto != nullptr && (def.Size <= 0 || texto->size() <= def.Size))
        return valor;
      // A Size of 0 or less means no limit.
      if (def.DataType == TFieldType::ftString)
        // A longer text is cut to the field's size, as the dataset layer does.
        return QVariant(def.Size > 0 ? valor.toString().left(def.Size) : valor.toString());
      // Multi-byte connections pad fixed-length values to their byte width: keep the declared size.
      QString texto = valor.toString();
      if (def.Size > 0 && texto.size() > def.Size) texto.truncate(def.Size);
      return QVariant(texto);
    }
    case TFieldType::ftFMTBcd:
      // A decimal set through SetFieldValue or DefinirNasLinhas is stored as its text, whereas
      // buscar stores fetched decimals as numbers.
      return QVariant(decimal(def, valor).texto());
    case TFieldType::ftDate: {
      const QDate data = valor.toDate();
      if (!data.isValid())
        throw ErroBanco(
            QStringLiteral("'%1' não é uma data válida para o campo %2.").arg(valor.toString(), def.Name));
      return QVariant(data);
    }
  }
  // Other field types pass through unchanged.
  return valor;
}

void TClientDataSet::Open() {
  if (Active()) return;
  buscar();
}

void TClientDataSet::AbrirAdiado() {
  if (Active()) return;
  // The statement is checked now (connection, tables and columns), as an open would check it.
  provedor()->DataSet->Preparar();
  m_tabela.Definir(FieldDefs);
  m_situacao.clear();
  m_originais.clear();
  m_visiveis.clear();
  m_buffer.clear();
  m_State = TDataSetState::dsBrowse;
  // The set is active but empty, with m_pendente set; exigirAberto, Eof and Valor fetch the rows
  // the first time they are used.
  m_pendente = true;
  m_atual = 0;
  m_eof = true;
  emit dadosRecarregados();
}

void TClientDataSet::buscarPendente() const {
  if (!m_pendente) return;
  auto* eu = const_cast<TClientDataSet*>(this);
  // The flag is cleared before the fetch, so the fetch runs only once. A failed fetch closes the
  // set instead of leaving it open and empty.
  eu->m_pendente = false;
  try {
    eu->buscar();
  } catch (...) {
    eu->Close();
    throw;
  }
}

void TClientDataSet::buscar() {
  TDataSetProvider* fornecedor = provedor();
  // Rows go into a local table that replaces m_tabela only after the whole fetch has succeeded, so
  // a failed Open leaves the previous rows in place.
  ColunasDoConjunto tabela;
  tabela.Definir(FieldDefs);
  std::vector<int> colunas;
  fornecedor->DataSet->Open(Params, [&](const QSqlQuery& consulta) {
    // Column positions are looked up by field name on the first row and reused for the rest. A
    // field that the query lacks throws.
    if (colunas.empty()) {
      const QSqlRecord registro = consulta.record();
      for (const TFieldDef& def : FieldDefs) {
        const int coluna = registro.indexOf(def.Name);
        if (coluna < 0)
          throw ErroBanco(QStringLiteral("O campo %1 não veio na consulta de %2.")
                              .arg(def.Name, fornecedor->DataSet->Name()));
        colunas.push_back(coluna);
      }
    }
    const size_t linha = tabela.AcrescentarLinha();
    for (size_t i = 0; i < FieldDefs.size(); ++i) {
      const TFieldDef& def = FieldDefs[i];
      const QVariant valor = consulta.value(colunas[i]);
      // A decimal is kept as its number, never spelled out on the way.
      if (def.DataType == TFieldType::ftFMTBcd && !Nulo(valor)) {
        tabela.DefinirDecimal(linha, i, decimal(def, valor));
      } else {
        tabela.Definir(linha, i, converter(def, valor));
      }
    }
  });
  m_tabela = std::move(tabela);
  // Freshly fetched rows are all unchanged, and any edit in progress is dropped.
  m_situacao.assign(m_tabela.Linhas(), Situacao::Inalterada);
  m_originais.clear();
  m_buffer.clear();
  m_State = TDataSetState::dsBrowse;
  try {
    // A filter that cannot be applied closes the set instead of showing the rows unfiltered.
    refiltrar();
  } catch (...) {
    Close();
    throw;
  }
  m_atual = 0;
  m_eof = m_visiveis.empty();
  emit dadosRecarregados();
}

void TClientDataSet::Close() {
  if (!Active()) return;
  m_State = TDataSetState::dsInactive;
  m_pendente = false;
  m_tabela.Limpar();
  m_situacao.clear();
  m_originais.clear();
  m_visiveis.clear();
  m_buffer.clear();
  m_atual = 0;
  m_eof = true;
  emit dadosRecarregados();
}

// Moving, filtering and applying all commit a pending Edit or Append first.
void TClientDataSet::postarSePendente() {
  if (m_State == TDataSetState::dsEdit || m_State == TDataSetState::dsInsert) Post();
}

void TClientDataSet::First() {
  exigirAberto();
  postarSePendente();
  m_atual = 0;
  m_eof = m_visiveis.empty();
}

void TClientDataSet::Next() {
  exigirAberto();
  postarSePendente();
  // At the last visible row the cursor stays where it is, and only Eof turns true.
  if (m_atual + 1 < static_cast<int>(m_visiveis.size())) {
    ++m_atual;
    m_eof = false;
  } else {
    m_eof = true;
  }
}

bool TClientDataSet::Eof() const {
  if (Active()) buscarPendente();
  // A closed set reads as being at its end.
  return !Active() || m_eof;
}

int TClientDataSet::RecordCount() const {
  exigirAberto();
  return static_cast<int>(m_visiveis.size());
}

int TClientDataSet::RecNo() const {
  exigirAberto();
  // While appending, the new record counts as one past the last; with 3 rows visible, RecNo gives
  // 4.
  if (m_State == TDataSetState::dsInsert) return static_cast<int>(m_visiveis.size()) + 1;
  return m_visiveis.empty() ? 0 : m_atual + 1;
}

size_t TClientDataSet::linhaAtual() const {
  // Maps the cursor to its stored row. Callers first make sure that m_visiveis is not empty.
  return static_cast<size_t>(m_visiveis[static_cast<size_t>(m_atual)]);
}

bool TClientDataSet::editando() const {
  return m_State == TDataSetState::dsEdit || m_State == TDataSetState::dsInsert;
}

QVariant TClientDataSet::FieldValue(const QString& campo) const {
  exigirAberto();
  const auto indice = static_cast<size_t>(campoObrigatorio(campo));
  // While editing or appending, the value comes from the buffer, not from the stored row.
  if (editando()) return m_buffer[indice];
  // With no visible row the result is null, not an error.
  if (m_visiveis.empty()) return {};
  return m_tabela.Valor(linhaAtual(), indice);
}

bool TClientDataSet::FieldIsNull(const QString& campo) const {
  return Nulo(FieldValue(campo));
}

QString TClientDataSet::FieldAsString(const QString& campo) const {
  const QVariant valor = FieldValue(campo);
  if (Nulo(valor)) return {};
  if (valor.typeId() == QMetaType::QDate) return valor.toDate().toString(Qt::ISODate);
  return valor.toString();
}

int32_t TClientDataSet::FieldAsInteger(const QString& campo) const {
  const QVariant valor = FieldValue(campo);
  // NULL reads as 0.
  if (Nulo(valor)) return 0;
  if (valor.typeId() == QMetaType::Int) return valor.toInt();
  const TFieldDef& def = FieldDefs[static_cast<size_t>(campoObrigatorio(campo))];
  if (def.DataType == TFieldType::ftFMTBcd)
    return static_cast<int32_t>(cargabal::Dinheiro::lerTexto(valor.toString())->escaladoTruncado(0));
  bool ok = false;
  const int numero = valor.toString().trimmed().toInt(&ok);
  if (!ok) throw ErroBanco(QStringLiteral("'%1' não é um valor inteiro válido.").arg(valor.toString()));
  return numero;
}

cargabal::Dinheiro TClientDataSet::FieldAsMoney(const QString& campo) const {
  // A stored decimal is read as it is kept, without its text.
  if (Active() && !m_pendente && !editando() && !m_visiveis.empty())
    if (const auto guardado = m_tabela.Decimal(linhaAtual(), static_cast<size_t>(campoObrigatorio(campo))))
      return *guardado;
  // This path is reached when the set is pending, editing or empty, or when the field was not
  // stored as a decimal. In that case the buffer may hold an integer or text.
  const QVariant valor = FieldValue(campo);
  if (Nulo(valor)) return {};
  // An integer is multiplied by 10000 for deDezMilesimos, so 5 becomes 50000.
  if (valor.typeId() == QMetaType::Int) return cargabal::Dinheiro::deDezMilesimos(valor.toLongLong() * 10000);
  const auto dinheiro = cargabal::Dinheiro::lerTexto(valor.toString().trimmed());
  if (!dinheiro)
    throw ErroBanco(QStringLiteral("'%1' não é um valor monetário válido.").arg(valor.toString()));
  return *dinheiro;
}

void TClientDataSet::Edit() {
  exigirAberto();
  if (m_State == TDataSetState::dsEdit || m_State == TDataSetState::dsInsert) return;
  // Edit with no visible row starts an Append instead.
  if (m_visiveis.empty()) {
    Append();
    return;
  }
  m_buffer = m_tabela.Linha(linhaAtual());
  m_State = TDataSetState::dsEdit;
}

void TClientDataSet::Append() {
  exigirAberto();
  postarSePendente();
  // The new record starts with every field null.
  m_buffer.assign(FieldDefs.size(), QVariant());
  m_State = TDataSetState::dsInsert;
}

void TClientDataSet::Cancel() {
  exigirAberto();
  // An appended record was never added to the table, so dropping the buffer undoes it completely.
  m_buffer.clear();
  m_State = TDataSetState::dsBrowse;
}

void TClientDataSet::Post() {
  exigirAberto();
  if (m_State != TDataSetState::dsEdit && m_State != TDataSetState::dsInsert) return;
  // A required field left null refuses the post and keeps the buffer for another try.
  for (size_t i = 0; i < FieldDefs.size(); ++i)
    if (FieldDefs[i].Required && Nulo(m_buffer[i]))
      throw ErroBanco(QStringLiteral("O campo %1 precisa de um valor.").arg(FieldDefs[i].Name));

  if (m_State == TDataSetState::dsInsert) {
    const size_t nova = m_tabela.AcrescentarLinha();
    m_tabela.DefinirLinha(nova, m_buffer);
    m_situacao.push_back(Situacao::Inserida);
    m_buffer.clear();
    m_State = TDataSetState::dsBrowse;
    // A new row that the filter hides stays in the table and counts in ChangeCount, but it is not
    // added to the view, and the cursor does not move.
    if (!m_Filtered || m_campoFiltro < 0 || passaFiltro(nova)) {
      m_visiveis.push_back(static_cast<int>(nova));
      m_atual = static_cast<int>(m_visiveis.size()) - 1;
    }
    m_eof = m_visiveis.empty();
    emit dadosRecarregados();
    return;
  }

  const size_t linha = linhaAtual();
  std::vector<QVariant> atuais = m_tabela.Linha(linha);
  // A post with no real change leaves the row's state as it was.
  if (atuais != m_buffer) {
    // The original values are saved only on the first change, so they stay the fetched values. A
    // row that was inserted stays marked as inserted.
    if (m_situacao[linha] == Situacao::Inalterada) guardarOriginais(linha, std::move(atuais));
    m_tabela.DefinirLinha(linha, m_buffer);
  }
  m_buffer.clear();
  m_State = TDataSetState::dsBrowse;
  // An edited row that no longer passes the filter leaves the view. The cursor then points at the
  // row that followed it, or at the new last row.
  if (m_Filtered && m_campoFiltro >= 0 && !passaFiltro(linha)) {
    m_visiveis.erase(m_visiveis.begin() + m_atual);
    if (m_atual >= static_cast<int>(m_visiveis.size()))
      m_atual = std::max(0, static_cast<int>(m_visiveis.size()) - 1);
    m_eof = m_visiveis.empty();
    emit dadosRecarregados();
  } else {
    // Otherwise, only that one view row is reported as changed.
    emit linhaAlterada(m_atual);
  }
}

void TClientDataSet::guardarOriginais(size_t linha, std::vector<QVariant> originais) {
  // The slots are created only when a first change is saved, one per stored row.
  if (m_originais.size() < m_situacao.size()) m_originais.resize(m_situacao.size());
  m_originais[linha] = std::move(originais);
  m_situacao[linha] = Situacao::Modificada;
}

void TClientDataSet::SetFieldValue(const QString& campo, const QVariant& valor) {
  exigirEdicao();
  const int indice = campoObrigatorio(campo);
  // The value is converted according to the field's type here, so a bad value throws before the
  // buffer changes.
  m_buffer[static_cast<size_t>(indice)] = converter(FieldDefs[static_cast<size_t>(indice)], valor);
}

void TClientDataSet::SetFieldAsString(const QString& campo, const QString& valor) {
  SetFieldValue(campo, valor);
}

void TClientDataSet::SetFieldAsInteger(const QString& campo, int32_t valor) {
  SetFieldValue(campo, QVariant(static_cast<int>(valor)));
}

bool TClientDataSet::passaFiltro(size_t linha) const {
  const auto campo = static_cast<size_t>(m_campoFiltro);
  // A NULL value never passes the filter.
  if (m_tabela.Nulo(linha, campo)) return false;
  if (const QString* texto = m_tabela.Texto(linha, campo)) return m_filtro.Casa(*texto);
  return m_filtro.Casa(m_tabela.Valor(linha, campo).toString());
}

// m_campoFiltro is -1 while no filter applies. It is reset before parsing, so a filter that throws
// leaves no filter in force.
void TClientDataSet::refiltrar() {
  m_campoFiltro = -1;
  if (m_Filtered && !m_Filter.trimmed().isEmpty()) {
    const auto filtro = FiltroLike::Ler(m_Filter);
    if (!filtro) throw ErroBanco(QStringLiteral("Filtro inválido em %1: %2").arg(Name(), m_Filter));
    const int indice = IndiceCampo(filtro->Campo());
    if (indice < 0)
      throw ErroBanco(
          QStringLiteral("Filtro inválido em %1: o campo '%2' não existe.").arg(Name(), filtro->Campo()));
    m_filtro = *filtro;
    m_campoFiltro = indice;
  }
  m_visiveis.clear();
  // A closed set keeps the parsed filter but shows no rows.
  if (!Active()) return;
  m_visiveis.reserve(m_tabela.Linhas());
  for (size_t i = 0; i < m_tabela.Linhas(); ++i)
    if (m_campoFiltro < 0 || passaFiltro(i)) m_visiveis.push_back(static_cast<int>(i));
}

void TClientDataSet::SetFilter(const QString& filtro) {
  if (Active()) postarSePendente();
  // The text is kept even while filtering is off, and it is applied when SetFiltered turns
  // filtering on.
  m_Filter = filtro;
  if (!m_Filtered) return;
  refiltrar();
  if (Active()) {
    m_atual = 0;
    m_eof = m_visiveis.empty();
    emit dadosRecarregados();
  }
}

void TClientDataSet::SetFiltered(bool ligado) {
  if (Active()) postarSePendente();
  if (ligado == m_Filtered) return;
  m_Filtered = ligado;
  try {
    refiltrar();
  } catch (...) {
    // A bad filter turns filtering back off and restores the full view before the error is passed
    // on.
    m_Filtered = false;
    refiltrar();
    throw;
  }
  if (Active()) {
    m_atual = 0;
    m_eof = m_visiveis.empty();
    emit dadosRecarregados();
  }
}

void TClientDataSet::FetchParams() {
  Params = provedor()->DataSet->Params;
  // The parameters have the same names as the provider's query, with their values cleared for the
  // caller to set.
  for (TParam& parametro : Params) parametro.Value = QVariant();
}

TParam* TClientDataSet::ParamByName(const QString& nome) {
  for (TParam& parametro : Params)
    if (parametro.Name.compare(nome, Qt::CaseInsensitive) == 0) return &parametro;
  return nullptr;
}

void TClientDataSet::SetParamAsInteger(const QString& nome, int32_t valor) {
  TParam* parametro = ParamByName(nome);
  if (parametro == nullptr)
    throw ErroBanco(QStringLiteral("O parâmetro '%1' não existe em %2.").arg(nome, Name()));
  parametro->Value = QVariant(static_cast<int>(valor));
}

int TClientDataSet::ChangeCount() const {
  int quantos = 0;
  for (const Situacao situacao : m_situacao) quantos += situacao != Situacao::Inalterada;
  return quantos;
}

void TClientDataSet::ApplyUpdates() {
  exigirAberto();
  postarSePendente();
  std::vector<TAlteracao> alteracoes;
  for (size_t linha = 0; linha < m_situacao.size(); ++linha) {
    if (m_situacao[linha] == Situacao::Inalterada) continue;
    TAlteracao alteracao;
    alteracao.novos = m_tabela.Linha(linha);
    if (m_situacao[linha] == Situacao::Inserida) {
      alteracao.tipo = TAlteracao::Insercao;
    } else {
      alteracao.tipo = TAlteracao::Modificacao;
      alteracao.antigos = m_originais[linha];
      // One flag per field, true where the posted value differs from the original, for the
      // provider to use.
      for (size_t i = 0; i < alteracao.novos.size(); ++i)
        alteracao.alterados.push_back(alteracao.novos[i] != alteracao.antigos[i]);
    }
    alteracoes.push_back(std::move(alteracao));
  }
  // When nothing has changed, the provider is not even looked up.
  if (alteracoes.empty()) return;
  provedor()->ApplyUpdates(FieldDefs, alteracoes);
  // States are reset only after the provider accepted every change. If it throws, the states and
  // original values stay for another try.
  m_situacao.assign(m_situacao.size(), Situacao::Inalterada);
  m_originais.clear();
}

// `linha` is a position in the view. An out-of-range position, a closed set or an unknown field
// gives null instead of an error, and the row in dsEdit shows its buffer.
QVariant TClientDataSet::Valor(int linha, const QString& campo) const {
  if (Active()) buscarPendente();
  if (!Active() || linha < 0 || linha >= static_cast<int>(m_visiveis.size())) return {};
  const int indice = IndiceCampo(campo);
  if (indice < 0) return {};
  if (linha == m_atual && m_State == TDataSetState::dsEdit) return m_buffer[static_cast<size_t>(indice)];
  return m_tabela.Valor(static_cast<size_t>(m_visiveis[static_cast<size_t>(linha)]),
                        static_cast<size_t>(indice));
}

void TClientDataSet::DefinirValor(int linha, const QString& campo, const QVariant& valor) {
  exigirAberto();
  if (linha < 0 || linha >= static_cast<int>(m_visiveis.size()))
    throw ErroBanco(QStringLiteral("A linha %1 não existe em %2.").arg(linha + 1).arg(Name()));
  postarSePendente();
  // Moves the cursor to the row, then runs a full Edit, set and Post. If the value or the post
  // fails, the edit is cancelled and the row keeps its old values.
  m_atual = linha;
  m_eof = false;
  Edit();
  try {
    SetFieldValue(campo, valor);
    Post();
  } catch (...) {
    Cancel();
    throw;
  }
}

void TClientDataSet::DefinirNasLinhas(const QString& campo, const QVariant& valor,
                                      const std::vector<int>& linhas) {
  exigirAberto();
  postarSePendente();
  const size_t indice = static_cast<size_t>(campoObrigatorio(campo));
  const TFieldDef& def = FieldDefs[indice];
  // The value is converted and checked once for all rows.
  const QVariant novo = converter(def, valor);
  if (def.Required && Nulo(novo))
    throw ErroBanco(QStringLiteral("O campo %1 precisa de um valor.").arg(def.Name));
  std::vector<int> alteradas;
  for (const int linha : linhas) {
    if (linha < 0 || linha >= static_cast<int>(m_visiveis.size()))
      throw ErroBanco(QStringLiteral("A linha %1 não existe em %2.").arg(linha + 1).arg(Name()));
    const size_t guardada = static_cast<size_t>(m_visiveis[static_cast<size_t>(linha)]);
    // Rows that already hold the value are neither marked as changed nor reported.
    if (m_tabela.Valor(guardada, indice) == novo) continue;
    if (m_situacao[guardada] == Situacao::Inalterada) guardarOriginais(guardada, m_tabela.Linha(guardada));
    m_tabela.Definir(guardada, indice, novo);
    alteradas.push_back(linha);
  }
  // When the filtered field itself changed, the view is rebuilt and reported as reloaded.
  // Otherwise each changed row is reported by its position in the view.
  if (m_Filtered && m_campoFiltro == static_cast<int>(indice)) {
    refiltrar();
    emit dadosRecarregados();
    return;
  }
  for (const int linha : alteradas) emit linhaAlterada(linha);
}

void TClientDataSet::DefinirEmTodas(const QString& campo, const QVariant& visiveis, const QVariant& ocultas) {
  exigirAberto();
  postarSePendente();
  const size_t indice = static_cast<size_t>(campoObrigatorio(campo));
  const TFieldDef& def = FieldDefs[indice];
  const QVariant valorVisiveis = converter(def, visiveis);
  const QVariant valorOcultas = converter(def, ocultas);
  if (def.Required && (Nulo(valorVisiveis) || Nulo(valorOcultas)))
    throw ErroBanco(QStringLiteral("O campo %1 precisa de um valor.").arg(def.Name));
  // Visibility is recorded before any value changes, because setting the filter's field could
  // change which rows pass.
  std::vector<char> visivel(m_tabela.Linhas(), 0);
  for (const int i : m_visiveis) visivel[static_cast<size_t>(i)] = 1;
  for (size_t linha = 0; linha < m_tabela.Linhas(); ++linha) {
    const QVariant& novo = visivel[linha] ? valorVisiveis : valorOcultas;
    if (m_tabela.Valor(linha, indice) == novo) continue;
    if (m_situacao[linha] == Situacao::Inalterada) guardarOriginais(linha, m_tabela.Linha(linha));
    m_tabela.Definir(linha, indice, novo);
  }
  // The view is rebuilt from the new values only at this point, and the cursor goes back to the
  // first row.
  if (m_Filtered && m_campoFiltro == static_cast<int>(indice)) refiltrar();
  m_atual = 0;
  m_eof = m_visiveis.empty();
  emit dadosRecarregados();
}
