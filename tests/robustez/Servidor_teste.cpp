// The product chains, the settings save and the export over a real Firebird server on 127.0.0.1,
// reached as "127.0.0.1/PORTA:/caminho/CORVAN.FDB" the way a shop's back office reaches its server;
// and what happens when that server is down at start or goes away between two commands.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "ServidorFirebird.h"
#include "SistemaArquivos.h"
#include "cargabal/carga/TVektoCargaBal.h"
#include "data/Carga.h"
#include "data/ErroBanco.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"

using namespace cargabal;

namespace {

// By name: ALCATRA BOVINA, CAFÉ EM GRÃOS (no sector, no shelf life, four decimals), PÃO D'ÁGUA.
const char* const kProdutos = R"(
INSERT INTO emp_produto_localizacao (loc_id, loc_nome) VALUES (1, 'Açougue');
INSERT INTO emp_produto_localizacao (loc_id, loc_nome) VALUES (2, 'Padaria');
INSERT INTO emp_produto VALUES (10, 'ALCATRA BOVINA', 49.90, 3, 1, 'T');
INSERT INTO emp_produto VALUES (11, 'PÃO D''ÁGUA', 18.5, 1, 2, 'T');
INSERT INTO emp_produto VALUES (12, 'CAFÉ EM GRÃOS', 64.3333, NULL, NULL, 'T');
INSERT INTO emp_produto VALUES (20, 'ARROZ 5KG', 27.90, NULL, 1, 'F');
)";

ServidorFirebird* g_servidor = nullptr;

// One server for the whole run: starting it takes a few seconds.
class AmbienteServidor : public testing::Environment {
 public:
  void SetUp() override {
    g_servidor = new ServidorFirebird;
    g_servidor->iniciar();
  }
  void TearDown() override {
    delete g_servidor;
    g_servidor = nullptr;
  }
};

const testing::Environment* const g_ambiente = testing::AddGlobalTestEnvironment(new AmbienteServidor);

class Servidor : public testing::Test {
 protected:
  void SetUp() override {
    if (!QFileInfo::exists(QStringLiteral("/usr/sbin/firebird")) && !g_servidor->ativo()) {
      GTEST_SKIP() << "servidor Firebird não instalado (pacote firebird3.0-server): " << motivo();
    }
    // A test that stopped the server and failed before starting it again must not sink the next ones.
    if (!g_servidor->ativo()) {
      ASSERT_TRUE(g_servidor->iniciar()) << motivo();
    }
    static int contador = 0;
    banco = g_servidor->pastaDados() + QStringLiteral("/CORVAN%1.FDB").arg(++contador);
    QString erro;
    ASSERT_TRUE(g_servidor->criarBanco(banco, QString::fromUtf8(kProdutos) + sqlExtra(), &erro))
        << erro.toStdString();
    QFile conexoes(QDir(exe.path()).filePath(QStringLiteral("dbxconnections.ini")));
    ASSERT_TRUE(conexoes.open(QIODevice::WriteOnly));
    conexoes.write(g_servidor->arquivoConexoes(banco));
    conexoes.close();
    dm = std::make_unique<TDm>(exe.path());
    modulo = std::make_unique<RepositorioProdutos>(dm->MyDB());
  }
  void TearDown() override {
    modulo.reset();
    dm.reset();
  }

  virtual QString sqlExtra() const { return {}; }
  static std::string motivo() { return g_servidor->motivo().toStdString(); }

  // The first column of a query, read through the server by another client, rows joined by "; ".
  std::string consultar(const QString& sql) const {
    QString erro;
    const QStringList valores = g_servidor->consultar(banco, sql, &erro);
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    return valores.join(QStringLiteral("; ")).toStdString();
  }

  // The message of the database error a command ends with; empty when it worked.
  static QString Erro(const std::function<void()>& comando) {
    try {
      comando();
    } catch (const ErroBanco& erro) {
      return erro.mensagem();
    }
    return {};
  }

  void SalvarModelo(const QString& formato) {
    const std::optional<ConfiguracaoBalanca> lida = modulo->LerConfiguracao();
    ConfiguracaoBalanca nova = lida.value_or(ConfiguracaoBalanca{});
    nova.cargaModelo = formato;
    nova.balanca = QStringLiteral("Nenhuma");
    nova.stopBits = QStringLiteral("s1,5");
    nova.monitorar = QStringLiteral("T");
    modulo->GravarConfiguracao(lida, nova);
  }

  QTemporaryDir exe;
  QString banco;
  std::unique_ptr<TDm> dm;
  std::unique_ptr<RepositorioProdutos> modulo;
};

