// Reading a Toledo MGV6 load back: 100,000 items whose side records are all distinct (every side file
// grows with the load), written once beforehand; each run reads the folder into items (LerCarga),
// joining the side records onto them.
//   target: 100k items read in at most 0.5 s.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "cargabal/TVektoCargaBal.h"
#include "cargabal/leitura/Leitura.h"

using namespace cargabal;

namespace {

void Preencher(TVektoCargaBal& bal, int quantos) {
  bal.Produtos().Reservar(quantos);
  for (int k = 0; k < quantos; ++k) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    const QString n = QString::number(k);
    const auto codigo16 = static_cast<int16_t>(k % 9999 + 1);
    i.Codigo = k + 1;
    i.Descricao = QStringLiteral("PRODUTO PESADO NUMERO ") + n;
    i.ValorVenda = Dinheiro::deDezMilesimos(100000 + k * 100);
    i.Validade = static_cast<int16_t>(k % 365);
    i.Tipo = k % 2 ? tpvUnidade : tpvPeso;
    i.Lote = QStringLiteral("L") + n;
    i.EAN13Fornecedor = QStringLiteral("789") + n;
    i.Setor().Codigo = k % 99 + 1;
    i.Setor().Descricao = QStringLiteral("SETOR ") + QString::number(k % 99 + 1);
    TVektoCargaBalNutricional& nu = i.Nutricional();
    nu.Codigo = k + 1;
    nu.Qtd = 100;
    nu.ValorEnergetico = k % 1000;
    nu.Carboidrato = Dinheiro::deDezMilesimos(k % 9999 * 1000);
    i.InformacaoExtra().Observacao = QStringLiteral("CONSERVAR REFRIGERADO ") + n;
    i.InformacaoExtra().Receita =
        QStringLiteral("INGREDIENTES DO PRODUTO ") + n + QStringLiteral(": CARNE, SAL.");
    i.Tara().Codigo = k % 9999 + 1;
    i.Tara().Descricao = QStringLiteral("TARA ") + QString::number(k % 9999 + 1);
    i.Tara().Valor = Dinheiro::deDezMilesimos((150 + k % 9999) * 10);
    i.Fornecedor().Codigo = codigo16;
    i.Fornecedor().Descricao1 = QStringLiteral("RUA DAS FLORES, ") + QString::number(codigo16);
    i.Fracionador().Codigo = codigo16;
    i.Fracionador().Descricao1 = QStringLiteral("FRACIONADO POR ") + QString::number(codigo16);
    i.Conservacao().Codigo = codigo16;
    i.Conservacao().Descricao1 = QStringLiteral("MANTER ENTRE 0 E 4 GRAUS");
    i.Extra1().Codigo = codigo16;
    i.Extra1().Linha1 = QStringLiteral("EXTRA UM ") + QString::number(codigo16);
    i.Extra2().Codigo = codigo16;
    i.Extra2().Linha1 = QStringLiteral("EXTRA DOIS ") + QString::number(codigo16);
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

void LerToledoMGV6(benchmark::State& state) {
  const int quantos = static_cast<int>(state.range(0));
  QTemporaryDir pasta;
  {
    TVektoCargaBal bal;
    bal.Modelo = modToledoMGV6;
    Preencher(bal, quantos);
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
