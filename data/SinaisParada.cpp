#include "data/SinaisParada.h"

#include <QtGlobal>
#include <atomic>

#ifdef Q_OS_UNIX
#include <pthread.h>
#include <signal.h>
#endif

namespace sinais {
namespace {

#ifdef Q_OS_UNIX
std::atomic<bool> g_fim = false;

sigset_t Conjunto() {
  sigset_t conjunto;
  sigemptyset(&conjunto);
  sigaddset(&conjunto, SIGTERM);
  sigaddset(&conjunto, SIGINT);
  sigaddset(&conjunto, SIGHUP);
  return conjunto;
}
#endif

}  // namespace

void Reservar() {
#ifdef Q_OS_UNIX
  const sigset_t conjunto = Conjunto();
  ::pthread_sigmask(SIG_BLOCK, &conjunto, nullptr);
#endif
}

void Devolver() {
#ifdef Q_OS_UNIX
  const sigset_t conjunto = Conjunto();
  ::pthread_sigmask(SIG_UNBLOCK, &conjunto, nullptr);
#endif
}

Espera::Espera(std::function<void(int)> aoSinal) : m_aoSinal(std::move(aoSinal)) {
#ifdef Q_OS_UNIX
  // In case main did not, at least for the threads started from here on.
  const sigset_t bloqueados = Conjunto();
  ::pthread_sigmask(SIG_BLOCK, &bloqueados, &m_mascaraAnterior);
  g_fim = false;
  m_linha = std::thread([this] {
    const sigset_t conjunto = Conjunto();
    for (;;) {
      int sinal = 0;
      if (::sigwait(&conjunto, &sinal) != 0) continue;
      if (g_fim) return;
      m_aoSinal(sinal);
    }
  });
#endif
}

Espera::~Espera() {
#ifdef Q_OS_UNIX
  if (m_linha.joinable()) {
    g_fim = true;
    // The signal is blocked in every thread and taken by sigwait() in this one: it wakes the thread,
    // which sees g_fim and returns; nothing is terminated.
    ::pthread_kill(m_linha.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
    m_linha.join();
  }
  ::pthread_sigmask(SIG_SETMASK, &m_mascaraAnterior, nullptr);
#endif
}

const char* Nome(int sinal) {
#ifdef Q_OS_UNIX
  switch (sinal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      break;
  }
#else
  Q_UNUSED(sinal);
#endif
  return "sinal";
}

}  // namespace sinais
