#pragma once

#include <QObject>
#include <QStringList>

#include "data/TClientDataSet.h"
#include "data/TDataSetProvider.h"
#include "data/TDm.h"
#include "data/TSQLQuery.h"

// The product module: the three chains of weighed products (by code, all, by description) and the
// chain of the settings row, each a query, a provider and an in-memory client dataset.
class TDm_CorvanCargaBal : public QObject {
  Q_OBJECT
 public:
  explicit TDm_CorvanCargaBal(TDm& dm, QObject* parent = nullptr);

  // Links and opens the chains in order: code, all, description, settings. An error ends it at the
  // chain that failed; the later chains stay closed. The product lists are opened with their
  // statement checked and fetch their rows on the first read (TClientDataSet::AbrirAdiado).
  void DataModuleCreate();
  // The links of the chains (query to connection, provider to query, client dataset to provider)
  // without opening anything: for callers that open only the chains they need.
  void LigarCadeias();

  // Close the query, close the client dataset, open the client dataset: fresh rows, no marks; the
  // filter stays in force.
  void Reabrir(TClientDataSet& cds);

  // The query of a chain by its client dataset.
  TSQLQuery& QueryDe(TClientDataSet& cds);

  static QStringList SqlProdutos();
  static QStringList SqlProdutosPorCodigo();
  static QStringList SqlConfiguracao();

  TSQLQuery GridProdCod_CadQry{QStringLiteral("GridProdCod_CadQry")};
  TSQLQuery GridProdAll_CadQry{QStringLiteral("GridProdAll_CadQry")};
  TSQLQuery GridProdNome_CadQry{QStringLiteral("GridProdNome_CadQry")};
  TSQLQuery Config_CadQry{QStringLiteral("Config_CadQry")};

  TDataSetProvider GridProdCod_CadDsp{QStringLiteral("GridProdCod_CadDsp"), this};
  TDataSetProvider GridProdAll_CadDsp{QStringLiteral("GridProdAll_CadDsp"), this};
  TDataSetProvider GridProdNome_CadDsp{QStringLiteral("GridProdNome_CadDsp"), this};
  TDataSetProvider Config_CadDsp{QStringLiteral("Config_CadDsp"), this};

  TClientDataSet GridProdCod_CadCds{QStringLiteral("GridProdCod_CadCds"), this};
  TClientDataSet GridProdAll_CadCds{QStringLiteral("GridProdAll_CadCds"), this};
  TClientDataSet GridProdNome_CadCds{QStringLiteral("GridProdNome_CadCds"), this};
  TClientDataSet Config_CadCds{QStringLiteral("Config_CadCds"), this};

 private:
  TDm& m_Dm;
};
