// Toledo MGV6 load of items whose sub-records are all distinct, so every side file grows with the
// load: build and save into a fresh temporary folder (the items are made beforehand, outside the
// timing). Prints items per second, and the ratio between the fastest run of ten times the items and
// the fastest run of the smaller load.
//   targets: 100k under 1.5 s; 10x the items in at most 11x the time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "bench/GerarRepetido.h"
#include "cargabal/TVektoCargaBal.h"

using namespace cargabal;

namespace {

Dinheiro Valor(int64_t dezMilesimos) {
  return Dinheiro::deDezMilesimos(dezMilesimos);
}

void Preencher(TVektoCargaBal& bal, int quantos) {
  bal.Produtos().Clear();
  bal.Produtos().Reservar(quantos);
  for (int k = 0; k < quantos; ++k) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    const QString n = QString::number(k);
    const auto codigo16 = static_cast<int16_t>(k % 9999 + 1);
    i.Codigo = k + 1;
    i.Descricao = QStringLiteral("PRODUTO PESADO NUMERO ") + n;
    i.ValorVenda = Valor(100000 + k);
    i.Validade = static_cast<int16_t>(k % 365);
    i.Tipo = k % 2 ? tpvUnidade : tpvPeso;
    i.Lote = QStringLiteral("L") + n;
    i.EAN13Fornecedor = QStringLiteral("789") + n;
    i.Setor().Codigo = k % 99 + 1;
    i.Setor().Descricao = QStringLiteral("SETOR ") + n;
    TVektoCargaBalNutricional& nu = i.Nutricional();
    nu.Codigo = k + 1;
    nu.Qtd = 100;
    nu.ValorEnergetico = k % 1000;
    nu.Carboidrato = Valor(k % 99999);
    nu.Sodio = Valor(k * 7 % 999999);
    nu.Sodio429 = (k % 9999) * 0.1;
    nu.Proteinas429 = 8.2;
    i.InformacaoExtra().Observacao = QStringLiteral("CONSERVAR REFRIGERADO ") + n;
    i.InformacaoExtra().Receita =
        QStringLiteral("INGREDIENTES DO PRODUTO ") + n + QStringLiteral(": CARNE, SAL.");
    i.Tara().Codigo = k % 9999 + 1;
    i.Tara().Descricao = QStringLiteral("TARA ") + n;
    i.Tara().Valor = Valor(150 + k % 1000);
    i.Tara().TipoTara = k % 2;
    i.Tara().ValorMaximoTara = Valor(1000);
    i.Fornecedor().Codigo = codigo16;
    i.Fornecedor().Observacao = QStringLiteral("FORNECEDOR ") + n;
    i.Fornecedor().Descricao1 = QStringLiteral("RUA DAS FLORES, ") + n;
    i.Fracionador().Codigo = codigo16;
    i.Fracionador().Descricao1 = QStringLiteral("FRACIONADO POR ") + n;
    i.Conservacao().Codigo = codigo16;
    i.Conservacao().Descricao1 = QStringLiteral("MANTER ENTRE 0 E 4 GRAUS ") + n;
    i.Extra1().Codigo = codigo16;
    i.Extra1().Linha1 = QStringLiteral("EXTRA UM ") + n;
    i.Extra2().Codigo = codigo16;
    i.Extra2().Linha1 = QStringLiteral("EXTRA DOIS ") + n;
    i.Teclado().Codigo_Teclado = k % 20 + 1;
    i.Teclado().Tecla = k % 99 + 1;
    i.CodigoTara = i.Tara().Codigo;
    i.CodigoFornecedor = codigo16;
    i.CodigoFracionador = codigo16;
    i.CodigoConservacao = codigo16;
    i.CodigoExtra1 = codigo16;
    i.CodigoExtra2 = codigo16;
  }
}

void ToledoMGV6(benchmark::State& state) {
  const int quantos = static_cast<int>(state.range(0));
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV6;
  Preencher(bal, quantos);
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
  Preencher(bal, quantos);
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
