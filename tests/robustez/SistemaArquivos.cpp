/*
 * Implements the failing-disk helpers. PrepararMontagens runs once and sets the shared flag and
 * reason that MotivoSemMontagens and every PastaLimitada read. Each PastaLimitada mounts its own
 * page-sized tmpfs when that flag is set, or else uses a plain folder, and keeps its first failure
 * in m_erro instead of throwing. somenteLeitura and deixarLivres then make the folder read-only or
 * full, and the destructor undoes the read-only state before detaching the mount. ConteudoDaPasta
 * and CompararPastas take and compare byte snapshots of folders.
 */
#include "SistemaArquivos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace {

// True only after PrepararMontagens succeeds; montar mounts a tmpfs only while it is set.
bool g_montagens = false;
// Keeps explaining the absence of mounts until PrepararMontagens succeeds and clears it.
QString g_motivo = QStringLiteral("PrepararMontagens não foi chamado");

QString ErroSistema() {
  // Reads errno, so it must be called straight after the failing system call, before anything else
  // can overwrite it.
  return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

bool PrepararMontagens() {
#ifdef Q_OS_LINUX
  if (geteuid() != 0) {
    g_motivo = QStringLiteral("simular disco cheio exige montar um tmpfs, o que só o root pode fazer");
    return false;
  }
  // unshare moves only the calling thread into the new namespace, so threads started earlier would
  // still share the machine's mounts.
  if (unshare(CLONE_NEWNS) != 0) {
    g_motivo = QStringLiteral("não foi possível criar um espaço de montagens próprio: ") + ErroSistema();
    return false;
  }
  // Mounts made from here on stay inside this process.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    g_motivo = QStringLiteral("não foi possível tornar as montagens privadas: ") + ErroSistema();
    return false;
  }
  g_montagens = true;
  g_motivo.clear();
  return true;
#else
  g_motivo = QStringLiteral("montagens de teste só existem no Linux");
  return false;
#endif
}

bool MontagensDisponiveis() {
  return g_montagens;
}

QString MotivoSemMontagens() {
  return g_motivo;
}

qint64 Paginas(qint64 bytes) {
  // Rounds up to whole pages: 0 bytes gives 0, 1 and 4096 give 1, and 4097 gives 2.
  return (bytes + kPagina - 1) / kPagina;
}

PastaLimitada::PastaLimitada(qint64 bytes) {
  // Without a base folder no mount is tried and caminho() stays empty.
  if (!m_base.isValid()) {
    m_erro = QStringLiteral("pasta temporária não criada");
    return;
  }
  m_montagem = m_base.filePath(QStringLiteral("disco"));
  montar(bytes, QStringLiteral("carga"), true);
}

PastaLimitada::PastaLimitada(const QString& montagem, qint64 bytes, const QString& subpasta,
                             bool criarSubpasta)
    : m_montagem(montagem) {
  montar(bytes, subpasta, criarSubpasta);
}

void PastaLimitada::montar(qint64 bytes, const QString& subpasta, bool criarSubpasta) {
  // mount needs an existing directory, including a montagem that the caller passed but never
  // created.
  QDir().mkpath(m_montagem);
#ifdef Q_OS_LINUX
  if (g_montagens) {
    // Capacity in whole pages; "size=0" would mean no limit at all.
    const QByteArray opcoes =
        "size=" + QByteArray::number(qMax<qint64>(1, Paginas(bytes)) * kPagina) + ",mode=0755";
    if (mount("tmpfs", QFile::encodeName(m_montagem).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              opcoes.constData()) != 0) {
      m_erro = QStringLiteral("tmpfs não montado: ") + ErroSistema();
      return;
    }
    m_montada = true;
  }
#endif
  // Not reached when the mount fails, so a failed mount leaves caminho() empty.
  m_caminho = m_montagem + u'/' + subpasta;
  if (criarSubpasta && !QDir().mkpath(m_caminho)) m_erro = QStringLiteral("pasta de carga não criada");
}

PastaLimitada::~PastaLimitada() {
  // Makes the folder writable again first, so that m_base can delete its files when it is removed.
  somenteLeitura(false);
#ifdef Q_OS_LINUX
  // MNT_DETACH unmounts even if a file inside is still open.
  if (m_montada) umount2(QFile::encodeName(m_montagem).constData(), MNT_DETACH);
#endif
}

