#include <gtest/gtest.h>

#include "BancoTemporario.h"
#include "data/Carga.h"
#include "data/ErroBanco.h"
#include "data/TDm_CorvanCargaBal.h"

namespace {

class Produtos : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(banco.valido());
    modulo.DataModuleCreate();
  }

  // COD of every visible row, from the first.
  static std::vector<int> codigos(TClientDataSet& cds) {
    std::vector<int> resultado;
    for (cds.First(); !cds.Eof(); cds.Next()) resultado.push_back(cds.FieldAsInteger(QStringLiteral("COD")));
    return resultado;
  }

  // Moves to the row of a product code.
  static void irPara(TClientDataSet& cds, int codigo) {
    for (cds.First(); !cds.Eof(); cds.Next())
      if (cds.FieldAsInteger(QStringLiteral("COD")) == codigo) return;
    FAIL() << "produto " << codigo << " não está no conjunto de dados";
  }

  BancoTemporario banco;
  TDm dm{banco.pastaExecutavel()};
  TDm_CorvanCargaBal modulo{dm};
};

TEST_F(Produtos, CadeiasTemOsTextosSqlExatos) {
  const QString produtos = modulo.GridProdAll_CadQry.CommandText();
  EXPECT_EQ(produtos,
            QStringLiteral(
                "SELECT p.prd_id AS COD,\r\n       p.prd_nomecont as PRODUTO_NOME,\r\n"
                "       Cast( p.prd_pcovenda_emb1 as numeric(15,2)) AS PRECO,\r\n"
                "       p.prd_validade_balanca AS VALIDADE,\r\n       loc.loc_id AS SETOR_COD,\r\n"
                "       loc.loc_nome AS SETOR_NOME,\r\n       CAST('F' AS CHAR(1)) TARCALC_STATUSINSERCAO\r\n"
                "FROM  emp_produto p\r\n"
                "left join emp_produto_localizacao loc on(loc.loc_id = p.prd_fkloc_id)\r\n"
                "WHERE  p.prd_produtopesado_cxa = 'T'\r\norder by 2"));
  EXPECT_EQ(modulo.GridProdNome_CadQry.CommandText(), produtos);
  QString porCodigo = produtos;
  porCodigo.replace(QStringLiteral("= 'T'\r\n"), QStringLiteral("= 'T'  and  p.prd_id =:COD\r\n"));
  EXPECT_EQ(modulo.GridProdCod_CadQry.CommandText(), porCodigo);
  EXPECT_TRUE(modulo.Config_CadQry.CommandText().startsWith(
      QStringLiteral("select BALCONFIG_ID,\r\n       BALCONFIG_DTCAD,")));
  EXPECT_TRUE(modulo.Config_CadQry.CommandText().endsWith(
      QStringLiteral("BALCONFIG_MONITORAR\r\nfrom EMP_BALANCA_CONFIG")));
}

TEST_F(Produtos, CriacaoAbreAsQuatroCadeiasSoComPesadosEmOrdemDeNome) {
  for (TClientDataSet* cds : {&modulo.GridProdCod_CadCds, &modulo.GridProdAll_CadCds,
                              &modulo.GridProdNome_CadCds, &modulo.Config_CadCds})
    EXPECT_TRUE(cds->Active()) << cds->Name().toStdString();
  EXPECT_EQ(modulo.GridProdCod_CadCds.RecordCount(), 0);
  EXPECT_EQ(modulo.Config_CadCds.RecordCount(), 0);
  // Ordered by the name in the Brazilian collation (dictionary order, letter case and accents aside);
  // 20 and 21 are not weighed.
  const std::vector<int> esperados = {10, 15, 11, 13, 14, 12};
  EXPECT_EQ(codigos(modulo.GridProdAll_CadCds), esperados);
  EXPECT_EQ(codigos(modulo.GridProdNome_CadCds), esperados);
}

