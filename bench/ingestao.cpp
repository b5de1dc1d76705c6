// The command line end to end, as a shop's integration runs it: a JSON document of plain items (the
// fields the window fills) read and written as a Toledo MGV6 load by `cargabal gerar`, and checked by
// `cargabal verificar`, each a whole process whose wall time and peak memory (the kernel's account of
// the child) are taken; the two run side by side, alternately, so that both meet the same load on
// the machine. Then `verificar` of 1,000,000 items, and the reading alone (the document into items,
// in this process) in MB/s. Every process runs after the benchmark's own files have reached the disk
// (a 325 MB document still being written back slowed the run that read it), and each figure is the
// fastest of a few runs.
//
//   bench_ingestao [PASTA]   documents and loads go to PASTA (default: a temporary folder)

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Assentar.h"
#include "cli/LeitorItensJson.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

constexpr int kRodadas = 3;

// 100,000 of these make 34 MB: indented as an editor or an export would write them.
void EscreverDocumento(const QString& caminho, long itens) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) std::exit(1);
  std::string bloco;
  bloco.reserve(1 << 22);
  bloco += "{\n  \"itens\": [\n";
  for (long k = 0; k < itens; ++k) {
    const std::string n = std::to_string(k + 1);
    const long centavos = 1990 + (k * 37) % 900000;
    const std::string setor = std::to_string(k % 20 + 1);
    const std::string partes[] = {
        "    {\n      \"Codigo\": ",
        n,
        ",\n      \"Descricao\": \"PRODUTO PESÁVEL ",
        n,
        "\",\n      \"ValorVenda\": \"",
        std::to_string(centavos / 100),
        centavos % 100 < 10 ? ".0" : ".",
        std::to_string(centavos % 100),
        "\",\n      \"Tipo\": \"",
        k % 5 == 0 ? "tpvUnidade" : "tpvPeso",
        "\",\n      \"ModeloEtiqueta\": 1,\n      \"Validade\": ",
        std::to_string(k % 365),
        ",\n      \"Setor\": {\n        \"Codigo\": ",
        setor,
        ",\n        \"Descricao\": \"SETOR ",
        setor,
        "\"\n      },\n      \"InformacaoExtra\": {\n        \"Receita\": \"\"\n      }\n    }",
        k + 1 < itens ? ",\n" : "\n"};
    for (const std::string& parte : partes) bloco += parte;
    if (bloco.size() > (1 << 21)) {
      arquivo.write(bloco.data(), static_cast<qint64>(bloco.size()));
      bloco.clear();
    }
  }
  bloco += "  ]\n}\n";
  arquivo.write(bloco.data(), static_cast<qint64>(bloco.size()));
}

struct Processo {
  double segundos = 0;
  long picoKiB = 0;
  int saida = -1;
};

// The program as a child process, its output thrown away.
Processo Rodar(const std::vector<std::string>& argumentos) {
  Processo p;
  cargabal::bench::Assentar();
#if defined(__linux__)
  QElapsedTimer relogio;
  std::fflush(stdout);
  relogio.start();
  const pid_t filho = fork();
  if (filho == 0) {
    std::vector<char*> argv;
    argv.reserve(argumentos.size() + 1);
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int estado = 0;
  rusage uso{};
  wait4(filho, &estado, 0, &uso);
  p.segundos = relogio.nsecsElapsed() / 1e9;
  p.picoKiB = uso.ru_maxrss;
  p.saida = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
#else
  (void)argumentos;
#endif
  return p;
}

struct Melhor {
  double segundos = 1e9;
  long picoKiB = 0;
  void juntar(const Processo& p) {
    segundos = std::min(segundos, p.segundos);
    picoKiB = std::max(picoKiB, p.picoKiB);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir temporaria;
  const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporaria.path();
  const std::string programa = CARGABAL_PROGRAMA;
  const QString cem = pasta + QStringLiteral("/itens-100000.json");
  const QString milhao = pasta + QStringLiteral("/itens-1000000.json");
  const QString saida = pasta + QStringLiteral("/carga");
  QDir().mkpath(saida);
  EscreverDocumento(cem, 100000);
  const qint64 bytes = QFileInfo(cem).size();

  Melhor gerar, verificar;
  for (int r = 0; r < kRodadas; ++r) {
    const Processo g = Rodar({programa, "gerar", "--modelo", "modToledoMGV6", "--itens", cem.toStdString(),
                              "--saida", saida.toStdString()});
    const Processo v =
        Rodar({programa, "verificar", "--modelo", "modToledoMGV6", "--itens", cem.toStdString()});
    if (g.saida != 0 || (v.saida != 0 && v.saida != 3)) {
      std::fprintf(stderr, "falha: gerar %d, verificar %d\n", g.saida, v.saida);
      return 1;
    }
    gerar.juntar(g);
    verificar.juntar(v);
  }
  std::printf("documento de 100.000 itens: %.1f MB\n", bytes / 1e6);
  std::printf("gerar     100.000 itens, Toledo MGV6: %.3f s, pico %.0f MB\n", gerar.segundos,
              gerar.picoKiB / 1024.0);
  std::printf("verificar 100.000 itens, Toledo MGV6: %.3f s (%.2fx), pico %.0f MB (%.2fx)\n",
              verificar.segundos, verificar.segundos / gerar.segundos, verificar.picoKiB / 1024.0,
              double(verificar.picoKiB) / gerar.picoKiB);

  // Reading alone: the document into items, in this process.
  QFile arquivo(cem);
  if (!arquivo.open(QIODevice::ReadOnly)) return 1;
  QByteArray documento;
  documento.reserve(bytes + 64);
  documento.append(arquivo.readAll());
  double leitura = 1e9;
  for (int r = 0; r < kRodadas; ++r) {
    QElapsedTimer relogio;
    relogio.start();
    const auto itens = cargabal::cli::LerItensJson(documento);
    leitura = std::min(leitura, relogio.nsecsElapsed() / 1e9);
    if (itens->Count() != 100000) return 1;
  }
  std::printf("leitura sozinha: %.3f s, %.0f MB/s\n", leitura, bytes / 1e6 / leitura);

  EscreverDocumento(milhao, 1000000);
  Melhor grande;
  for (int r = 0; r < kRodadas; ++r)
    grande.juntar(
        Rodar({programa, "verificar", "--modelo", "modToledoMGV6", "--itens", milhao.toStdString()}));
  std::printf("verificar 1.000.000 itens: %.3f s (%.1fx os 100.000), pico %.0f MB\n", grande.segundos,
              grande.segundos / verificar.segundos, grande.picoKiB / 1024.0);
  QFile::remove(milhao);
  return 0;
}