bool PastaLimitada::somenteLeitura(bool ligado) {
#ifdef Q_OS_LINUX
  if (m_montada) {
    const QByteArray montagem = QFile::encodeName(m_montagem);
    // The remount keeps the tmpfs contents and repeats the nosuid and nodev flags of the first
    // mount.
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (ligado ? MS_RDONLY : 0);
    if (mount("tmpfs", montagem.constData(), "tmpfs", flags, nullptr) != 0) {
      m_erro = QStringLiteral("remontagem falhou: ") + ErroSistema();
      return false;
    }
    return true;
  }
#endif
  // Group write is never granted; only owner write is added back when read-only is turned off.
  const QFile::Permissions leitura = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
  if (!QFile::setPermissions(m_caminho, ligado ? leitura : leitura | QFile::WriteOwner)) {
    m_erro = QStringLiteral("permissões da pasta não alteradas");
    return false;
  }
  if (!ligado) return true;
  // Permissions do not stop the root user: without a mount the folder may stay writable.
  QFile sonda(m_caminho + QStringLiteral("/.sonda"));
  if (sonda.open(QIODevice::WriteOnly)) {
    sonda.remove();
    m_erro = QStringLiteral("sem montagem própria a pasta continua gravável para este usuário (%1)")
                 .arg(MotivoSemMontagens());
    return false;
  }
  return true;
}

qint64 PastaLimitada::bytesLivres() const {
#ifdef Q_OS_LINUX
  struct statvfs info {};
  if (statvfs(QFile::encodeName(m_montagem).constData(), &info) != 0) return -1;
  return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
#else
  return -1;
#endif
}

bool PastaLimitada::deixarLivres(qint64 livres) {
  if (!m_montada) {
    m_erro = MotivoSemMontagens();
    return false;
  }
  // Example: with 12288 bytes free and livres 4096, sobra is 8192, so two pages are written.
  const qint64 sobra = bytesLivres() - livres;
  if (sobra < 0) {
    m_erro = QStringLiteral("o disco de teste já tem menos que %1 bytes livres").arg(livres);
    return false;
  }
  // The filler sits beside the load folder, so the folder itself holds only load files.
  QFile enchimento(m_montagem + QStringLiteral("/enchimento"));
  if (!enchimento.open(QIODevice::Append)) {
    m_erro = enchimento.errorString();
    return false;
  }
  const QByteArray bloco(static_cast<int>(kPagina), 'x');
  // Writes whole pages. If sobra is not a multiple of kPagina, the last page leaves fewer than
  // livres, and the check below then fails.
  for (qint64 escritos = 0; escritos < sobra; escritos += kPagina) {
    if (enchimento.write(bloco) != bloco.size()) {
      m_erro = enchimento.errorString();
      return false;
    }
  }
  enchimento.close();
  // Re-reads the free space so that the exact count is confirmed, not assumed from the bytes
  // written.
  if (bytesLivres() != livres) {
    m_erro = QStringLiteral("o disco de teste ficou com %1 bytes livres em vez de %2")
                 .arg(bytesLivres())
                 .arg(livres);
    return false;
  }
  return true;
}

QMap<QString, QByteArray> ConteudoDaPasta(const QString& pasta) {
  QMap<QString, QByteArray> conteudo;
  // Lists only the files directly inside the folder, without recursion; hidden and system files
  // are included.
  QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System);
  while (it.hasNext()) {
    const QString caminho = it.next();
    QFile arquivo(caminho);
    // An unreadable file keeps its name with a placeholder body, so it still counts as present.
    conteudo.insert(it.fileName(),
                    arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ilegível>"));
  }
  return conteudo;
}

std::string CompararPastas(const QMap<QString, QByteArray>& obtido,
                           const QMap<QString, QByteArray>& esperado) {
  QStringList diferencas;
  for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
    if (!obtido.contains(it.key())) {
      diferencas << QStringLiteral("falta %1").arg(it.key());
      continue;
    }
    const QByteArray& a = obtido[it.key()];
    const QByteArray& b = it.value();
    if (a == b) continue;
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    diferencas << QStringLiteral("%1 difere a partir do byte %2 (%3 bytes em vez de %4)")
                      .arg(it.key())
                      .arg(i)
                      .arg(a.size())
                      .arg(b.size());
  }
  // The second pass reports files that exist only in obtido.
  for (auto it = obtido.cbegin(); it != obtido.cend(); ++it)
    if (!esperado.contains(it.key()))
      diferencas << QStringLiteral("sobra %1 (%2 bytes)").arg(it.key()).arg(it.value().size());
  return diferencas.join(u'\n').toStdString();
}
