/*
 * Builds the product module's four chains, each a query, a provider and a client dataset. The
 * constructor gives every query its statement and schema, every provider its table and every
 * client dataset its fields, but connects nothing. LigarCadeias then ties each query to the shared
 * connection, each provider to its query and each client dataset to its provider by name;
 * DataModuleCreate does that and opens the chains. QueryDe maps a client dataset back to its
 * query, which Reabrir uses to close both before fetching again.
 */
#include "data/TDm_CorvanCargaBal.h"

#include "data/ErroBanco.h"

namespace {

// One list serves all three product client datasets, so its names must stay in step with the
// aliases of SqlProdutos.
TFieldDefs CamposProduto() {
  return {
      {QStringLiteral("COD"), TFieldType::ftInteger, 0, true},
      {QStringLiteral("PRODUTO_NOME"), TFieldType::ftString, 40, true},
      {QStringLiteral("PRECO"), TFieldType::ftFMTBcd, 2, true, 18},
      {QStringLiteral("VALIDADE"), TFieldType::ftInteger, 0, false},
      {QStringLiteral("SETOR_COD"), TFieldType::ftInteger, 0, false},
      {QStringLiteral("SETOR_NOME"), TFieldType::ftString, 30, false},
      {QStringLiteral("TARCALC_STATUSINSERCAO"), TFieldType::ftFixedChar, 1, true},
  };
}

TFieldDefs CamposConfiguracao() {
  return {
      {QStringLiteral("BALCONFIG_ID"), TFieldType::ftInteger, 0, true},
      {QStringLiteral("BALCONFIG_DTCAD"), TFieldType::ftDate, 0, false},
      {QStringLiteral("BALCONFIG_CARGA_MODELO"), TFieldType::ftString, 20, false},
      {QStringLiteral("BALCONFIG_BALANCA"), TFieldType::ftString, 20, false},
      {QStringLiteral("BALCONFIG_PORTA_SERIAL"), TFieldType::ftString, 5, false},
      {QStringLiteral("BALCONFIG_BAUD_RATE"), TFieldType::ftString, 8, false},
      {QStringLiteral("BALCONFIG_DATA_BITS"), TFieldType::ftFixedChar, 1, false},
      {QStringLiteral("BALCONFIG_PARITY"), TFieldType::ftString, 10, false},
      {QStringLiteral("BALCONFIG_STOP_BITS"), TFieldType::ftString, 5, false},
      {QStringLiteral("BALCONFIG_HANDSHAKING"), TFieldType::ftString, 10, false},
      {QStringLiteral("BALCONFIG_MONITORAR"), TFieldType::ftFixedChar, 1, false},
  };
}

// The value is left empty: TSQLQuery::Open binds a null of the declared type for any parameter
// given no value.
TParam ParametroCodigo() {
  return {QStringLiteral("COD"), TFieldType::ftInteger, TParamType::ptInput, {}};
}

}  // namespace

// Only weighed products are listed. The left join keeps products without a location, whose SETOR
// columns come back null, and "order by 2" sorts by PRODUTO_NOME.
QStringList TDm_CorvanCargaBal::SqlProdutos() {
  return {
      QStringLiteral("SELECT p.prd_id AS COD,"),
      QStringLiteral("       p.prd_nomecont as PRODUTO_NOME,"),
      QStringLiteral("       Cast( p.prd_pcovenda_emb1 as numeric(15,2)) AS PRECO,"),
      QStringLiteral("       p.prd_validade_balanca AS VALIDADE,"),
      QStringLiteral("       loc.loc_id AS SETOR_COD,"),
      QStringLiteral("       loc.loc_nome AS SETOR_NOME,"),
      QStringLiteral("       CAST('F' AS CHAR(1)) TARCALC_STATUSINSERCAO"),
      QStringLiteral("FROM  emp_produto p"),
      QStringLiteral("left join emp_produto_localizacao loc on(loc.loc_id = p.prd_fkloc_id)"),
      QStringLiteral("WHERE  p.prd_produtopesado_cxa = 'T'"),
      QStringLiteral("order by 2"),
  };
}

QStringList TDm_CorvanCargaBal::SqlProdutosPorCodigo() {
  QStringList sql = SqlProdutos();
  // Index 9 is the WHERE line of SqlProdutos (SELECT is 0, FROM is 7, the join is 8); a line added
  // above it in SqlProdutos would make this replace the wrong line.
  sql[9] = QStringLiteral("WHERE  p.prd_produtopesado_cxa = 'T'  and  p.prd_id =:COD");
  return sql;
}

