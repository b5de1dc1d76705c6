#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "data/Campos.h"

class TSQLQuery;

// How an update finds its row: by every old column value.
enum class TUpdateMode { upWhereAll };

// One pending change of a client dataset, as the provider applies it.
struct TAlteracao {
  enum Tipo { Insercao, Modificacao } tipo = Insercao;
  std::vector<QVariant> antigos;  // old values (modifications), in field order
  std::vector<QVariant> novos;    // new values, in field order
  std::vector<bool> alterados;    // which fields the change touched (modifications)
};

// Packs the rows of its query for a client dataset and turns the dataset's pending changes into
// parameterised INSERT and UPDATE statements on UpdateTableName, in one transaction.
class TDataSetProvider : public QObject {
  Q_OBJECT
 public:
  explicit TDataSetProvider(const QString& nome, QObject* owner = nullptr);

  TSQLQuery* DataSet = nullptr;
  TUpdateMode UpdateMode = TUpdateMode::upWhereAll;
  QString UpdateTableName;

  // Applies every change or none: the first failure rolls the transaction back and throws ErroBanco.
  void ApplyUpdates(const TFieldDefs& campos, const std::vector<TAlteracao>& alteracoes);
};
