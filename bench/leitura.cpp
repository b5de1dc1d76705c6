// Reading a Toledo MGV6 load back: 100,000 items whose side records are all distinct (every side file
// grows with the load), written once beforehand; each run reads the folder into items (LerCarga),
// joining the side records onto them.
//   target: 100k items read in at most 0.5 s.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/ItensToledo.h"
#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/leitura/Leitura.h"

using namespace cargabal;

namespace {

void LerToledoMGV6(benchmark::State& state) {
  const int quantos = static_cast<int>(state.range(0));
  QTemporaryDir pasta;
  {
    TVektoCargaBal bal;
    bal.Modelo = modToledoMGV6;
    bench::PreencherToledoDistinto(bal, quantos);
    bal.GerarArquivos(pasta.path());
  }
  for (auto _ : state) {
    leitura::CargaLida carga = leitura::LerCarga(modToledoMGV6, pasta.path());
    if (carga.itens->Count() != quantos) state.SkipWithError("itens a menos");
    benchmark::DoNotOptimize(carga.itens.get());
    state.PauseTiming();
    carga.itens.reset();  // freeing the items is not part of reading
    state.ResumeTiming();
  }
  state.counters["itens/s"] =
      benchmark::Counter(static_cast<double>(quantos), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(LerToledoMGV6)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