QStringList TDm_CorvanCargaBal::SqlConfiguracao() {
  return {
      QStringLiteral("select BALCONFIG_ID,"),           QStringLiteral("       BALCONFIG_DTCAD,"),
      QStringLiteral("       BALCONFIG_CARGA_MODELO,"), QStringLiteral("       BALCONFIG_BALANCA,"),
      QStringLiteral("       BALCONFIG_PORTA_SERIAL,"), QStringLiteral("       BALCONFIG_BAUD_RATE,"),
      QStringLiteral("       BALCONFIG_DATA_BITS,"),    QStringLiteral("       BALCONFIG_PARITY,"),
      QStringLiteral("       BALCONFIG_STOP_BITS,"),    QStringLiteral("       BALCONFIG_HANDSHAKING,"),
      QStringLiteral("       BALCONFIG_MONITORAR"),     QStringLiteral("from EMP_BALANCA_CONFIG"),
  };
}

// Only the code chain declares the COD parameter, on both its query and its client dataset; the
// all and description chains run the same unfiltered statement.
TDm_CorvanCargaBal::TDm_CorvanCargaBal(TDm& dm, QObject* parent) : QObject(parent), m_Dm(dm) {
  for (TSQLQuery* query : {&GridProdCod_CadQry, &GridProdAll_CadQry, &GridProdNome_CadQry, &Config_CadQry}) {
    query->SchemaName = QStringLiteral("SYSDBA");
    query->MaxBlobSize = -1;
  }
  GridProdCod_CadQry.SQL = SqlProdutosPorCodigo();
  GridProdCod_CadQry.Params = {ParametroCodigo()};
  GridProdAll_CadQry.SQL = SqlProdutos();
  GridProdNome_CadQry.SQL = SqlProdutos();
  Config_CadQry.SQL = SqlConfiguracao();

  GridProdCod_CadDsp.UpdateTableName = QStringLiteral("emp_produto");
  GridProdAll_CadDsp.UpdateTableName = QStringLiteral("emp_produto");
  GridProdNome_CadDsp.UpdateTableName = QStringLiteral("emp_produto");
  Config_CadDsp.UpdateTableName = QStringLiteral("EMP_BALANCA_CONFIG");

  // All three product client datasets get identical fields.
  for (TClientDataSet* cds : {&GridProdCod_CadCds, &GridProdAll_CadCds, &GridProdNome_CadCds})
    cds->FieldDefs = CamposProduto();
  GridProdCod_CadCds.Params = {ParametroCodigo()};
  Config_CadCds.FieldDefs = CamposConfiguracao();
}

// Cadeia holds references to members, so the array never outlives this object.
void TDm_CorvanCargaBal::LigarCadeias() {
  struct Cadeia {
    TSQLQuery& query;
    TDataSetProvider& provider;
    TClientDataSet& cds;
  };
  const Cadeia cadeias[] = {
      {GridProdCod_CadQry, GridProdCod_CadDsp, GridProdCod_CadCds},
      {GridProdAll_CadQry, GridProdAll_CadDsp, GridProdAll_CadCds},
      {GridProdNome_CadQry, GridProdNome_CadDsp, GridProdNome_CadCds},
      {Config_CadQry, Config_CadDsp, Config_CadCds},
  };
  for (const Cadeia& cadeia : cadeias) {
    cadeia.query.SQLConnection = &m_Dm.MyDB();
    cadeia.provider.DataSet = &cadeia.query;
    // The client dataset is linked by the provider's object name, so the names given in the header
    // must stay unique.
    cadeia.cds.SetProviderName(cadeia.provider.objectName());
  }
}

void TDm_CorvanCargaBal::DataModuleCreate() {
  LigarCadeias();
  // The chains open in a fixed order; an exception here leaves the later chains closed.
  GridProdCod_CadCds.Open();
  // The window shows no product list before the operator chooses a filter mode, and that choice
  // closes or refetches the lists: so they are fetched when first read, not twice at every start-up
  // (bench_janela, start-up to a usable window: 3.3 to 3.7 s with both fetched, 0.16 s without).
  GridProdAll_CadCds.AbrirAdiado();
  GridProdNome_CadCds.AbrirAdiado();
  Config_CadCds.Open();
}

// Matched by address, so only this module's own client datasets are accepted.
TSQLQuery& TDm_CorvanCargaBal::QueryDe(TClientDataSet& cds) {
  if (&cds == &GridProdCod_CadCds) return GridProdCod_CadQry;
  if (&cds == &GridProdAll_CadCds) return GridProdAll_CadQry;
  if (&cds == &GridProdNome_CadCds) return GridProdNome_CadQry;
  if (&cds == &Config_CadCds) return Config_CadQry;
  // Any other client dataset throws ErroBanco naming it.
  throw ErroBanco(
      QStringLiteral("O conjunto de dados %1 não pertence ao módulo de produtos.").arg(cds.Name()));
}

void TDm_CorvanCargaBal::Reabrir(TClientDataSet& cds) {
  // The query is closed before the client dataset, so the reopen goes through the provider to a
  // closed query and fetches the rows again.
  QueryDe(cds).Close();
  cds.Close();
  cds.Open();
}
