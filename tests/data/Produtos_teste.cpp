/*
 * Checks RepositorioProdutos and the free functions CasaDescricao and AdicionarItens against a
 * temporary database that each test gets afresh through the fixture. The fixture builds the
 * database first, then a TDm from its executable folder, then the repository on that TDm's
 * connection. The tests pin the exact SQL text and which products come back, in what order. They
 * also check how columns land in a Produto, the two price decimals, lookup by code, description
 * matching, how marks pick load items, and the two texts a failed connection yields.
 */
#include <gtest/gtest.h>

#include "BancoTemporario.h"
#include "data/Carga.h"
#include "data/ErroBanco.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"

namespace {

// Keeps the codes in the order the query returned them, so comparing the vector checks both which
// products came and their order.
std::vector<int> Codigos(const std::vector<Produto>& produtos) {
  std::vector<int> codigos;
  codigos.reserve(produtos.size());
  for (const Produto& p : produtos) codigos.push_back(p.codigo);
  return codigos;
}

// Returns a reference into the given vector, so callers keep that vector alive as a local. An
// unlisted code throws, and gtest reports the throw as a failed test instead of reading a missing
// row.
const Produto& DoCodigo(const std::vector<Produto>& produtos, int codigo) {
  for (const Produto& p : produtos)
    if (p.codigo == codigo) return p;
  throw std::runtime_error("produto não listado");
}

// Members are built in declaration order: dm needs banco's folder and repositorio needs dm's
// connection, so reordering them would use an object not yet built.
class Produtos : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(banco.valido()); }

  BancoTemporario banco;
  TDm dm{banco.pastaExecutavel()};
  RepositorioProdutos repositorio{dm.MyDB()};
};

// The expected strings keep the \r\n breaks and the spacing, so any whitespace change in the SQL
// fails here; "order by 2" sorts by the second column, the name.
TEST_F(Produtos, TextosSqlExatos) {
  const QString produtos = RepositorioProdutos::SqlProdutos();
  EXPECT_EQ(produtos,
            QStringLiteral(
                "SELECT p.prd_id AS COD,\r\n       p.prd_nomecont as PRODUTO_NOME,\r\n"
                "       Cast( p.prd_pcovenda_emb1 as numeric(15,2)) AS PRECO,\r\n"
                "       p.prd_validade_balanca AS VALIDADE,\r\n       loc.loc_id AS SETOR_COD,\r\n"
                "       loc.loc_nome AS SETOR_NOME,\r\n       CAST('F' AS CHAR(1)) TARCALC_STATUSINSERCAO\r\n"
                "FROM  emp_produto p\r\n"
                "left join emp_produto_localizacao loc on(loc.loc_id = p.prd_fkloc_id)\r\n"
                "WHERE  p.prd_produtopesado_cxa = 'T'\r\norder by 2"));
  QString porCodigo = produtos;
  // The by-code query must be the list query with only the code filter added: "= 'T'\r\norder by
  // 2" becomes "= 'T'  and  p.prd_id =:COD\r\norder by 2", which keeps the two queries in step.
  porCodigo.replace(QStringLiteral("= 'T'\r\n"), QStringLiteral("= 'T'  and  p.prd_id =:COD\r\n"));
  EXPECT_EQ(RepositorioProdutos::SqlProdutosPorCodigo(), porCodigo);
  EXPECT_EQ(
      RepositorioProdutos::SqlConfiguracao(),
      QStringLiteral("select BALCONFIG_ID,\r\n       BALCONFIG_DTCAD,\r\n       BALCONFIG_CARGA_MODELO,\r\n"
                     "       BALCONFIG_BALANCA,\r\n       BALCONFIG_PORTA_SERIAL,\r\n"
                     "       BALCONFIG_BAUD_RATE,\r\n       BALCONFIG_DATA_BITS,\r\n"
                     "       BALCONFIG_PARITY,\r\n       BALCONFIG_STOP_BITS,\r\n"
                     "       BALCONFIG_HANDSHAKING,\r\n       BALCONFIG_MONITORAR\r\n"
                     "from EMP_BALANCA_CONFIG"));
}

TEST_F(Produtos, SoPesadosEmOrdemDeNome) {
  // Ordered by the name in the Brazilian collation (dictionary order, letter case and accents aside);
  // 20 and 21 are not weighed.
  EXPECT_EQ(Codigos(repositorio.Todos()), (std::vector<int>{10, 15, 11, 13, 14, 12}));
  // No configuration is expected here, and its absence comes back as an empty optional rather than
  // an error.
  EXPECT_FALSE(repositorio.LerConfiguracao().has_value());
}

TEST_F(Produtos, LinhaTrazOsCamposComAcentos) {
  const std::vector<Produto> todos = repositorio.Todos();
  const Produto& pao = DoCodigo(todos, 12);
  EXPECT_EQ(pao.nome, QStringLiteral("PÃO D'ÁGUA"));
  EXPECT_EQ(pao.preco, cargabal::Dinheiro::deDezMilesimos(185000));
  EXPECT_EQ(pao.validade, 1);
  EXPECT_EQ(pao.setorCodigo, 2);
  EXPECT_EQ(pao.setorNome, QStringLiteral("Padaria"));
  // Without a location: no sector; without a shelf life: 0.
  const Produto& semSetor = DoCodigo(todos, 13);
  EXPECT_FALSE(semSetor.setorCodigo.has_value());
  EXPECT_EQ(semSetor.setorNome, QString());
  EXPECT_EQ(semSetor.validade, 0);
}

