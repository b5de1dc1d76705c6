// A load of 1,000,000 fully filled items (every sub-record, every text distinct) for each of the
// eleven models: generation time and peak memory at 100,000, 250,000, 500,000 and 1,000,000 items,
// each size in a fresh process. Memory must grow linearly: a straight line through the four peaks
// (least squares) must explain them (R² at least 0.99), its slope being what one item costs.
//
//   bench_milhao                 all models
//   bench_milhao modToledoMGV5   one model (enumeration name or text)

#include <QTemporaryDir>
#include <cmath>

#include "bench/ApoioBench.h"
#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/modelo/Modelos.h"

using namespace cargabal;

namespace {

const std::vector<long> kTamanhos = {100000, 250000, 500000, 1000000};
// The child process gets the model and the size in one number: model * kPorModelo + size.
constexpr long kPorModelo = 100000000;

void PreencherItens(TVektoCargaBalItens& itens, long n) {
  itens.Reservar(static_cast<int32_t>(n));
  for (long k = 0; k < n; ++k) {
    TVektoCargaBalItem& i = itens.New();
    const QString numero = QString::number(k + 1);
    const auto curto = static_cast<int16_t>(k % 30000 + 1);
    i.Codigo = static_cast<int32_t>(k + 1);
    i.Descricao = QStringLiteral("PRODUTO PESÁVEL ") + numero;
    i.ValorVenda = Dinheiro::deDezMilesimos(19900 + k * 37 % 9000000);
    i.Tipo = k % 5 == 0 ? tpvUnidade : tpvPeso;
    i.Validade = static_cast<int16_t>(k % 365);
    i.ModeloEtiqueta = 1;
    i.CodigoTexto1 = i.Codigo;
    i.CodigoInfoNutr = i.Codigo;
    i.CodigoTara = i.Codigo;
    i.CodigoFornecedor = curto;
    i.CodigoFracionador = curto;
    i.CodigoConservacao = curto;
    i.CodigoExtra1 = curto;
    i.CodigoExtra2 = curto;
    i.Setor().Codigo = static_cast<int32_t>(k % 40 + 1);
    i.Setor().Descricao = QStringLiteral("SETOR ") + QString::number(k % 40 + 1);
    TVektoCargaBalNutricional& nutri = i.Nutricional();
    nutri.Codigo = i.Codigo;
    nutri.Descricao = QStringLiteral("PORÇÃO 100 G ") + numero;
    nutri.Qtd = 100;
    nutri.ValorEnergetico = static_cast<int32_t>(k % 900);
    nutri.Carboidrato = Dinheiro::deDezMilesimos(k % 1000000);
    nutri.Proteina = Dinheiro::deDezMilesimos(210000);
    nutri.Sodio = Dinheiro::deDezMilesimos(k % 5000000);
    nutri.ValorEnergetico429 = nutri.ValorEnergetico;
    nutri.Proteinas429 = 21.5;
    i.Tara().Codigo = i.Codigo;
    i.Tara().Descricao = QStringLiteral("BANDEJA ") + numero;
    i.Tara().Valor = Dinheiro::deDezMilesimos(150);
    i.Fornecedor().Codigo = curto;
    i.Fornecedor().Descricao1 = QStringLiteral("FORNECEDOR ") + numero;
    i.Fracionador().Codigo = curto;
    i.Fracionador().Descricao1 = QStringLiteral("FRACIONADO POR ") + numero;
    i.Conservacao().Codigo = curto;
    i.Conservacao().Descricao1 = QStringLiteral("CONSERVAR ENTRE 0 E 4 °C ") + numero;
    i.InformacaoExtra().Codigo = i.Codigo;
    i.InformacaoExtra().Receita =
        QStringLiteral("Ingredientes do produto ") + numero + QStringLiteral(": carne, sal e condimentos.");
    i.Teclado().Tecla = static_cast<int32_t>(k % 120 + 1);
    i.Extra1().Codigo = curto;
    i.Extra1().Linha1 = QStringLiteral("EXTRA UM ") + numero;
    i.Extra2().Codigo = curto;
    i.Extra2().Linha1 = QStringLiteral("EXTRA DOIS ") + numero;
  }
}

bench::Medida medir(long codigo) {
  const auto modelo = static_cast<TVektoCargaBalModelo>(codigo / kPorModelo);
  const long n = codigo % kPorModelo;
  QTemporaryDir pasta;
  TVektoCargaBal bal;
  bal.Modelo = modelo;
  PreencherItens(bal.Produtos(), n);
  QElapsedTimer relogio;
  relogio.start();
  bal.GerarArquivos(pasta.path());
  return {n, relogio.nsecsElapsed() / 1e9, 0, bench::BytesNaPasta(pasta.path()), 0};
}

double Mb(qint64 bytes) {
  return bytes / 1048576.0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The child process: measures one model and size, prints it and exits.
  if (argc == 3) bench::MedirPorTamanho(argc, argv, {}, medir);
  std::vector<TVektoCargaBalModelo> modelos;
  if (argc == 2) {
    const auto modelo = ModeloPorNome(QString::fromLocal8Bit(argv[1]));
    if (!modelo) {
      std::fprintf(stderr, "modelo desconhecido: %s\n", argv[1]);
      return 2;
    }
    modelos.push_back(*modelo);
  } else if (argc == 1) {
    for (const DescritorModelo& d : Descritores()) modelos.push_back(d.modelo);
  }

  std::printf("%-24s %9s %10s %12s %10s %12s\n", "modelo", "itens", "geração s", "MB gravados", "MB pico",
              "pico/item B");
  bool linear = true;
  for (const TVektoCargaBalModelo modelo : modelos) {
    std::vector<long> codigos;
    codigos.reserve(kTamanhos.size());
    for (long n : kTamanhos) codigos.push_back(static_cast<long>(modelo) * kPorModelo + n);
    // In a child process (--um CODIGO) this measures and exits; here it gets one result per size.
    const std::vector<bench::Medida> medidas = bench::MedirPorTamanho(argc, argv, codigos, medir);
    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
    for (const bench::Medida& m : medidas) {
      std::printf("%-24s %9ld %10.3f %12.1f %10.1f %12.0f\n", qPrintable(TextoModelo(modelo)), m.itens,
                  m.segundos, Mb(m.bytesGravados), Mb(m.pico), double(m.pico) / double(m.itens));
      const double x = double(m.itens), y = double(m.pico);
      sx += x, sy += y, sxx += x * x, sxy += x * y, syy += y * y;
    }
    const double n = double(medidas.size());
    const double inclinacao = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double base = (sy - inclinacao * sx) / n;
    const double r = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    const bool ok = std::isfinite(r) && r * r >= 0.99;
    linear = linear && ok;
    std::printf("%-24s memória = %.0f MB + %.0f B por item (R² %.4f: %s); tempo 1M/100k %.1fx\n\n",
                qPrintable(TextoModelo(modelo)), Mb(static_cast<qint64>(base)), inclinacao, r * r,
                ok ? "linear" : "NÃO LINEAR", medidas.back().segundos / medidas.front().segundos);
  }
  return linear ? 0 : 1;
}