// The items the window makes of the three weighed products, all marked, built by hand.
void ItensEsperados(TVektoCargaBalItens& itens) {
  struct Linha {
    int32_t codigo;
    const char* nome;
    int64_t preco;
    int16_t validade;
    const char* setor;
  };
  const Linha linhas[] = {{10, "ALCATRA BOVINA", 499000, 3, "Açougue"},
                          {12, "CAFÉ EM GRÃOS", 643300, 0, ""},
                          {11, "PÃO D'ÁGUA", 185000, 1, "Padaria"}};
  int posicao = 0;
  for (const Linha& l : linhas) {
    TVektoCargaBalItem& item = itens.New();
    item.ModeloEtiqueta = 1;
    item.Tipo = tpvPeso;
    item.Codigo = l.codigo;
    item.Descricao = QString::fromUtf8(l.nome);
    item.ValorVenda = Dinheiro::deDezMilesimos(l.preco);
    item.Validade = l.validade;
    item.InformacaoExtra().Receita = QStringLiteral("Receita do item %1").arg(++posicao);
    item.Setor().Codigo = 1;
    item.Setor().Descricao = QString::fromUtf8(l.setor);
  }
}

// The load of those items, written into a folder of its own.
QMap<QString, QByteArray> CargaEsperada(TVektoCargaBalModelo modelo, const QString& pasta) {
  TVektoCargaBal bal;
  bal.Modelo = modelo;
  ItensEsperados(bal.Produtos());
  QDir().mkpath(pasta);
  bal.GerarArquivos(pasta);
  return ConteudoDaPasta(pasta);
}

TEST_F(Servidor, ProdutosCargaEConfiguracaoPelaRede) {
  ASSERT_NO_THROW(modulo->VerificarProdutos());
  EXPECT_TRUE(dm->MyDB().Connected());
  const std::vector<Produto> todos = modulo->Todos();
  EXPECT_EQ(todos.size(), size_t{3});
  EXPECT_FALSE(modulo->LerConfiguracao().has_value());

  // By code, as the window searches.
  const std::vector<Produto> codigo = modulo->PorCodigo(11);
  ASSERT_EQ(codigo.size(), size_t{1});
  EXPECT_EQ(codigo[0].nome, QStringLiteral("PÃO D'ÁGUA"));
  EXPECT_EQ(codigo[0].preco, Dinheiro::deDezMilesimos(185000));

  // By description, a quote being a character like any other.
  EXPECT_EQ(std::count_if(todos.begin(), todos.end(),
                          [](const Produto& p) { return CasaDescricao(p.nome, QStringLiteral("PÃO D'")); }),
            1);

  // Every product marked and generated: the same bytes as the items built by hand.
  for (const TVektoCargaBalModelo modelo : {modToledoMGV5, modFilizola}) {
    TVektoCargaBal bal;
    bal.Modelo = modelo;
    AdicionarItens(todos, std::vector<char>(todos.size(), 1), bal.Produtos());
    ASSERT_EQ(bal.Produtos().Count(), 3);
    const QString pasta = PastaCarga(exe.path(), modelo);
    QDir().mkpath(pasta);
    bal.GerarArquivos(pasta);
    const QString outra = exe.filePath(QStringLiteral("esperado%1").arg(modelo));
    EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta), CargaEsperada(modelo, outra)), "");
  }

  // The settings row: inserted on the first save, updated on the next, read back by another client.
  ASSERT_NO_THROW(SalvarModelo(QStringLiteral("Filizola")));
  EXPECT_EQ(consultar(QStringLiteral(
                "SELECT BALCONFIG_CARGA_MODELO FROM EMP_BALANCA_CONFIG WHERE BALCONFIG_ID = 1;")),
            "Filizola");
  ASSERT_NO_THROW(SalvarModelo(QStringLiteral("Toledo MGV5")));
  EXPECT_EQ(consultar(QStringLiteral("SELECT BALCONFIG_CARGA_MODELO || '|' || BALCONFIG_STOP_BITS || '|' || "
                                     "BALCONFIG_MONITORAR FROM EMP_BALANCA_CONFIG;")),
            "Toledo MGV5|s1,5|T");
}

class ServidorComConfiguracao : public Servidor {
 protected:
  QString sqlExtra() const override {
    return QStringLiteral(
        "INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO, BALCONFIG_MONITORAR) "
        "VALUES (1, 'Filizola', 'F');\n");
  }
};

TEST_F(ServidorComConfiguracao, GravacaoRecusadaNaoMudaALinha) {
  // Nothing read: a row 1 is inserted, which the key refuses; the row stays as it was.
  ConfiguracaoBalanca nova;
  nova.cargaModelo = QStringLiteral("Duplicada");
  nova.monitorar = QStringLiteral("T");
  const QString mensagem = Erro([&] { modulo->GravarConfiguracao(std::nullopt, nova); });
  EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Erro ao gravar as configurações da balança")))
      << mensagem.toStdString();
  EXPECT_FALSE(mensagem.contains(g_servidor->senha()));

  EXPECT_EQ(consultar(QStringLiteral("SELECT BALCONFIG_ID || '|' || BALCONFIG_CARGA_MODELO || '|' || "
                                     "BALCONFIG_MONITORAR FROM EMP_BALANCA_CONFIG;")),
            "1|Filizola|F");
  EXPECT_EQ(modulo->LerConfiguracao()->cargaModelo, QStringLiteral("Filizola"));
}

