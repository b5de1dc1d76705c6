#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;
namespace sinais {
class Espera;
}

// Tells the program that the system wants it to end: SIGTERM, SIGINT or SIGHUP on POSIX (a shop's
// PC shutting down, a service manager, a closed terminal), the end of the Windows session (log-off
// or shutdown) on Windows. The request arrives as the signal `pedido` on the user interface thread,
// so that the program can close its window and release the database in order instead of dying.
// One per process.
class Encerramento : public QObject {
  Q_OBJECT
 public:
  // First thing in main, before any thread starts: the three signals are blocked in every thread the
  // program will have, so that no handler runs for them. The Firebird client installs handlers of
  // its own at its first attach that shut the connections down from a thread of theirs, and that
  // shutdown meeting the program's own close hangs the program in the detach.
  static void ReservarSinais();
  // Gives the three signals back to the calling thread (a run without the window ends on them).
  static void DevolverSinais();

  explicit Encerramento(QObject* parent = nullptr);
  ~Encerramento() override;
  Encerramento(const Encerramento&) = delete;
  Encerramento& operator=(const Encerramento&) = delete;

  // True once the system asked for the end.
  bool Pedido() const { return m_pedido; }

 signals:
  void pedido();

 private:
  void avisar();

  bool m_pedido = false;
  QSocketNotifier* m_notificador = nullptr;
  std::unique_ptr<sinais::Espera> m_espera;
};
