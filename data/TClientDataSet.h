#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "cargabal/modelo/Dinheiro.h"
#include "data/Campos.h"
#include "data/ColunasDoConjunto.h"
#include "data/FiltroLike.h"

class TDataSetProvider;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// An in-memory copy of a query result: fetched whole through the provider named ProviderName (a
// child of the dataset's owner), navigated, filtered, edited and appended in memory; changes reach
// the database only through ApplyUpdates.
//
// Every navigation, read or write on a closed dataset throws ErroBanco ("Operação não permitida: o
// conjunto de dados <nome> está fechado."). Field writes need the edit or insert state (Edit or
// Append first), as in the dataset layer; the grid's DefinirValor edits and posts at once.
class TClientDataSet : public QObject {
  Q_OBJECT
 public:
  explicit TClientDataSet(const QString& nome, QObject* owner = nullptr);

  QString Name() const { return objectName(); }
  QString ProviderName() const { return m_ProviderName; }
  void SetProviderName(const QString& nome) { m_ProviderName = nome; }

  // The fields of the rows, in order; a text longer than its Size is cut to it when written.
  TFieldDefs FieldDefs;
  // Declared parameters; FetchParams takes the provider's query list (values unset, i.e. NULL).
  TParams Params;

  bool Active() const { return m_State != TDataSetState::dsInactive; }
  TDataSetState State() const { return m_State; }
  void Open();
  // Opens with the statement checked but no row fetched yet: the rows are fetched by the first read
  // (any navigation, count, field or edit), and never when the dataset is closed before that.
  // Start-up opens the product lists this way, since the window closes or refetches them before it
  // shows any. A failed first read closes the dataset and throws ErroBanco.
  void AbrirAdiado();
  // True while an AbrirAdiado dataset has not fetched its rows.
  bool Adiado() const { return m_pendente; }
  void Close();

  void First();
  void Next();
  bool Eof() const;
  int RecordCount() const;
  int RecNo() const;

  QString FieldAsString(const QString& campo) const;
  int32_t FieldAsInteger(const QString& campo) const;
  cargabal::Dinheiro FieldAsMoney(const QString& campo) const;
  bool FieldIsNull(const QString& campo) const;
  QVariant FieldValue(const QString& campo) const;

  // Edit on an empty dataset appends, as the dataset layer does.
  void Edit();
  void Append();
  // Checks the required fields and stores the row; a row no longer matching the filter leaves the
  // visible rows.
  void Post();
  void Cancel();
  void SetFieldAsString(const QString& campo, const QString& valor);
  void SetFieldAsInteger(const QString& campo, int32_t valor);
  void SetFieldValue(const QString& campo, const QVariant& valor);

  // "CAMPO LIKE 'texto%'" (blank before the quote optional): letter case counts, % matches any run
  // of characters and _ exactly one, a quote inside the literal is written twice.
  void SetFilter(const QString& filtro);
  QString Filter() const { return m_Filter; }
  void SetFiltered(bool ligado);
  bool Filtered() const { return m_Filtered; }

  void FetchParams();
  void SetParamAsInteger(const QString& nome, int32_t valor);
  TParam* ParamByName(const QString& nome);

  // Applies the pending inserts and updates in one transaction, committed or rolled back whole;
  // the first failure throws ErroBanco (no error is ever tolerated). Posts a pending edit first.
  void ApplyUpdates();
  int ChangeCount() const;

  // Visible rows by 0-based index, for the grid's model. Decimals come as exact text ("12.30"),
  // NULL as an invalid QVariant.
  QVariant Valor(int linha, const QString& campo) const;
  // Moves to the row, edits the field and posts at once (the grid's mark column).
  void DefinirValor(int linha, const QString& campo, const QVariant& valor);
  // Writes the field of every row at once, as an edit and post of each would: `visiveis` into the
  // rows the filter lets through, `ocultas` into the others ("Marcar tudo" on 100,000 rows in a
  // blink). Ends on the first row.
  void DefinirEmTodas(const QString& campo, const QVariant& visiveis, const QVariant& ocultas);
  // Writes the field of the visible rows `linhas` (0-based), as an edit and post of each would,
  // reporting each row changed (linhaAlterada); the cursor stays where it was.
  void DefinirNasLinhas(const QString& campo, const QVariant& valor, const std::vector<int>& linhas);
  int IndiceCampo(const QString& campo) const;  // -1 when the dataset has no such field

 signals:
  void dadosRecarregados();
  void linhaAlterada(int linha);

 private:
  enum class Situacao { Inalterada, Modificada, Inserida };

  void buscar();
  void buscarPendente() const;
  void exigirAberto() const;
  void exigirEdicao() const;
  int campoObrigatorio(const QString& campo) const;
  size_t linhaAtual() const;  // the stored row under the cursor; there must be one
  bool editando() const;
  cargabal::Dinheiro decimal(const TFieldDef& def, const QVariant& valor) const;
  QVariant converter(const TFieldDef& def, const QVariant& valor) const;
  bool passaFiltro(size_t linha) const;
  void guardarOriginais(size_t linha, std::vector<QVariant> originais);
  void refiltrar();
  void postarSePendente();
  TDataSetProvider* provedor() const;

  QString m_ProviderName;
  TDataSetState m_State = TDataSetState::dsInactive;
  ColunasDoConjunto m_tabela;
  std::vector<Situacao> m_situacao;                // per stored row
  std::vector<std::vector<QVariant>> m_originais;  // per stored row, its values before the first edit
  std::vector<int> m_visiveis;                     // stored rows that pass the filter, in order
  int m_atual = 0;                                 // index into m_visiveis
  bool m_eof = true;
  std::vector<QVariant> m_buffer;  // the row being edited or appended
  QString m_Filter;
  bool m_Filtered = false;
  FiltroLike m_filtro;
  int m_campoFiltro = -1;
  bool m_pendente = false;  // opened by AbrirAdiado, rows not fetched yet
};
