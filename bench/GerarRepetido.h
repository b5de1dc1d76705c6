#pragma once
// Shared pieces of the load benchmarks that run under Google Benchmark: one GerarArquivos per
// iteration into a fresh folder, and the fastest run of several as the figure that counts.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "bench/Assentar.h"
#include "cargabal/carga/TVektoCargaBal.h"

namespace cargabal::bench {

// Only the run is timed: making the folder and removing the files are not part of a load.
inline void GerarEmPastasNovas(benchmark::State& estado, TVektoCargaBal& bal) {
  for (auto _ : estado) {
    estado.PauseTiming();
    auto pasta = std::make_unique<QTemporaryDir>();
    estado.ResumeTiming();
    bal.GerarArquivos(pasta->path());
    estado.PauseTiming();
    pasta.reset();
    Assentar();
    estado.ResumeTiming();
  }
}

// The machine is shared: the fastest of several runs is the figure least disturbed by other work.
inline double Minimo(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

}  // namespace cargabal::bench
