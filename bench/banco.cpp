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
#include <cstdio>
#include <memory>

#include "bench/BancoBench.h"
#include "data/Carga.h"
#include "data/TDm_CorvanCargaBal.h"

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
void BM_BuscaCompletaNoConjuntoDeDados(benchmark::State& state) {
  TDm dm(g_pasta);
  TDm_CorvanCargaBal modulo(dm);
  modulo.LigarCadeias();
  for (auto _ : state) {
    modulo.Reabrir(modulo.GridProdAll_CadCds);
    benchmark::DoNotOptimize(modulo.GridProdAll_CadCds.RecordCount());
  }
  state.counters["linhas"] = modulo.GridProdAll_CadCds.RecordCount();
}
BENCHMARK(BM_BuscaCompletaNoConjuntoDeDados)->Unit(benchmark::kMillisecond)->MinTime(3);

// Connect, fetch and disconnect: the same work as one isql-fb run below.
void BM_ConexaoEBuscaNoConjuntoDeDados(benchmark::State& state) {
  for (auto _ : state) {
    TDm dm(g_pasta);
    TDm_CorvanCargaBal modulo(dm);
    modulo.LigarCadeias();
    modulo.GridProdAll_CadCds.Open();
    benchmark::DoNotOptimize(modulo.GridProdAll_CadCds.RecordCount());
  }
}
BENCHMARK(BM_ConexaoEBuscaNoConjuntoDeDados)->Unit(benchmark::kMillisecond)->MinTime(3);

// isql-fb running the chain's SELECT on the same file (its output thrown away).
void BM_IsqlMesmoSelect(benchmark::State& state) {
  const QByteArray select = (TDm_CorvanCargaBal::SqlProdutos().join(QStringLiteral("\r\n")) + u';').toUtf8();
  for (auto _ : state)
    if (!cargabal::bench::RodarIsql(g_isql, {g_banco}, select, true)) state.SkipWithError("isql-fb falhou");
}
BENCHMARK(BM_IsqlMesmoSelect)->Unit(benchmark::kMillisecond)->MinTime(3);

// The description search on the fetched rows: each iteration sets a new filter text.
void BM_FiltroDeDescricao(benchmark::State& state) {
  TDm dm(g_pasta);
  TDm_CorvanCargaBal modulo(dm);
  modulo.LigarCadeias();
  TClientDataSet& cds = modulo.GridProdNome_CadCds;
  cds.Open();
  cds.SetFilter(FiltroDescricao(QStringLiteral("QUEIJO")));
  cds.SetFiltered(true);
  const QString filtros[] = {FiltroDescricao(QStringLiteral("ALCATRA")),
                             FiltroDescricao(QStringLiteral("PÃO 00"))};
  int i = 0;
  for (auto _ : state) {
    cds.SetFilter(filtros[i++ % 2]);
    benchmark::DoNotOptimize(cds.RecordCount());
  }
  state.counters["linhas"] = cds.RecordCount();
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
