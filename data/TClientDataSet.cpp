#include "data/TClientDataSet.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <optional>

#include "data/ErroBanco.h"
#include "data/TDataSetProvider.h"
#include "data/TSQLQuery.h"

namespace {

// The driver hands a scaled NUMERIC over through a double even in high precision ("29.900000000000002"
// for 29.90). The column's scale is known, so rounding to it gives the stored value back exactly while
// the scaled value stays well inside a double's 53 bits, which NUMERIC(15,2) always does.
std::optional<cargabal::Dinheiro> decimalExato(const QString& texto, int casas) {
  if (const auto direto = cargabal::Dinheiro::lerTexto(texto)) {
    if (casas >= cargabal::Dinheiro::kCasas ||
        direto->escaladoTruncado(casas) == direto->escaladoMeioAfastado(casas))
      return direto;
  }
  bool ok = false;
  const double valor = texto.toDouble(&ok);
  casas = std::clamp(casas, 0, cargabal::Dinheiro::kCasas);
  int64_t escala = 1;
  for (int i = 0; i < casas; ++i) escala *= 10;
  const double escalado = valor * static_cast<double>(escala);
  if (!ok || !std::isfinite(escalado) || std::fabs(escalado) >= 9.0e15) return std::nullopt;
  return cargabal::Dinheiro::deDezMilesimos(std::llround(escalado) * (cargabal::Dinheiro::kEscala / escala));
}

const QString* textoDe(const QVariant& valor) {
  return valor.typeId() == QMetaType::QString ? static_cast<const QString*>(valor.constData()) : nullptr;
}

}  // namespace

TClientDataSet::TClientDataSet(const QString& nome, QObject* owner) : QObject(owner) {
  setObjectName(nome);
}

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
  buscarPendente();
}

void TClientDataSet::exigirEdicao() const {
  exigirAberto();
  if (m_State != TDataSetState::dsEdit && m_State != TDataSetState::dsInsert)
    throw ErroBanco(
        QStringLiteral("O conjunto de dados %1 não está em modo de edição ou inclusão.").arg(Name()));
}

