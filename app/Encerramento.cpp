#include "app/Encerramento.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "data/VigiaServidor.h"

#include "data/SinaisParada.h"

namespace {

#ifdef Q_OS_UNIX
// The thread that takes the signals (SinaisParada.h) writes one byte into a socket pair, which the user
// interface thread reads through a notifier.
int g_par[2] = {-1, -1};
#endif

}  // namespace

void Encerramento::ReservarSinais() {
  sinais::Reservar();
}

void Encerramento::DevolverSinais() {
  sinais::Devolver();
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
    m_espera = std::make_unique<sinais::Espera>([](int) {
      // A wait on a silent database server would keep the window from seeing the request.
      InterromperEsperas();
      const char byte = 1;
      [[maybe_unused]] const ssize_t escrito = ::write(g_par[0], &byte, 1);
    });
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
  if (m_espera) {
    m_espera.reset();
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
