// The labels of a 1,000-item Toledo MGV7 load (every side record filled, nutrition facts with the RDC 429
// block) as one PDF of 1,000 pages: the load written and read back without the disk, each label laid
// out and painted, the barcodes drawn by zint, the file finished and renamed.
//   target: 1,000 labels in at most 2 s.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/ItensToledo.h"
#include "etiqueta/ArquivoEtiqueta.h"
#include "etiqueta/ConteudoEtiqueta.h"

using namespace cargabal;

namespace {

void PdfDeEtiquetas(benchmark::State& state) {
  const int quantos = static_cast<int>(state.range(0));
  QTemporaryDir pasta;
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV7;
  bench::PreencherToledoDistinto(bal, quantos);
  const QString pdf = pasta.filePath(QStringLiteral("etiquetas.pdf"));
  for (auto _ : state) {
    const std::vector<etiqueta::ConteudoEtiqueta> etiquetas = etiqueta::MontarEtiquetas(bal, {});
    if (static_cast<int>(etiquetas.size()) != quantos) state.SkipWithError("etiquetas a menos");
    etiqueta::GravarEtiquetas(etiquetas, pdf);
  }
  state.counters["etiquetas/s"] =
      benchmark::Counter(static_cast<double>(quantos), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(PdfDeEtiquetas)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Fonts need Qt's graphical side: offscreen, without a display.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
