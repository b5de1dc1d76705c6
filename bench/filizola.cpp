// Filizola load with all four files, every text distinct: the time to build and save the load
// (GerarArquivos), its scaling from 100,000 to 1,000,000 items, and peak memory against the bytes
// written; each size runs three times in a fresh process, the fastest run counts. Filling the items
// beforehand is timed apart and shown for information.
//   targets: 100k under 0.5 s; 10x the items in at most 11x the time;
//            peak memory at most 3x the bytes written + 50 MB.

#include <QTemporaryDir>

#include "bench/ApoioBench.h"
#include "cargabal/carga/TVektoCargaBal.h"

using namespace cargabal;

namespace {

bench::Medida medir(long n) {
  QTemporaryDir pasta;
  QElapsedTimer relogio;
  relogio.start();
  TVektoCargaBal bal;
  bal.Produtos().Reservar(static_cast<int32_t>(n));
  for (long k = 0; k < n; ++k) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    const QString numero = QString::number(k);
    i.Codigo = static_cast<int32_t>(k + 1);
    i.Descricao = QStringLiteral("PRODUTO PESÁVEL ") + numero;
    i.ValorVenda = Dinheiro::deDezMilesimos(100000 + k * 37);
    i.Validade = static_cast<int16_t>(k % 365);
    i.Setor().Descricao = QStringLiteral("SETOR ") + numero;
    i.Nutricional().Descricao = QStringLiteral("PORÇÃO ") + numero;
    i.Nutricional().Sodio = Dinheiro::deDezMilesimos(k);
    i.InformacaoExtra().Receita = QStringLiteral("Ingredientes do produto ") + numero;
  }
  const double montagem = relogio.nsecsElapsed() / 1e9;
  relogio.restart();
  bal.GerarArquivos(pasta.path());
  const double geracao = relogio.nsecsElapsed() / 1e9;
  return {n, geracao, montagem, bench::BytesNaPasta(pasta.path()), 0};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto medidas = bench::MedirPorTamanho(argc, argv, {100000, 1000000}, medir, 3);
  std::printf("%-10s %12s %12s %14s %12s %14s\n", "itens", "geração s", "itens s", "MB gravados", "MB pico",
              "limite MB");
  bool ok = true;
  for (const bench::Medida& m : medidas) {
    const double limite = 3.0 * m.bytesGravados + 50.0 * 1024 * 1024;
    std::printf("%-10ld %12.3f %12.3f %14.1f %12.1f %14.1f\n", m.itens, m.segundos, m.montagem,
                m.bytesGravados / 1048576.0, m.pico / 1048576.0, limite / 1048576.0);
    ok = ok && (m.pico == 0 || m.pico <= limite);
  }
  const double razao = medidas[1].segundos / medidas[0].segundos;
  std::printf("geração de 100k: %.3f s (meta < 0.5 s); 1M/100k: %.2fx (meta <= 11x); memória %s\n",
              medidas[0].segundos, razao, ok ? "dentro da meta" : "ACIMA da meta");
  std::printf("(\"itens s\": o tempo de preencher os itens antes da geração, fora da meta)\n");
  return 0;
}