TEST_F(Servidor, ForaDoArNaPartidaEDepoisReconecta) {
  ASSERT_TRUE(g_servidor->parar()) << motivo();
  const QString mensagem = Erro([&] { modulo->VerificarProdutos(); });
  EXPECT_TRUE(mensagem.startsWith(
      QStringLiteral("Não foi possível conectar ao banco de dados \"%1\"").arg(g_servidor->endereco(banco))))
      << mensagem.toStdString();
  EXPECT_FALSE(mensagem.contains(g_servidor->senha()));
  EXPECT_FALSE(dm->MyDB().Connected());

  // The server comes back: the next command connects.
  ASSERT_TRUE(g_servidor->iniciar()) << motivo();
  EXPECT_EQ(Erro([&] { EXPECT_EQ(modulo->Todos().size(), size_t{3}); }).toStdString(), "");
  EXPECT_EQ(Erro([&] { SalvarModelo(QStringLiteral("Filizola")); }).toStdString(), "");
}

TEST_F(Servidor, ConexaoPerdidaEntreDoisComandos) {
  ASSERT_NO_THROW(modulo->VerificarProdutos());
  ASSERT_TRUE(g_servidor->parar()) << motivo();

  // Commands while the server is away fail with a message, and lose nothing.
  const QString mensagem = Erro([&] { modulo->Todos(); });
  EXPECT_FALSE(mensagem.isEmpty());
  EXPECT_FALSE(mensagem.contains(g_servidor->senha()));
  EXPECT_FALSE(Erro([&] { SalvarModelo(QStringLiteral("Toledo MGV5")); }).isEmpty());

  // Back again: the next commands work without restarting the program.
  ASSERT_TRUE(g_servidor->iniciar()) << motivo();
  EXPECT_EQ(Erro([&] { EXPECT_EQ(modulo->Todos().size(), size_t{3}); }).toStdString(), "");
  EXPECT_EQ(Erro([&] { SalvarModelo(QStringLiteral("Filizola")); }).toStdString(), "");
  EXPECT_EQ(consultar(QStringLiteral("SELECT BALCONFIG_CARGA_MODELO FROM EMP_BALANCA_CONFIG;")), "Filizola");
}

#ifdef CARGABAL_PROGRAMA
TEST_F(ServidorComConfiguracao, ExportarComoUmaTarefaAgendada) {
  QProcess programa;
  programa.start(QStringLiteral(CARGABAL_PROGRAMA),
                 {QStringLiteral("exportar"), QStringLiteral("--pasta-executavel"), exe.path()});
  ASSERT_TRUE(programa.waitForFinished(120000));
  const QString erros = QString::fromUtf8(programa.readAllStandardError());
  ASSERT_EQ(programa.exitCode(), 0) << erros.toStdString();
  const QString pasta = PastaCarga(exe.path(), modFilizola);
  const QMap<QString, QByteArray> esperado =
      CargaEsperada(modFilizola, exe.filePath(QStringLiteral("esperado")));
  // The window's Filizola run keeps only the item file.
  EXPECT_TRUE(ConteudoDaPasta(pasta).value(QStringLiteral("CADTXT.TXT")) ==
              esperado.value(QStringLiteral("CADTXT.TXT")));
  EXPECT_FALSE(erros.contains(g_servidor->senha()));
}

// A scheduled job retries a server that is away (exit 5), not a login or a database the server refuses
// (exit 1).
TEST_F(ServidorComConfiguracao, ExportarSeparaServidorForaDoArDeRecusa) {
  const QString ini = QDir(exe.path()).filePath(QStringLiteral("dbxconnections.ini"));
  const QByteArray original = g_servidor->arquivoConexoes(banco);
  const auto exportar = [&](const QByteArray& conexoes) {
    QFile arquivo(ini);
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conexoes);
    arquivo.close();
    QProcess programa;
    programa.start(QStringLiteral(CARGABAL_PROGRAMA),
                   {QStringLiteral("exportar"), QStringLiteral("--pasta-executavel"), exe.path()});
    EXPECT_TRUE(programa.waitForFinished(120000));
    const QString erros = QString::fromUtf8(programa.readAllStandardError());
    EXPECT_FALSE(erros.contains(g_servidor->senha())) << erros.toStdString();
    return std::make_pair(programa.exitCode(), erros);
  };
  QByteArray senhaErrada = original;
  senhaErrada.replace(g_servidor->senha().toUtf8(), "senha-errada");
  EXPECT_EQ(exportar(senhaErrada).first, 1);
  QByteArray semArquivo = original;
  semArquivo.replace(QFile::encodeName(banco), QFile::encodeName(banco + QStringLiteral(".nao-existe")));
  EXPECT_EQ(exportar(semArquivo).first, 1);

  ASSERT_TRUE(g_servidor->parar()) << motivo();
  const auto [codigo, erros] = exportar(original);
  EXPECT_EQ(codigo, 5) << erros.toStdString();
  EXPECT_TRUE(erros.contains(QStringLiteral("Não foi possível conectar ao banco de dados")))
      << erros.toStdString();
  ASSERT_TRUE(g_servidor->iniciar()) << motivo();
}
#endif

}  // namespace
