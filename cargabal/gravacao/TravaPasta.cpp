/*
 * Takes a per-folder lock file through QLockFile, retrying in slices of at most 200 ms until the
 * deadline and calling the waiting callback between slices. A lock older than an hour is treated
 * as stale. A failure for any reason other than the lock being held throws a write error at once.
 * Running out of time throws EPastaOcupada, naming the holder as read from the lock file. The
 * destructor relies on QLockFile to unlock and remove the file.
 */
#include "cargabal/gravacao/TravaPasta.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include "cargabal/gravacao/Disco.h"
#include "cargabal/modelo/EVektoCargaBal.h"

namespace cargabal {

namespace {

constexpr int kIntervalo = 200;              // ms between attempts
constexpr int kAbandonada = 60 * 60 * 1000;  // ms: see the class comment

QString ComSeparador(const QString& pasta) {
  // Accepts either slash, so the lock path never gets a doubled separator.
  return pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta : pasta + u'/';
}

QString QuemTem(const QLockFile& trava) {
  qint64 processo = 0;
  QString computador, programa;
  // Without readable holder info this returns empty text, and the message then has no parenthesis;
  // otherwise it reads like " (cargabal, processo 4321)".
  if (!trava.getLockInfo(&processo, &computador, &programa)) return {};
  QString quem = QStringLiteral(" (%1, processo %2")
                     .arg(programa.isEmpty() ? QStringLiteral("programa") : programa)
                     .arg(processo);
  if (!computador.isEmpty()) quem += QStringLiteral(", computador %1").arg(computador);
  return quem + u')';
}

}  // namespace

QString TravaPasta::NomeArquivo() {
  return QStringLiteral(".cargabal.lck");
}

TravaPasta::TravaPasta(const QString& pasta, std::chrono::milliseconds espera, const Aguardando& aguardando)
    : m_trava(ComSeparador(pasta) + NomeArquivo()) {
  m_trava.setStaleLockTime(kAbandonada);
  const QDeadlineTimer prazo(espera);
  for (;;) {
    const qint64 restante = prazo.remainingTime();
    // Each attempt waits for the remaining time, capped at the interval; with a zero wait this is
    // one immediate attempt.
    if (m_trava.tryLock(static_cast<int>(qMin<qint64>(restante, kIntervalo)))) return;
    if (m_trava.error() != QLockFile::LockFailedError) {
      const QString motivo = m_trava.error() == QLockFile::PermissionError
                                 ? QStringLiteral("a pasta não permite gravação")
                                 : MotivoFalhaGravacao(pasta, QString());
      throw EErroGravacao(
          QStringLiteral("Não foi possível gravar na pasta \"%1\": %2. Nada foi alterado na pasta.")
              .arg(QDir::toNativeSeparators(QDir::cleanPath(pasta)), motivo));
    }
    // Checked after the error test, so even a zero wait makes exactly one attempt.
    if (prazo.hasExpired()) break;
    if (aguardando) aguardando();
  }
  // Truncated to whole seconds: a 1500 ms wait reports 1 s, and anything under a second reports
  // that it did not wait.
  const qint64 segundos = std::chrono::duration_cast<std::chrono::seconds>(espera).count();
  throw EPastaOcupada(
      QStringLiteral("Outra geração de carga está gravando na pasta \"%1\"%2. Esta geração %3 e não gravou "
                     "nada; tente de novo quando a outra terminar.")
          .arg(QDir::toNativeSeparators(QDir::cleanPath(pasta)), QuemTem(m_trava),
               segundos > 0 ? QStringLiteral("esperou %1 s").arg(segundos) : QStringLiteral("não esperou")));
}

TravaPasta::~TravaPasta() = default;  // QLockFile removes its file

}  // namespace cargabal