TEST_F(Produtos, PrecoChegaComDuasCasasExatas) {
  // 39.9999 and 64.3333 are cut to two decimals by the cast of the query; 29.90 comes back exact.
  const std::vector<Produto> todos = repositorio.Todos();
  // Prices are compared in ten-thousandths: 499000 is 49.90, 400000 is 40.00 and 643300 is 64.33,
  // so only two decimals survive; the streamed code names the product of a failing row.
  for (const auto& [codigo, dezMilesimos] :
       {std::pair{10, 499000}, std::pair{11, 400000}, std::pair{13, 643300}, std::pair{14, 299000},
        std::pair{15, 100000}})
    EXPECT_EQ(DoCodigo(todos, codigo).preco.dezMilesimos(), dezMilesimos) << codigo;
}

TEST_F(Produtos, PorCodigoSoAchaProdutoPesado) {
  // Codes 20 and 21 are listed as not weighed and 999 is unknown: all three give an empty vector,
  // not an error.
  for (const auto& [codigo, linhas] :
       {std::pair{12, 1}, std::pair{20, 0}, std::pair{21, 0}, std::pair{999, 0}})
    EXPECT_EQ(repositorio.PorCodigo(codigo).size(), size_t(linhas)) << codigo;
  EXPECT_EQ(repositorio.PorCodigo(12)[0].nome, QStringLiteral("PÃO D'ÁGUA"));
}

// CasaDescricao takes the name first and the pattern second. The cases show LIKE rules anchored at
// the start only: "ALCATRA" matches "ALCATRA BOVINA" with no trailing %, "CAF_" needs exactly one
// more character, and "A%B%C" must try a later B to match "AxxBxxBxC".
TEST_F(Produtos, BuscaPorDescricaoComoLike) {
  struct Caso {
    const char* texto;
    const char* nome;
    bool casa;
  };
  const Caso casos[] = {
      {"ALCATRA", "ALCATRA BOVINA", true},
      {"ALCATRA", "alcatra bovina", false},   // letter case counts
      {"ALCATRA", "FILÉ DE ALCATRA", false},  // the start of the name
      {"PÃO D'", "PÃO D'ÁGUA", true},         // a quote is a character like any other
      {"PÃO D'", "PÃO DOCE", false},
      {"PAO", "PÃO FRANCÊS", false},  // accents count
      {"%", "", true},
      {"CAF_", "CAFÉ", true},  // _ is one character
      {"CAF_", "CAF", false},
      {"%MOÍDA", "ALCATRA MOÍDA", true},  // % any run of characters: inside the name
      {"A%B%C", "AxxBxxBxC", true},
      {"A%B%C", "AxxBxxBxD", false},
      {"' OR ''='", "' OR ''=' X", true},
      {"' OR ''='", "ALCATRA", false},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(CasaDescricao(QString::fromUtf8(caso.nome), QString::fromUtf8(caso.texto)), caso.casa)
        << caso.texto << " / " << caso.nome;
}

TEST_F(Produtos, ItensDasLinhasMarcadasNumeradosPelaPosicao) {
  const std::vector<Produto> todos = repositorio.Todos();
  std::vector<char> marcas(todos.size(), 0);
  marcas[0] = marcas[3] = 1;
  cargabal::TVektoCargaBalItens itens;
  AdicionarItens(todos, marcas, itens);
  ASSERT_EQ(itens.Count(), 2);
  EXPECT_EQ(itens[0].Codigo, 10);
  EXPECT_EQ(itens[0].Tipo, cargabal::tpvPeso);
  EXPECT_EQ(itens[0].ModeloEtiqueta, 1);
  EXPECT_EQ(itens[0].InformacaoExtra().Receita, QStringLiteral("Receita do item 1"));
  EXPECT_EQ(itens[0].Setor().Codigo, 1);
  EXPECT_EQ(itens[1].Codigo, 13);
  EXPECT_EQ(itens[1].InformacaoExtra().Receita, QStringLiteral("Receita do item 4"));
  EXPECT_EQ(itens[1].Setor().Descricao, QString());
  cargabal::TVektoCargaBalItens todosItens;
  // An empty mark vector adds every product.
  AdicionarItens(todos, {}, todosItens);
  EXPECT_EQ(todosItens.Count(), static_cast<int32_t>(todos.size()));
}

// The connections file is rewritten to point at a database file that does not exist, and
// VerificarProdutos must throw ErroBanco; reaching FAIL means nothing was thrown.
TEST_F(Produtos, FalhaDeLeituraDizOQueFazerEDepoisODetalhe) {
  banco.escreverConexoes(
      QStringLiteral("[LUMERIA]\nDatabase=%1\n").arg(banco.caminho(QStringLiteral("nao/existe.fdb"))));
  // A separate TDm and repository are built after the rewrite; the fixture's own objects are left
  // as they were.
  TDm outroDm(banco.pastaExecutavel());
  RepositorioProdutos outro(outroDm.MyDB());
  try {
    outro.VerificarProdutos();
    FAIL() << "abriu um banco que não existe";
  } catch (const ErroBanco& erro) {
    const QString& texto = erro.textoDoOperador();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Não foi possível conectar ao banco de dados \"")))
        << texto.toStdString();
    // section with -1 takes the text after the last \r\n, so the operator text must end with its
    // detail line.
    EXPECT_TRUE(texto.section(QStringLiteral("\r\n"), -1).startsWith(QStringLiteral("Detalhe: ")))
        << texto.toStdString();
    EXPECT_TRUE(erro.mensagem().contains(QStringLiteral(" Detalhe do Firebird: ")))
        << erro.mensagem().toStdString();
  }
}

}  // namespace