TEST_F(Produtos, LinhaTrazOsCamposComAcentosEMarcaF) {
  TClientDataSet& cds = modulo.GridProdAll_CadCds;
  irPara(cds, 12);
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("PRODUTO_NOME")), QStringLiteral("PÃO D'ÁGUA"));
  EXPECT_EQ(cds.FieldAsMoney(QStringLiteral("PRECO")), cargabal::Dinheiro::deDezMilesimos(185000));
  EXPECT_EQ(cds.FieldAsInteger(QStringLiteral("VALIDADE")), 1);
  EXPECT_EQ(cds.FieldAsInteger(QStringLiteral("SETOR_COD")), 2);
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("SETOR_NOME")), QStringLiteral("Padaria"));
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("TARCALC_STATUSINSERCAO")), QStringLiteral("F"));
}

TEST_F(Produtos, ProdutoSemLocalizacaoTemSetorVazio) {
  TClientDataSet& cds = modulo.GridProdAll_CadCds;
  irPara(cds, 13);
  EXPECT_TRUE(cds.FieldIsNull(QStringLiteral("SETOR_COD")));
  EXPECT_EQ(cds.FieldAsInteger(QStringLiteral("SETOR_COD")), 0);
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("SETOR_NOME")), QString());
  EXPECT_EQ(cds.FieldAsInteger(QStringLiteral("VALIDADE")), 0);
}

TEST_F(Produtos, PrecoChegaComDuasCasasExatas) {
  struct Caso {
    int codigo;
    int64_t dezMilesimos;
    const char* texto;
  };
  // 39.9999 and 64.3333 are cut to two decimals by the cast of the query; 29.90 comes back exact.
  for (const Caso& caso : {Caso{10, 499000, "49.90"}, Caso{11, 400000, "40.00"}, Caso{13, 643300, "64.33"},
                           Caso{14, 299000, "29.90"}, Caso{15, 100000, "10.00"}}) {
    TClientDataSet& cds = modulo.GridProdAll_CadCds;
    irPara(cds, caso.codigo);
    EXPECT_EQ(cds.FieldAsMoney(QStringLiteral("PRECO")).dezMilesimos(), caso.dezMilesimos) << caso.codigo;
    EXPECT_EQ(cds.FieldAsString(QStringLiteral("PRECO")), QString::fromLatin1(caso.texto)) << caso.codigo;
    EXPECT_EQ(cds.Valor(cds.RecNo() - 1, QStringLiteral("PRECO")).toString(),
              QString::fromLatin1(caso.texto));
  }
}

TEST_F(Produtos, CadeiaPorCodigoSoAchaProdutoPesado) {
  struct Caso {
    int codigo;
    int linhas;
  };
  TClientDataSet& cds = modulo.GridProdCod_CadCds;
  for (const Caso& caso : {Caso{12, 1}, Caso{20, 0}, Caso{21, 0}, Caso{999, 0}}) {
    modulo.QueryDe(cds).Close();
    cds.Close();
    cds.FetchParams();
    cds.SetParamAsInteger(QStringLiteral("COD"), caso.codigo);
    cds.Open();
    EXPECT_EQ(cds.RecordCount(), caso.linhas) << caso.codigo;
  }
  // Reopened, the chain runs again with the code last given.
  modulo.Reabrir(cds);
  EXPECT_EQ(cds.RecordCount(), 0);
}

TEST_F(Produtos, FiltroDeDescricaoSobreviveAReabertura) {
  TClientDataSet& cds = modulo.GridProdNome_CadCds;
  cds.SetFiltered(false);
  cds.SetFilter(FiltroDescricao(QStringLiteral("ALCATRA")));
  cds.SetFiltered(true);
  EXPECT_EQ(cds.Filter(), QStringLiteral("PRODUTO_NOME LIKE'ALCATRA%'"));
  EXPECT_EQ(codigos(cds), (std::vector<int>{10, 11}));
  modulo.Reabrir(cds);
  EXPECT_EQ(codigos(cds), (std::vector<int>{10, 11}));

  cds.SetFilter(FiltroDescricao(QStringLiteral("PÃO D'")));
  EXPECT_EQ(codigos(cds), (std::vector<int>{12}));
  cds.SetFilter(FiltroDescricao(QStringLiteral("FEIJÃO")));
  EXPECT_EQ(cds.RecordCount(), 0);
  EXPECT_TRUE(cds.Eof());
}

