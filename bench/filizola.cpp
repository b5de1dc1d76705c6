// Filizola load with all four files, every text distinct: build and save time, scaling from 100,000
// to 1,000,000 items, and peak memory against the bytes written.
//   targets: 100k under 0.5 s; 10x the items in at most 11x the time;
//            peak memory at most 3x the bytes written + 50 MB.

#include <QTemporaryDir>

#include "bench/ApoioBench.h"
#include "cargabal/TVektoCargaBal.h"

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
  const qint64 montagem = relogio.nsecsElapsed();
  bal.GerarArquivos(pasta.path());
  std::fprintf(stderr, "montagem dos itens %.3f s, geração %.3f s\n", montagem / 1e9,
               (relogio.nsecsElapsed() - montagem) / 1e9);
  const double segundos = relogio.nsecsElapsed() / 1e9;
  return {n, segundos, bench::BytesNaPasta(pasta.path()), 0};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto medidas = bench::MedirPorTamanho(argc, argv, {100000, 1000000}, medir);
  std::printf("%-10s %10s %14s %12s %14s\n", "itens", "segundos", "MB gravados", "MB pico", "limite MB");
  bool ok = true;
  for (const bench::Medida& m : medidas) {
    const double limite = 3.0 * m.bytesGravados + 50.0 * 1024 * 1024;
    std::printf("%-10ld %10.3f %14.1f %12.1f %14.1f\n", m.itens, m.segundos, m.bytesGravados / 1048576.0,
                m.pico / 1048576.0, limite / 1048576.0);
    ok = ok && (m.pico == 0 || m.pico <= limite);
  }
  const double razao = medidas[1].segundos / medidas[0].segundos;
  std::printf("100k: %.3f s (meta < 0.5 s); 1M/100k: %.2fx (meta <= 11x); memória %s\n", medidas[0].segundos,
              razao, ok ? "dentro da meta" : "ACIMA da meta");
  return 0;
}
