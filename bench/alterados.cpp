// Speed of the window's "  Alterados" mode on a large shop: 100,000 weighed products all sent once
// ("  Todos", "Marcar tudo", "Gerar"), then 1,000 prices changed in the database. Choosing the mode
// (fetch every product, compare with the folder's record, tick and show the changed ones): 1 s.
// Also reported: the comparison alone over the products already fetched, and the record read.
// The machine is shared, so each figure is the fastest of a few runs.
//
//   bench_alterados [PRODUTOS] [ALTERADOS]     (default 100000 and 1000)

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/Programa.h"
#include "app/U_CorvanCargaBal.h"
#include "bench/BancoBench.h"
#include "bench/JanelaBench.h"
#include "cargabal/carga/RegistroEnviados.h"
#include "data/Carga.h"
#include "data/ProdutosAlterados.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"

namespace {

int g_produtos = 100000;
int g_alterados = 1000;

// The weighed products over eight counters, one product not weighed, and the settings row
// "Toledo MGV5".
bool CriarBanco(const QString& pasta) {
  return !cargabal::bench::CriarBancoBench(pasta, g_produtos).isEmpty();
}

using cargabal::bench::EscolherModo;
using cargabal::bench::g_mensagens;
using cargabal::bench::g_programa;
using cargabal::bench::Janela;
using cargabal::bench::kRodadas;
using cargabal::bench::MarcarTudo;
using cargabal::bench::Melhor;
using cargabal::bench::Pintar;

void Relatar(const char* oque, double segundos, const char* alvo) {
  std::printf("%-52s %8.3f s   alvo %s\n", oque, segundos, alvo);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  if (argc > 1) g_produtos = std::max(1, QByteArray(argv[1]).toInt());
  if (argc > 2) g_alterados = std::clamp(QByteArray(argv[2]).toInt(), 1, g_produtos);
  QTemporaryDir pasta;
  if (!pasta.isValid() || !CriarBanco(pasta.path())) {
    std::fprintf(stderr, "Não foi possível criar o banco de %d produtos (isql-fb instalado?).\n", g_produtos);
    return 1;
  }
  std::printf("\"  Alterados\" com %d produtos pesáveis, %d alterados (o melhor de %d rodadas)\n", g_produtos,
              g_alterados, kRodadas);
  g_programa =
      std::make_unique<Programa>(g_mensagens, QDir(pasta.path()).filePath(QStringLiteral("CorvanCargaBal")));
  Janela().show();
  Pintar();

  // Every product sent once: the folder's record holds them all.
  EscolherModo(2);
  MarcarTudo(true);
  Janela().btnGerarArquivoClick();

  // The shop changes some prices.
  {
    QSqlDatabase banco = g_programa->Dm().MyDB().Banco();
    banco.transaction();
    QSqlQuery consulta(banco);
    const int passo = std::max(1, g_produtos / g_alterados);
    consulta.exec(QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = prd_pcovenda_emb1 + 1 "
                                 "WHERE MOD(prd_id, %1) = 0 AND prd_id <= %2")
                      .arg(passo)
                      .arg(passo * g_alterados));
    banco.commit();
  }

  const double todosModo = Melhor(
      [] {
        EscolherModo(0);
        Pintar();
      },
      [] {
        EscolherModo(2);
        Pintar();
      });
  Relatar("\"  Todos\" (referência: a mesma leitura dos produtos)", todosModo, "(referência)");

  const double modo = Melhor(
      [] {
        EscolherModo(0);
        Pintar();
      },
      [] {
        EscolherModo(TF_CorvanCArgaBal::ModoAlterados);
        Pintar();
      });
  Relatar("\"  Alterados\" (ler, comparar, marcar, mostrar)", modo, "1 s");
  if (Janela().FiltroGrade()->rowCount() != g_alterados)
    std::fprintf(stderr, "a grade mostra %d produtos, não %d\n", Janela().FiltroGrade()->rowCount(),
                 g_alterados);

  const std::vector<Produto>& todos = Janela().ModeloGrade()->produtos();
  const QString pastaCarga = PastaCarga(Janela().PastaExecutavel(), cargabal::modToledoMGV5);
  size_t quantos = 0;
  const double comparar = Melhor(
      nullptr, [&] { quantos = ProdutosAlterados(todos, cargabal::modToledoMGV5, pastaCarga).size(); });
  Relatar("Comparação só (produtos já lidos)", comparar, "(referência)");
  if (quantos != static_cast<size_t>(g_alterados))
    std::fprintf(stderr, "%zu alterados na comparação\n", quantos);
  const double linhas = Melhor(nullptr, [&] { quantos = ProdutosEnviaveis(todos).size(); });
  Relatar("Produtos das linhas lidas (valores dos itens)", linhas, "(referência)");
  const std::vector<cargabal::ProdutoEnviado> atuais = ProdutosEnviaveis(todos);
  const cargabal::RegistroEnviados registro =
      cargabal::RegistroEnviados::Carregar(pastaCarga, cargabal::modToledoMGV5);
  const double soComparar = Melhor(nullptr, [&] {
    quantos = cargabal::CompararComEnviados(atuais, registro, cargabal::modToledoMGV5).size();
  });
  Relatar("Comparação com o registro (valores já lidos)", soComparar, "(referência)");
  const double ler = Melhor(nullptr, [&] {
    quantos = cargabal::RegistroEnviados::Carregar(pastaCarga, cargabal::modToledoMGV5).Produtos().size();
  });
  Relatar("Leitura do registro .cargabal-enviados", ler, "(referência)");

  g_programa.reset();
  return 0;
}
