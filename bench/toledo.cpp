// Toledo MGV6 load of items whose sub-records are all distinct, so every side file grows with the
// load: build and save into a fresh temporary folder (the items are made beforehand, outside the
// timing). Prints items per second, and the ratio between the fastest run of ten times the items and
// the fastest run of the smaller load.
//   targets: 100k under 1.5 s; 10x the items in at most 11x the time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "bench/GerarRepetido.h"
#include "bench/ItensToledo.h"
#include "cargabal/carga/TVektoCargaBal.h"

using namespace cargabal;

namespace {

void ToledoMGV6(benchmark::State& state) {
  const int quantos = static_cast<int>(state.range(0));
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV6;
  bench::PreencherToledoDistinto(bal, quantos);
  bench::GerarEmPastasNovas(state, bal);
  state.SetItemsProcessed(state.iterations() * quantos);
  state.counters["itens/s"] = benchmark::Counter(quantos, benchmark::Counter::kIsIterationInvariantRate);
}

void Repetido(benchmark::internal::Benchmark* b, int repeticoes) {
  b->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1)
      ->Repetitions(repeticoes)
      ->ComputeStatistics("min", bench::Minimo)
      ->DisplayAggregatesOnly();
}

BENCHMARK(ToledoMGV6)->Arg(100000)->Apply([](benchmark::internal::Benchmark* b) { Repetido(b, 5); });
BENCHMARK(ToledoMGV6)->Arg(1000000)->Apply([](benchmark::internal::Benchmark* b) { Repetido(b, 3); });

// The same load built in memory only (the lists, without saving them), to tell the two costs apart.
void ToledoMGV6SemGravar(benchmark::State& state) {
  const int quantos = static_cast<int>(state.range(0));
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV6;
  bench::PreencherToledoDistinto(bal, quantos);
  for (auto _ : state) benchmark::DoNotOptimize(bal.Simular(false));
  state.counters["itens/s"] = benchmark::Counter(quantos, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ToledoMGV6SemGravar)->Arg(100000)->Apply([](benchmark::internal::Benchmark* b) { Repetido(b, 3); });

// The console report, plus the growth from the fastest run of the smaller load to that of the larger.
class Relatorio : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")
        m_tempos[r.run_name.str()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto menor = m_tempos.find("ToledoMGV6/100000/iterations:1/repeats:5/real_time");
    const auto maior = m_tempos.find("ToledoMGV6/1000000/iterations:1/repeats:3/real_time");
    if (menor != m_tempos.end() && maior != m_tempos.end())
      std::printf(
          "Toledo MGV6, o menor tempo de cada tamanho: 100 mil itens %.3f s (meta < 1.5 s); "
          "1 milhão %.3f s; 1M/100k %.2fx (meta <= 11x)\n",
          menor->second / 1000, maior->second / 1000, maior->second / menor->second);
    else
      for (const auto& [nome, tempo] : m_tempos) std::printf("%s: %.0f ms\n", nome.c_str(), tempo);
  }

 private:
  std::map<std::string, double> m_tempos;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Relatorio relatorio;
  benchmark::RunSpecifiedBenchmarks(&relatorio);
  benchmark::Shutdown();
  return 0;
}
