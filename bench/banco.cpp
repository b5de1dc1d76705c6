// Speed of the product chains on a shop of 100,000 weighed products: the whole fetch into the client
// dataset against isql-fb running the same SELECT on the same file, and the description search filter.

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "bench/BancoBench.h"
#include "data/Carga.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"

namespace {

constexpr int kProdutos = 100000;

QString g_pasta;  // the "executable folder" with dbxconnections.ini
QString g_banco;
QString g_isql;

// 100,000 weighed products spread over eight counters and five name prefixes, a few not weighed.
bool criarBanco(const QString& pasta) {
  g_isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
  g_pasta = pasta;
  g_banco = cargabal::bench::CriarBancoBench(pasta, kProdutos);
  return !g_banco.isEmpty();
}

// The connection stays open across iterations, as in the window after start-up.
void BM_BuscaCompletaDosProdutos(benchmark::State& state) {
  TDm dm(g_pasta);
  RepositorioProdutos repositorio(dm.MyDB());
  size_t linhas = 0;
  for (auto _ : state) {
    linhas = repositorio.Todos().size();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas"] = static_cast<double>(linhas);
}
BENCHMARK(BM_BuscaCompletaDosProdutos)->Unit(benchmark::kMillisecond)->MinTime(3);

// Connect, fetch and disconnect: the same work as one isql-fb run below.
void BM_ConexaoEBuscaDosProdutos(benchmark::State& state) {
  for (auto _ : state) {
    TDm dm(g_pasta);
    RepositorioProdutos repositorio(dm.MyDB());
    benchmark::DoNotOptimize(repositorio.Todos().size());
  }
}
BENCHMARK(BM_ConexaoEBuscaDosProdutos)->Unit(benchmark::kMillisecond)->MinTime(3);

// isql-fb running the same SELECT on the same file (its output thrown away).
void BM_IsqlMesmoSelect(benchmark::State& state) {
  const QByteArray select = (RepositorioProdutos::SqlProdutos() + u';').toUtf8();
  for (auto _ : state)
    if (!cargabal::bench::RodarIsql(g_isql, {g_banco}, select, true)) state.SkipWithError("isql-fb falhou");
}
BENCHMARK(BM_IsqlMesmoSelect)->Unit(benchmark::kMillisecond)->MinTime(3);

// The description search over the fetched rows: each iteration counts the rows of a new search text.
void BM_FiltroDeDescricao(benchmark::State& state) {
  TDm dm(g_pasta);
  RepositorioProdutos repositorio(dm.MyDB());
  const std::vector<Produto> produtos = repositorio.Todos();
  const QString textos[] = {QStringLiteral("ALCATRA"), QStringLiteral("PÃO 00")};
  int i = 0;
  long linhas = 0;
  for (auto _ : state) {
    const QString& texto = textos[i++ % 2];
    linhas = std::count_if(produtos.begin(), produtos.end(),
                           [&](const Produto& p) { return CasaDescricao(p.nome, texto); });
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas"] = static_cast<double>(linhas);
}
BENCHMARK(BM_FiltroDeDescricao)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir pasta;
  QElapsedTimer relogio;
  relogio.start();
  if (!pasta.isValid() || !criarBanco(pasta.path())) {
    std::fprintf(stderr, "Não foi possível criar o banco de %d produtos (isql-fb instalado?).\n", kProdutos);
    return 1;
  }
  std::fprintf(stderr, "Banco de %d produtos pesáveis criado em %lld ms.\n", kProdutos,
               static_cast<long long>(relogio.elapsed()));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
