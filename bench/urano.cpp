// Urano, Urano S, Urano URF32 and Ramuza loads of items that all carry a recipe and nutrition facts:
// time to build every record and save the files into a fresh folder, for 100,000 and 1,000,000 items.
//   targets: 100k under 0.5 s for each model; 10x the items in at most 11x the time.
// The items are made once per size, outside the timing; each run is one GerarArquivos. The summary
// takes the fastest run of each case, with its wall and process CPU time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "bench/GerarRepetido.h"
#include "cargabal/carga/TVektoCargaBal.h"

using namespace cargabal;

namespace {

constexpr long kPequena = 100000;
constexpr long kGrande = 1000000;

// One load per size, shared by the four models (a run never changes these items). Every field fits
// its columns, so no run spends time on truncation notes, except the Ramuza sequence number, which
// every item from the ten-thousandth on overflows.
TVektoCargaBal& Carga(long n) {
  static std::map<long, std::unique_ptr<TVektoCargaBal>> cargas;
  std::unique_ptr<TVektoCargaBal>& carga = cargas[n];
  if (carga) return *carga;
  carga = std::make_unique<TVektoCargaBal>();
  carga->Produtos().Reservar(static_cast<int32_t>(n));
  for (long k = 0; k < n; ++k) {
    TVektoCargaBalItem& i = carga->Produtos().New();
    const QString numero = QString::number(k);
    i.Codigo = static_cast<int32_t>(k % 9999 + 1);  // fits the four-digit recipe number of URF32
    i.Tipo = k % 5 == 0 ? tpvUnidade : tpvPeso;
    i.Descricao = QStringLiteral("PESÁVEL ") + numero;
    i.ValorVenda = Dinheiro::deDezMilesimos(100000 + k * 37);
    i.Validade = static_cast<int16_t>(k % 365);
    i.ModeloEtiqueta = static_cast<int16_t>(k % 10);
    i.Tara().Valor = Dinheiro::deDezMilesimos(k % 500);
    TVektoCargaBalNutricional& n = i.Nutricional();
    n.Qtd = 100;
    n.ValorEnergetico = static_cast<int32_t>(k % 900);
    n.Carboidrato = Dinheiro::deDezMilesimos(k % 90000);
    n.Proteina = Dinheiro::deDezMilesimos(k % 70000);
    n.GorduraTotal = Dinheiro::deDezMilesimos(k % 50000);
    n.GorduraSaturada = Dinheiro::deDezMilesimos(k % 20000);
    n.Fibra = Dinheiro::deDezMilesimos(k % 30000);
    n.Sodio = Dinheiro::deDezMilesimos(k % 9000);
    i.InformacaoExtra().Receita = QStringLiteral("Ingredientes do produto ") + numero +
                                  QStringLiteral(
                                      ": carne bovina resfriada, sal, açúcar, especiarias e conservantes. "
                                      "Conservar entre 0 °C e 4 °C. Após aberto, consumir em até três dias.");
  }
  return *carga;
}

void GerarCarga(benchmark::State& estado) {
  const auto modelo = static_cast<TVektoCargaBalModelo>(estado.range(0));
  const long n = estado.range(1);
  TVektoCargaBal& bal = Carga(n);
  bal.Modelo = modelo;
  estado.SetLabel(bal.ModeloStr().toStdString());
  bench::GerarEmPastasNovas(estado, bal);
  estado.SetItemsProcessed(estado.iterations() * n);
  estado.counters["itens"] = static_cast<double>(n);
}

void Tamanhos(benchmark::internal::Benchmark* b, long itens, int repeticoes) {
  b->ArgNames({"modelo", "itens"})
      ->ArgsProduct({{modUrano, modUranoS, modUranoURF32, modRamuza}, {itens}})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MeasureProcessCPUTime()
      ->Iterations(1)
      ->Repetitions(repeticoes)
      ->ComputeStatistics("min", bench::Minimo)
      ->DisplayAggregatesOnly();
}

BENCHMARK(GerarCarga)->Apply([](benchmark::internal::Benchmark* b) { Tamanhos(b, kPequena, 5); });
BENCHMARK(GerarCarga)->Apply([](benchmark::internal::Benchmark* b) { Tamanhos(b, kGrande, 3); });

// Keeps the fastest run per model and size (wall and process CPU time), for the summary against the targets.
class Relator : public benchmark::ConsoleReporter {
 public:
  struct Tempo {
    double real = 0, cpu = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min" && r.counters.count("itens"))
        tempos[r.report_label][static_cast<long>(r.counters.at("itens").value)] = {
            r.GetAdjustedRealTime() / 1000, r.GetAdjustedCPUTime() / 1000};
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, std::map<long, Tempo>> tempos;  // model -> items -> seconds
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Relator relator;
  benchmark::RunSpecifiedBenchmarks(&relator);
  benchmark::Shutdown();
  std::printf("\nO menor tempo de cada caso, em segundos (parede / CPU do processo):\n");
  std::printf("%-12s %17s %17s %15s\n", "modelo", "100 mil", "1 milhão", "1M/100k");
  for (const auto& [modelo, porTamanho] : relator.tempos) {
    if (!porTamanho.count(kPequena) || !porTamanho.count(kGrande)) continue;
    const Relator::Tempo p = porTamanho.at(kPequena), g = porTamanho.at(kGrande);
    const bool ok = p.real < 0.5 && g.real <= 11 * p.real;
    std::printf("%-12s %8.3f / %6.3f %8.3f / %6.3f %6.2f / %6.2f  %s\n", modelo.c_str(), p.real, p.cpu,
                g.real, g.cpu, g.real / p.real, g.cpu / p.cpu, ok ? "dentro das metas" : "fora da meta");
  }
  return 0;
}
