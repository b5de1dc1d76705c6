/*
 * Reads a load-folder file whole, up to a byte limit, and throws ECargaDanificada with the native
 * path and a Portuguese reason on every refusal. On POSIX the file is opened without blocking and
 * checked to be a regular file with fstat on the open descriptor. It is then measured and read in
 * a loop that asks for one byte past the measured size. On Windows, QFileInfo does the type check
 * and a single QFile read of size plus one does the reading. Both paths call the AntesDeLerArquivo
 * hook between measuring and reading, and both refuse a file whose byte count read differs from
 * its measured size.
 */
#include "cargabal/gravacao/ArquivoDaPasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cargabal/modelo/EVektoCargaBal.h"

namespace cargabal {

// Empty unless a test sets it; LerArquivoDaPasta calls it only when it is set.
std::function<void(const QString&)> AntesDeLerArquivo;

namespace {

[[noreturn]] void RecusarArquivo(const QString& caminho, const QString& motivo) {
  throw ECargaDanificada(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(caminho), motivo));
}

QString NaoLido(const QString& detalhe) {
  return QStringLiteral("não foi possível ler o arquivo (%1)").arg(detalhe);
}

// A file of exactly `limite` bytes is still read; only a larger one is refused.
void VerificarTamanho(const QString& caminho, qint64 tamanho, qint64 limite) {
  if (tamanho > limite)
    RecusarArquivo(caminho,
                   QStringLiteral("o arquivo tem %1 bytes, mais do que os %2 que os programas leem de "
                                  "uma pasta de carga; não foi lido")
                       .arg(tamanho)
                       .arg(limite));
}

[[noreturn]] void Mudou(const QString& caminho) {
  RecusarArquivo(caminho, QStringLiteral("o arquivo mudou de tamanho enquanto era lido (outro programa está "
                                         "gravando nele?); nada foi lido dele, tente de novo"));
}

#ifndef Q_OS_WIN
QString TipoEspecial(mode_t modo) {
  if (S_ISFIFO(modo)) return QStringLiteral("um FIFO (pipe nomeado)");
  if (S_ISCHR(modo) || S_ISBLK(modo)) return QStringLiteral("um dispositivo");
  if (S_ISDIR(modo)) return QStringLiteral("uma pasta");
  if (S_ISSOCK(modo)) return QStringLiteral("um socket");
  return QStringLiteral("um arquivo especial");
}
#endif

}  // namespace

QByteArray LerArquivoDaPasta(const QString& caminho, qint64 limite) {
#ifndef Q_OS_WIN
  // Opened without waiting: a FIFO would otherwise hold the run until some program writes into it.
  const int arquivo =
      ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (arquivo < 0) RecusarArquivo(caminho, NaoLido(qt_error_string(errno)));
  // Closes the descriptor on every exit, including each throw from RecusarArquivo below.
  struct Fechar {
    int descritor;
    ~Fechar() { ::close(descritor); }
  } fechar{arquivo};
  struct stat info {};
  // The check is made on the opened descriptor, so it describes the file actually being read even
  // if the name is pointed elsewhere after the open.
  if (::fstat(arquivo, &info) != 0) RecusarArquivo(caminho, NaoLido(qt_error_string(errno)));
  if (!S_ISREG(info.st_mode))
    RecusarArquivo(caminho,
                   QStringLiteral("não é um arquivo comum, é %1; os programas só leem arquivos comuns "
                                  "de uma pasta de carga, e este não foi lido")
                       .arg(TipoEspecial(info.st_mode)));
  const qint64 tamanho = info.st_size;
  VerificarTamanho(caminho, tamanho, limite);
  if (AntesDeLerArquivo) AntesDeLerArquivo(caminho);
  // Qt::Uninitialized skips the zero fill; the size check after the loop ensures every byte was
  // overwritten before the array is returned.
  QByteArray bytes(static_cast<qsizetype>(tamanho), Qt::Uninitialized);
  qint64 lidos = 0;
  for (;;) {
    // One byte more than measured: a file that grew meanwhile is told too.
    char sobra;
    // Once lidos reaches tamanho, reads go into the one-byte sobra. A result of 0 ends the loop
    // with lidos equal to tamanho, and any byte makes lidos exceed it, which also ends the loop.
    char* destino = lidos < tamanho ? bytes.data() + lidos : &sobra;
    const size_t quantos = lidos < tamanho ? static_cast<size_t>(tamanho - lidos) : 1;
    const ssize_t n = ::read(arquivo, destino, quantos);
    // A read interrupted by a signal is retried rather than refused.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RecusarArquivo(caminho, NaoLido(qt_error_string(errno)));
    // End of file reached before tamanho bytes means the file shrank; the check after the loop
    // reports it.
    if (n == 0) break;
    lidos += n;
    if (lidos > tamanho) break;
  }
  if (lidos != tamanho) Mudou(caminho);
  return bytes;
#else
  const QFileInfo info(caminho);
  // A missing file passes this check and is refused by the open below instead.
  if (info.exists() && !info.isFile())
    RecusarArquivo(caminho,
                   QStringLiteral("não é um arquivo comum; os programas só leem arquivos comuns de uma "
                                  "pasta de carga, e este não foi lido"));
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) RecusarArquivo(caminho, NaoLido(arquivo.errorString()));
  const qint64 tamanho = arquivo.size();
  VerificarTamanho(caminho, tamanho, limite);
  if (AntesDeLerArquivo) AntesDeLerArquivo(caminho);
  // Asking for one byte more than measured makes a grown file return tamanho + 1 bytes and a
  // shrunk one fewer; both are caught by the size check below.
  QByteArray bytes = arquivo.read(tamanho + 1);
  if (arquivo.error() != QFileDevice::NoError) RecusarArquivo(caminho, NaoLido(arquivo.errorString()));
  if (bytes.size() != tamanho) Mudou(caminho);
  return bytes;
#endif
}

}  // namespace cargabal
