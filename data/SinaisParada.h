#pragma once

#include <QtGlobal>
#include <functional>
#include <thread>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

// The stop signals of POSIX (SIGTERM, SIGINT, SIGHUP: a shop's PC shutting down, a service manager,
// `timeout`, Ctrl-C, a closed terminal) taken by a thread of the program's own instead of by a handler.
// The Firebird client installs handlers of its own for SIGINT and SIGTERM at its first attach, which
// shut its connections down from a thread of theirs and leave the process running; with the signals
// blocked in every thread no handler ever runs, and the program decides how it ends.
namespace sinais {

// First thing in main, before any thread starts: every thread the program will have inherits the block.
void Reservar();
// Gives the three signals back to the calling thread (a run that ends on them by default).
void Devolver();

// While it lives, a thread takes the signals with sigwait and calls `aoSinal(numero)` on that thread.
// The creating thread has the signals blocked until the end, when its own mask comes back (destroy it
// on the thread that made it). Does nothing on Windows. One per process.
class Espera {
 public:
  explicit Espera(std::function<void(int)> aoSinal);
  ~Espera();
  Espera(const Espera&) = delete;
  Espera& operator=(const Espera&) = delete;

 private:
  std::function<void(int)> m_aoSinal;
  std::thread m_linha;
#ifdef Q_OS_UNIX
  sigset_t m_mascaraAnterior;
#endif
};

// "SIGTERM", "SIGINT", "SIGHUP"; "sinal N" for any other.
const char* Nome(int sinal);

}  // namespace sinais
