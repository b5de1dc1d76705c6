#include "app/Encerramento.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#endif

namespace {

#ifdef Q_OS_UNIX
// The signals stay blocked; one thread takes them with sigwait and writes one byte into a socket
// pair, which the user interface thread reads through a notifier.
int g_par[2] = {-1, -1};
std::atomic<bool> g_fim = false;

sigset_t Sinais() {
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGINT);
  sigaddset(&sinais, SIGHUP);
  return sinais;
}

void Esperar() {
  const sigset_t sinais = Sinais();
  for (;;) {
    int sinal = 0;
    if (::sigwait(&sinais, &sinal) != 0) continue;
    if (g_fim) return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(g_par[0], &byte, 1);
  }
}
#endif

}  // namespace

void Encerramento::ReservarSinais() {
#ifdef Q_OS_UNIX
  const sigset_t sinais = Sinais();
  ::pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
#endif
}

void Encerramento::DevolverSinais() {
#ifdef Q_OS_UNIX
  const sigset_t sinais = Sinais();
  ::pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
#endif
}

Encerramento::Encerramento(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_par) == 0) {
    for (const int fd : g_par) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(g_par[0], F_SETFL, ::fcntl(g_par[0], F_GETFL) | O_NONBLOCK);
    m_notificador = new QSocketNotifier(g_par[1], QSocketNotifier::Read, this);
    connect(m_notificador, &QSocketNotifier::activated, this, [this] {
      char bytes[16];
      [[maybe_unused]] const ssize_t lidos = ::read(g_par[1], bytes, sizeof bytes);
      avisar();
    });
    ReservarSinais();  // in case main did not, at least for the threads started from here on
    g_fim = false;
    m_espera = std::thread(Esperar);
  }
#endif
#ifndef QT_NO_SESSIONMANAGER
  // Windows ends a session (log-off, shutdown) by asking every window program to save its data;
  // X11 session managers do the same.
  if (auto* aplicacao = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(aplicacao, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { avisar(); });
  }
#endif
}

Encerramento::~Encerramento() {
#ifdef Q_OS_UNIX
  if (m_espera.joinable()) {
    g_fim = true;
    // The signal is blocked in every thread and taken by sigwait() in this one: it wakes the thread,
    // which sees g_fim and returns; nothing is terminated.
    ::pthread_kill(m_espera.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
    m_espera.join();
    delete m_notificador;
    ::close(g_par[0]);
    ::close(g_par[1]);
    g_par[0] = g_par[1] = -1;
  }
#endif
}

void Encerramento::avisar() {
  m_pedido = true;
  emit pedido();
}
