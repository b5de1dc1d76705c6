#include "cargabal/gravacao/Disco.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace cargabal {

namespace {

std::filesystem::path Caminho(const QString& caminho) {
  return std::filesystem::path(caminho.toStdU16String());
}

// Less than this free is a full disk: a file system keeps some room for its own records.
constexpr qint64 kQuaseCheio = qint64(64) << 10;

// Off unless a test program turned it on (DispensarSincronizacaoNosTestes).
std::atomic<bool> g_semSincronizacao{false};

}  // namespace

void DispensarSincronizacaoNosTestes() {
  g_semSincronizacao = true;
}

QString SincronizarArquivo(QFileDevice& arquivo) {
  if (!arquivo.flush()) return arquivo.errorString();
  if (g_semSincronizacao) return {};
#ifdef Q_OS_WIN
  const auto nativo = reinterpret_cast<HANDLE>(_get_osfhandle(arquivo.handle()));
  if (nativo == INVALID_HANDLE_VALUE || !FlushFileBuffers(nativo))
    return QString::fromStdString(std::system_category().message(static_cast<int>(GetLastError())));
#else
  if (::fsync(arquivo.handle()) != 0) return qt_error_string(errno);
#endif
  return {};
}

void SincronizarPasta(const QString& pasta) {
#ifndef Q_OS_WIN
  if (g_semSincronizacao) return;
  // A folder that cannot be opened or synced (some network file systems) is left to the system.
  const int descritor = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descritor < 0) return;
  ::fsync(descritor);
  ::close(descritor);
#else
  Q_UNUSED(pasta);
#endif
}

QString Renomear(const QString& de, const QString& para) {
#ifdef Q_OS_WIN
  if (MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(de).utf16()),
                  reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(para).utf16()),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  return QString::fromStdString(std::system_category().message(static_cast<int>(GetLastError())));
#else
  std::error_code erro;
  std::filesystem::rename(Caminho(de), Caminho(para), erro);
  return erro ? QString::fromStdString(erro.message()) : QString();
#endif
}

QFileDevice::Permissions PermissoesArquivoNovo() {
  int mascara = 022;
#ifdef Q_OS_LINUX
  QFile estado(QStringLiteral("/proc/self/status"));
  if (estado.open(QIODevice::ReadOnly)) {
    for (QByteArray linha = estado.readLine(); !linha.isEmpty(); linha = estado.readLine()) {
      if (!linha.startsWith("Umask:")) continue;
      bool ok = false;
      const int lida = linha.mid(6).trimmed().toInt(&ok, 8);
      if (ok) mascara = lida;
      break;
    }
  }
#endif
  QFileDevice::Permissions permissoes;
  const std::pair<int, QFileDevice::Permission> bits[] = {
      {0400, QFileDevice::ReadOwner}, {0200, QFileDevice::WriteOwner}, {040, QFileDevice::ReadGroup},
      {020, QFileDevice::WriteGroup}, {04, QFileDevice::ReadOther},    {02, QFileDevice::WriteOther}};
  for (const auto& [bit, permissao] : bits)
    if ((mascara & bit) == 0) permissoes |= permissao;
  return permissoes;
}

bool Ligar(const QString& existente, const QString& novo) {
  std::error_code erro;
  std::filesystem::create_hard_link(Caminho(existente), Caminho(novo), erro);
  return !erro;
}

bool DiscoCheio(const QString& pasta, int erroSistema) {
#ifdef ENOSPC
  if (erroSistema == ENOSPC) return true;
#endif
#ifdef EDQUOT
  if (erroSistema == EDQUOT) return true;
#endif
  const QStorageInfo disco(pasta);
  // The system's own folders (/proc, /sys) have no room at all: they are no disk, full or not.
  if (!disco.isValid() || disco.bytesTotal() <= 0) return false;
  if (disco.bytesAvailable() >= 0 && disco.bytesAvailable() < kQuaseCheio) return true;
#ifndef Q_OS_WIN
  // Room for bytes but none for one more file (every inode taken) is a full disk too.
  struct statvfs info {};
  if (::statvfs(QFile::encodeName(pasta).constData(), &info) == 0 && info.f_files > 0 && info.f_favail == 0)
    return true;
#endif
  return false;
}

QString MotivoFalhaGravacao(const QString& pasta, const QString& detalhe, int erroSistema) {
  if (DiscoCheio(pasta, erroSistema)) return QStringLiteral("o disco está cheio");
  const QStorageInfo disco(pasta);
  if (disco.isValid() && disco.bytesTotal() <= 0)
    return QStringLiteral("a pasta não é de um disco (é uma pasta do sistema) e não permite gravação");
  // Qt's text for an error it was not told about says nothing to the operator.
  if (detalhe.isEmpty() || detalhe == QLatin1String("Unknown error"))
    return QStringLiteral("falha ao gravar os dados");
  return QStringLiteral("falha ao gravar os dados [%1]").arg(detalhe);
}

}  // namespace cargabal
