#pragma once
// Shared pieces of the load benchmarks: peak memory of this process, the size of a folder, and the
// run of one size in a fresh child process so that every size gets its own peak-memory reading.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace cargabal::bench {

// Peak resident memory in bytes (Linux: VmHWM); 0 where the platform does not tell.
inline qint64 PicoMemoria() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linha : status.readAll().split('\n'))
    if (linha.startsWith("VmHWM:")) return linha.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
  return 0;
}

inline qint64 BytesNaPasta(const QString& pasta) {
  qint64 total = 0;
  QDirIterator it(pasta, QDir::Files);
  while (it.hasNext()) {
    it.next();
    total += it.fileInfo().size();
  }
  return total;
}

struct Medida {
  long itens = 0;
  double segundos = 0;  // the run: GerarArquivos
  double montagem = 0;  // filling the items beforehand, where a benchmark measures it
  qint64 bytesGravados = 0;
  qint64 pico = 0;
};

// In the child (`--um N`): runs `medir(N)` and prints one line; in the parent: re-runs itself once per
// size (`repeticoes` times, keeping the fastest run and the highest peak, since the machine is shared)
// and returns the measurements in order.
inline std::vector<Medida> MedirPorTamanho(int argc, char** argv, const std::vector<long>& tamanhos,
                                           const std::function<Medida(long)>& medir, int repeticoes = 1) {
  if (argc == 3 && QByteArray(argv[1]) == "--um") {
    Medida m = medir(QByteArray(argv[2]).toLong());
    m.pico = PicoMemoria();
    std::printf("%ld %.6f %lld %lld %.6f\n", m.itens, m.segundos, static_cast<long long>(m.bytesGravados),
                static_cast<long long>(m.pico), m.montagem);
    std::exit(0);
  }
  std::vector<Medida> medidas;
  for (long n : tamanhos) {
    Medida melhor;
    for (int r = 0; r < repeticoes; ++r) {
      QProcess filho;
      filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--um"), QString::number(n)});
      filho.waitForFinished(-1);
      const QList<QByteArray> campos = filho.readAllStandardOutput().trimmed().split(' ');
      if (filho.exitCode() != 0 || campos.size() != 5) {
        std::fprintf(stderr, "falha medindo %ld itens: %s\n", n, filho.readAllStandardError().constData());
        std::exit(1);
      }
      const Medida m{campos[0].toLong(), campos[1].toDouble(), campos[4].toDouble(), campos[2].toLongLong(),
                     campos[3].toLongLong()};
      const qint64 pico = std::max(melhor.pico, m.pico);
      if (r == 0 || m.segundos < melhor.segundos) melhor = m;
      melhor.pico = pico;
    }
    medidas.push_back(melhor);
  }
  return medidas;
}

}  // namespace cargabal::bench
