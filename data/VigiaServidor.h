#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

// Bounds the Firebird client's waits on a server. The client bounds only the connection's first answer
// (ConnectionTimeout); once the server has answered it, the client waits for every later answer without
// limit, so a server that goes silent in the middle of the attach, of a SELECT or of a commit (hung, or
// behind a link that drops its packets) would keep the program waiting for ever. While a wait is
// watched, the watchdog's thread cuts the connection's socket (shutdown) once the limit passes without
// progress: the client's read ends at once with a broken-link error, as when the network fails, and the
// caller reports the time limit. A stop signal cuts every watched wait at once (InterromperEsperas).
// Linux finds the sockets in /proc/self/fd; elsewhere nothing is cut.

// The connection's sockets, by inode.
using SocketsDaConexao = std::vector<quint64>;

class EsperaVigiada {
 public:
  // Watches an attach: the sockets opened from now on are the connection's.
  static EsperaVigiada DaConexao(int segundos);
  // Watches a wait on an open connection; with no socket (an embedded file) nothing is watched.
  EsperaVigiada(const SocketsDaConexao& sockets, int segundos);
  ~EsperaVigiada();
  EsperaVigiada(EsperaVigiada&&) noexcept;
  EsperaVigiada& operator=(EsperaVigiada&&) = delete;
  EsperaVigiada(const EsperaVigiada&) = delete;
  EsperaVigiada& operator=(const EsperaVigiada&) = delete;

  // The server answered (a row arrived): the limit counts again from now.
  void Progresso();
  // The watchdog cut the link because the limit passed without progress.
  bool Esgotou() const;
  // The watchdog cut the link because the program was told to stop.
  bool Interrompida() const;
  // The TCP sockets opened since the watch of an attach began.
  SocketsDaConexao SocketsNovos() const;

  struct Estado;

 private:
  EsperaVigiada() = default;
  std::shared_ptr<Estado> m_estado;
};

// From any thread (the one that takes the stop signals): cuts every watched wait now, and every wait
// watched from now on as soon as it begins.
void InterromperEsperas();
bool EsperasInterrompidas();