int TClientDataSet::IndiceCampo(const QString& campo) const {
  for (size_t i = 0; i < FieldDefs.size(); ++i)
    if (FieldDefs[i].Name.compare(campo, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

int TClientDataSet::campoObrigatorio(const QString& campo) const {
  const int indice = IndiceCampo(campo);
  if (indice < 0) throw ErroBanco(QStringLiteral("O campo '%1' não existe em %2.").arg(campo, Name()));
  return indice;
}

QVariant TClientDataSet::converter(const TFieldDef& def, const QVariant& valor) const {
  if (Nulo(valor)) return {};
  switch (def.DataType) {
    case TFieldType::ftInteger: {
      if (valor.typeId() == QMetaType::Int) return valor;
      bool ok = false;
      const qlonglong numero = valor.toString().trimmed().toLongLong(&ok);
      if (!ok || numero < INT32_MIN || numero > INT32_MAX)
        throw ErroBanco(QStringLiteral("'%1' não é um valor inteiro válido para o campo %2.")
                            .arg(valor.toString(), def.Name));
      return QVariant(static_cast<int>(numero));
    }
    case TFieldType::ftString:
      // A longer text is cut to the field's size, as the dataset layer does.
      return QVariant(def.Size > 0 ? valor.toString().left(def.Size) : valor.toString());
    case TFieldType::ftFixedChar: {
      // Multi-byte connections pad fixed-length values to their byte width: keep the declared size.
      QString texto = valor.toString();
      if (def.Size > 0 && texto.size() > def.Size) texto.truncate(def.Size);
      return QVariant(texto);
    }
    case TFieldType::ftFMTBcd: {
      const auto dinheiro = decimalExato(valor.toString().trimmed(), def.Size);
      if (!dinheiro)
        throw ErroBanco(QStringLiteral("'%1' não é um valor decimal válido para o campo %2.")
                            .arg(valor.toString(), def.Name));
      return QVariant(dinheiro->texto());
    }
    case TFieldType::ftDate: {
      const QDate data = valor.toDate();
      if (!data.isValid())
        throw ErroBanco(
            QStringLiteral("'%1' não é uma data válida para o campo %2.").arg(valor.toString(), def.Name));
      return QVariant(data);
    }
  }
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
  m_linhas.clear();
  m_visiveis.clear();
  m_buffer.clear();
  m_State = TDataSetState::dsBrowse;
  m_pendente = true;
  m_atual = 0;
  m_eof = true;
  emit dadosRecarregados();
}

void TClientDataSet::buscarPendente() const {
  if (!m_pendente) return;
  auto* eu = const_cast<TClientDataSet*>(this);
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
  std::vector<Linha> linhas;
  std::vector<int> colunas;
  // Prices repeat across a shop's products, and the exact-decimal conversion is by far the costliest
  // of a row's values: each distinct text the driver hands over is converted once per fetch.
  QHash<QString, QVariant> decimais;
  fornecedor->DataSet->Open(Params, [&](const QSqlQuery& consulta) {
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
    Linha linha;
    linha.valores.reserve(FieldDefs.size());
    for (size_t i = 0; i < FieldDefs.size(); ++i) {
      const TFieldDef& def = FieldDefs[i];
      QVariant valor = consulta.value(colunas[i]);
      if (def.DataType == TFieldType::ftFMTBcd && !Nulo(valor)) {
        const QString* texto = textoDe(valor);
        if (texto != nullptr) {
          auto memo = decimais.constFind(*texto);
          if (memo == decimais.constEnd()) memo = decimais.insert(*texto, converter(def, valor));
          linha.valores.push_back(*memo);
          continue;
        }
      }
      linha.valores.push_back(converter(def, valor));
    }
    linhas.push_back(std::move(linha));
  });
  abrirCom(std::move(linhas));
}

void TClientDataSet::abrirCom(std::vector<Linha> linhas) {
  m_linhas = std::move(linhas);
  m_buffer.clear();
  m_State = TDataSetState::dsBrowse;
  try {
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
  m_linhas.clear();
  m_visiveis.clear();
  m_buffer.clear();
  m_atual = 0;
  m_eof = true;
  emit dadosRecarregados();
}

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
  if (m_atual + 1 < static_cast<int>(m_visiveis.size())) {
    ++m_atual;
    m_eof = false;
  } else {
    m_eof = true;
  }
}

bool TClientDataSet::Eof() const {
  if (Active()) buscarPendente();
  return !Active() || m_eof;
}

int TClientDataSet::RecordCount() const {
  exigirAberto();
  return static_cast<int>(m_visiveis.size());
}

int TClientDataSet::RecNo() const {
  exigirAberto();
  if (m_State == TDataSetState::dsInsert) return static_cast<int>(m_visiveis.size()) + 1;
  return m_visiveis.empty() ? 0 : m_atual + 1;
}

const std::vector<QVariant>* TClientDataSet::linhaAtual() const {
  if (m_State == TDataSetState::dsEdit || m_State == TDataSetState::dsInsert) return &m_buffer;
  if (m_visiveis.empty()) return nullptr;
  return &m_linhas[static_cast<size_t>(m_visiveis[static_cast<size_t>(m_atual)])].valores;
}

QVariant TClientDataSet::FieldValue(const QString& campo) const {
  exigirAberto();
  const int indice = campoObrigatorio(campo);
  const std::vector<QVariant>* linha = linhaAtual();
  return linha == nullptr ? QVariant() : (*linha)[static_cast<size_t>(indice)];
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
  const QVariant valor = FieldValue(campo);
  if (Nulo(valor)) return {};
  if (valor.typeId() == QMetaType::Int) return cargabal::Dinheiro::deDezMilesimos(valor.toLongLong() * 10000);
  const auto dinheiro = cargabal::Dinheiro::lerTexto(valor.toString().trimmed());
  if (!dinheiro)
    throw ErroBanco(QStringLiteral("'%1' não é um valor monetário válido.").arg(valor.toString()));
  return *dinheiro;
}

void TClientDataSet::Edit() {
  exigirAberto();
  if (m_State == TDataSetState::dsEdit || m_State == TDataSetState::dsInsert) return;
  if (m_visiveis.empty()) {
    Append();
    return;
  }
  m_buffer = *linhaAtual();
  m_State = TDataSetState::dsEdit;
}

void TClientDataSet::Append() {
  exigirAberto();
  postarSePendente();
  m_buffer.assign(FieldDefs.size(), QVariant());
  m_State = TDataSetState::dsInsert;
}

void TClientDataSet::Cancel() {
  exigirAberto();
  m_buffer.clear();
  m_State = TDataSetState::dsBrowse;
}

void TClientDataSet::Post() {
  exigirAberto();
  if (m_State != TDataSetState::dsEdit && m_State != TDataSetState::dsInsert) return;
  for (size_t i = 0; i < FieldDefs.size(); ++i)
    if (FieldDefs[i].Required && Nulo(m_buffer[i]))
      throw ErroBanco(QStringLiteral("O campo %1 precisa de um valor.").arg(FieldDefs[i].Name));

  if (m_State == TDataSetState::dsInsert) {
    Linha nova;
    nova.valores = std::move(m_buffer);
    nova.situacao = Situacao::Inserida;
    m_linhas.push_back(std::move(nova));
    m_buffer.clear();
    m_State = TDataSetState::dsBrowse;
    if (!m_Filtered || m_campoFiltro < 0 || passaFiltro(m_linhas.back())) {
      m_visiveis.push_back(static_cast<int>(m_linhas.size()) - 1);
      m_atual = static_cast<int>(m_visiveis.size()) - 1;
    }
    m_eof = m_visiveis.empty();
    emit dadosRecarregados();
    return;
  }

  Linha& linha = m_linhas[static_cast<size_t>(m_visiveis[static_cast<size_t>(m_atual)])];
  if (linha.valores != m_buffer) {
    if (linha.situacao == Situacao::Inalterada) {
      linha.originais = linha.valores;
      linha.situacao = Situacao::Modificada;
    }
    linha.valores = std::move(m_buffer);
  }
  m_buffer.clear();
  m_State = TDataSetState::dsBrowse;
  if (m_Filtered && m_campoFiltro >= 0 && !passaFiltro(linha)) {
    m_visiveis.erase(m_visiveis.begin() + m_atual);
    if (m_atual >= static_cast<int>(m_visiveis.size()))
      m_atual = std::max(0, static_cast<int>(m_visiveis.size()) - 1);
    m_eof = m_visiveis.empty();
    emit dadosRecarregados();
  } else {
    emit linhaAlterada(m_atual);
  }
}

void TClientDataSet::SetFieldValue(const QString& campo, const QVariant& valor) {
  exigirEdicao();
  const int indice = campoObrigatorio(campo);
  m_buffer[static_cast<size_t>(indice)] = converter(FieldDefs[static_cast<size_t>(indice)], valor);
}

void TClientDataSet::SetFieldAsString(const QString& campo, const QString& valor) {
  SetFieldValue(campo, valor);
}

void TClientDataSet::SetFieldAsInteger(const QString& campo, int32_t valor) {
  SetFieldValue(campo, QVariant(static_cast<int>(valor)));
}

bool TClientDataSet::passaFiltro(const Linha& linha) const {
  const QVariant& valor = linha.valores[static_cast<size_t>(m_campoFiltro)];
  if (Nulo(valor)) return false;
  if (const QString* texto = textoDe(valor)) return m_filtro.Casa(*texto);
  return m_filtro.Casa(valor.toString());
}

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
  if (!Active()) return;
  m_visiveis.reserve(m_linhas.size());
  for (size_t i = 0; i < m_linhas.size(); ++i)
    if (m_campoFiltro < 0 || passaFiltro(m_linhas[i])) m_visiveis.push_back(static_cast<int>(i));
}

void TClientDataSet::SetFilter(const QString& filtro) {
  if (Active()) postarSePendente();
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
  for (const Linha& linha : m_linhas) quantos += linha.situacao != Situacao::Inalterada;
  return quantos;
}

void TClientDataSet::ApplyUpdates() {
  exigirAberto();
  postarSePendente();
  std::vector<TAlteracao> alteracoes;
  for (const Linha& linha : m_linhas) {
    if (linha.situacao == Situacao::Inalterada) continue;
    TAlteracao alteracao;
    alteracao.novos = linha.valores;
    if (linha.situacao == Situacao::Inserida) {
      alteracao.tipo = TAlteracao::Insercao;
    } else {
      alteracao.tipo = TAlteracao::Modificacao;
      alteracao.antigos = linha.originais;
      for (size_t i = 0; i < linha.valores.size(); ++i)
        alteracao.alterados.push_back(linha.valores[i] != linha.originais[i]);
    }
    alteracoes.push_back(std::move(alteracao));
  }
  if (alteracoes.empty()) return;
  provedor()->ApplyUpdates(FieldDefs, alteracoes);
  for (Linha& linha : m_linhas) {
    linha.situacao = Situacao::Inalterada;
    linha.originais.clear();
  }
}

QVariant TClientDataSet::Valor(int linha, const QString& campo) const {
  if (Active()) buscarPendente();
  if (!Active() || linha < 0 || linha >= static_cast<int>(m_visiveis.size())) return {};
  const int indice = IndiceCampo(campo);
  if (indice < 0) return {};
  if (linha == m_atual && m_State == TDataSetState::dsEdit) return m_buffer[static_cast<size_t>(indice)];
  return m_linhas[static_cast<size_t>(m_visiveis[static_cast<size_t>(linha)])]
      .valores[static_cast<size_t>(indice)];
}

void TClientDataSet::DefinirValor(int linha, const QString& campo, const QVariant& valor) {
  exigirAberto();
  if (linha < 0 || linha >= static_cast<int>(m_visiveis.size()))
    throw ErroBanco(QStringLiteral("A linha %1 não existe em %2.").arg(linha + 1).arg(Name()));
  postarSePendente();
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

void TClientDataSet::DefinirEmTodas(const QString& campo, const QVariant& visiveis, const QVariant& ocultas) {
  exigirAberto();
  postarSePendente();
  const size_t indice = static_cast<size_t>(campoObrigatorio(campo));
  const TFieldDef& def = FieldDefs[indice];
  const QVariant valorVisiveis = converter(def, visiveis);
  const QVariant valorOcultas = converter(def, ocultas);
  if (def.Required && (Nulo(valorVisiveis) || Nulo(valorOcultas)))
    throw ErroBanco(QStringLiteral("O campo %1 precisa de um valor.").arg(def.Name));
  std::vector<char> visivel(m_linhas.size(), 0);
  for (const int i : m_visiveis) visivel[static_cast<size_t>(i)] = 1;
  for (size_t i = 0; i < m_linhas.size(); ++i) {
    Linha& linha = m_linhas[i];
    const QVariant& novo = visivel[i] ? valorVisiveis : valorOcultas;
    if (linha.valores[indice] == novo) continue;
    if (linha.situacao == Situacao::Inalterada) {
      linha.originais = linha.valores;
      linha.situacao = Situacao::Modificada;
    }
    linha.valores[indice] = novo;
  }
  if (m_Filtered && m_campoFiltro == static_cast<int>(indice)) refiltrar();
  m_atual = 0;
  m_eof = m_visiveis.empty();
  emit dadosRecarregados();
}