TEST_F(Produtos, MarcasVivemEmMemoriaAteReabrir) {
  TClientDataSet& cds = modulo.GridProdAll_CadCds;
  cds.DefinirValor(3, QStringLiteral("TARCALC_STATUSINSERCAO"), QStringLiteral("T"));
  EXPECT_EQ(cds.Valor(3, QStringLiteral("TARCALC_STATUSINSERCAO")).toString(), QStringLiteral("T"));
  // Every row of the walk is counted: marked rows keep their positions.
  cds.First();
  cds.Edit();
  cds.SetFieldAsString(QStringLiteral("TARCALC_STATUSINSERCAO"), QStringLiteral("T"));
  cds.Next();
  cargabal::TVektoCargaBalItens itens;
  AdicionarItens(cds, itens, true);
  ASSERT_EQ(itens.Count(), 2);
  EXPECT_EQ(itens[0].Codigo, 10);
  EXPECT_EQ(itens[0].InformacaoExtra().Receita, QStringLiteral("Receita do item 1"));
  EXPECT_EQ(itens[1].Codigo, 13);
  EXPECT_EQ(itens[1].InformacaoExtra().Receita, QStringLiteral("Receita do item 4"));
  EXPECT_EQ(itens[1].Setor().Descricao, QString());

  modulo.Reabrir(cds);
  cargabal::TVektoCargaBalItens depois;
  AdicionarItens(cds, depois, true);
  EXPECT_EQ(depois.Count(), 0);
}

TEST_F(Produtos, ConjuntoFechadoRecusaNavegacaoELeitura) {
  TClientDataSet& cds = modulo.GridProdCod_CadCds;
  modulo.QueryDe(cds).Close();
  cds.Close();
  const QString esperado =
      QStringLiteral("Operação não permitida: o conjunto de dados GridProdCod_CadCds está fechado.");
  const std::vector<std::function<void()>> operacoes = {
      [&] { cds.First(); },
      [&] { cds.Next(); },
      [&] { (void)cds.RecordCount(); },
      [&] { (void)cds.FieldAsString(QStringLiteral("COD")); },
      [&] { (void)cds.FieldAsInteger(QStringLiteral("COD")); },
      [&] { cds.Edit(); },
      [&] { cds.Append(); },
      [&] { cds.DefinirValor(0, QStringLiteral("TARCALC_STATUSINSERCAO"), QStringLiteral("T")); },
  };
  for (size_t i = 0; i < operacoes.size(); ++i) {
    try {
      operacoes[i]();
      ADD_FAILURE() << "operação " << i << " não recusou";
    } catch (const ErroBanco& erro) {
      EXPECT_EQ(erro.mensagem(), esperado) << i;
    }
  }
  EXPECT_TRUE(cds.Eof());
  EXPECT_FALSE(cds.Valor(0, QStringLiteral("COD")).isValid());
}

TEST_F(Produtos, EscritaExigeEdicao) {
  TClientDataSet& cds = modulo.GridProdAll_CadCds;
  cds.First();
  EXPECT_THROW(cds.SetFieldAsString(QStringLiteral("TARCALC_STATUSINSERCAO"), QStringLiteral("T")),
               ErroBanco);
  EXPECT_THROW((void)cds.FieldAsString(QStringLiteral("NAO_EXISTE")), ErroBanco);
  cds.Edit();
  cds.SetFieldAsString(QStringLiteral("TARCALC_STATUSINSERCAO"), QStringLiteral("T"));
  cds.Cancel();
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("TARCALC_STATUSINSERCAO")), QStringLiteral("F"));
}

TEST_F(Produtos, FalhaNaCriacaoParaNaCadeiaQueFalhou) {
  banco.escreverConexoes(
      QStringLiteral("[LUMERIA]\nDatabase=%1\n").arg(banco.caminho(QStringLiteral("nao/existe.fdb"))));
  TDm outroDm(banco.pastaExecutavel());
  TDm_CorvanCargaBal outro(outroDm);
  EXPECT_THROW(outro.DataModuleCreate(), ErroBanco);
  for (TClientDataSet* cds : {&outro.GridProdCod_CadCds, &outro.GridProdAll_CadCds,
                              &outro.GridProdNome_CadCds, &outro.Config_CadCds})
    EXPECT_FALSE(cds->Active());
}

}  // namespace
