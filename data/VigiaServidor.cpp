/*
 * Runs one detached watchdog thread that shuts down the TCP sockets of waits that pass their limit
 * without progress, or that are told to stop. Each EsperaVigiada owns a shared Estado with its
 * socket inodes, limit and last progress time. Constructing one registers that Estado with the
 * Vigia singleton, Progresso moves its deadline, and the destructor withdraws it. The thread
 * sleeps until the nearest deadline, marks an expired or interrupted Estado and cuts its sockets,
 * and the owner then reads Esgotou or Interrompida.
 */
#include "data/VigiaServidor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <cstdlib>
#endif

using Relogio = std::chrono::steady_clock;

struct EsperaVigiada::Estado {
  bool daConexao = false;    // an attach: the sockets opened since `antes` are the connection's
  SocketsDaConexao sockets;  // the connection's sockets; for an attach, those that existed before
  Relogio::duration limite{};
  // Steady-clock ticks kept atomic: the owner writes them without the lock while the watchdog
  // reads them.
  std::atomic<Relogio::rep> ultimoProgresso{0};
  // Set only by the watchdog, read by the owner after its wait ends.
  std::atomic<bool> esgotou{false};
  std::atomic<bool> interrompida{false};
};

namespace {

// Every TCP socket of the process: (descriptor, inode).
void socketsTcp(const std::function<void(int, quint64)>& cada) {
#ifdef Q_OS_LINUX
  DIR* pasta = ::opendir("/proc/self/fd");
  if (pasta == nullptr) return;
  // The directory's own descriptor is listed too and must be skipped.
  const int propria = ::dirfd(pasta);
  while (const dirent* entrada = ::readdir(pasta)) {
    // Skips "." and "..", leaving only the descriptor numbers.
    if (entrada->d_name[0] < '0' || entrada->d_name[0] > '9') continue;
    const int fd = std::atoi(entrada->d_name);
    struct stat info {};
    if (fd == propria || ::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
    int dominio = 0, tipo = 0;
    socklen_t tamanho = sizeof dominio;
    if (::getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &dominio, &tamanho) != 0) continue;
    tamanho = sizeof tipo;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &tipo, &tamanho) != 0) continue;
    // Only IPv4 and IPv6 stream sockets are kept; Unix sockets and UDP are never cut.
    if ((dominio == AF_INET || dominio == AF_INET6) && tipo == SOCK_STREAM) cada(fd, info.st_ino);
  }
  ::closedir(pasta);
#else
  Q_UNUSED(cada);
#endif
}

SocketsDaConexao inodesTcp() {
  SocketsDaConexao inodes;
  socketsTcp([&](int, quint64 inode) { inodes.push_back(inode); });
  // Sorted so that contem can use a binary search.
  std::sort(inodes.begin(), inodes.end());
  return inodes;
}

bool contem(const SocketsDaConexao& lista, quint64 inode) {
  return std::binary_search(lista.begin(), lista.end(), inode);
}

// The client's read on a socket shut down ends at once, as when the network fails; the descriptor
// stays the client's to close.
void cortar(const EsperaVigiada::Estado& estado) {
#ifdef Q_OS_LINUX
  socketsTcp([&](int fd, quint64 inode) {
    // For an attach the sockets not in the earlier list are cut; otherwise the listed ones are
    // cut.
    if (contem(estado.sockets, inode) != estado.daConexao) ::shutdown(fd, SHUT_RDWR);
  });
#else
  Q_UNUSED(estado);
#endif
}

class Vigia {
 public:
  static Vigia& instancia() {
    // Never destroyed: its thread may be waiting while the program ends.
    static Vigia* const vigia = new Vigia;
    return *vigia;
  }

  void registrar(const std::shared_ptr<EsperaVigiada::Estado>& estado) {
    std::lock_guard trava(m_trava);
    // The thread is started on the first registration only, and it runs for the rest of the
    // program.
    if (!m_linha) {
      m_linha = true;
      std::thread([this] { vigiar(); }).detach();
    }
    m_ativas.push_back(estado);
    // Wakes the thread so that it recomputes the nearest deadline, which may be the new wait's, or
    // applies a stop already asked for.
    m_acordar.notify_one();
  }

  // Once this returns, the watchdog does not touch the wait's sockets any more.
  void retirar(const EsperaVigiada::Estado* estado) {
    std::lock_guard trava(m_trava);
    // vigiar holds the lock through a whole scan, including cortar, so once this erase runs no cut
    // of this wait is under way.
    std::erase_if(m_ativas, [&](const auto& ativa) { return ativa.get() == estado; });
  }

  void interromper() {
    std::lock_guard trava(m_trava);
    // The flag is never cleared, so a wait registered later is cut on the thread's next pass.
    m_interromper = true;
    m_acordar.notify_one();
  }
  bool interrompida() const { return m_interromper; }

 private:
  void vigiar() {
    std::unique_lock trava(m_trava);
    for (;;) {
      const Relogio::time_point agora = Relogio::now();
      std::optional<Relogio::time_point> proximo;
      for (const auto& estado : m_ativas) {
        // An Estado already cut is skipped, so each one is shut down once; it stays listed until
        // its destructor withdraws it.
        if (estado->esgotou || estado->interrompida) continue;
        if (m_interromper) {
          estado->interrompida = true;
          cortar(*estado);
          continue;
        }
        // Limit 30 s and last progress at 100 s gives a deadline of 130 s; a Progresso at 120 s
        // moves it to 150 s without waking the thread, which finds the later deadline when it
        // wakes and sleeps again.
        const Relogio::time_point prazo =
            Relogio::time_point(Relogio::duration(estado->ultimoProgresso.load())) + estado->limite;
        if (agora >= prazo) {
          estado->esgotou = true;
          cortar(*estado);
        } else if (!proximo || prazo < *proximo) {
          proximo = prazo;
        }
      }
      // With nothing pending the thread waits with no time limit for registrar or interromper; any
      // wakeup just rescans.
      if (proximo)
        m_acordar.wait_until(trava, *proximo);
      else
        m_acordar.wait(trava);
    }
  }

  std::mutex m_trava;
  std::condition_variable m_acordar;
  std::vector<std::shared_ptr<EsperaVigiada::Estado>> m_ativas;
  bool m_linha = false;
  std::atomic<bool> m_interromper{false};
};

std::shared_ptr<EsperaVigiada::Estado> novoEstado(int segundos) {
  auto estado = std::make_shared<EsperaVigiada::Estado>();
  estado->limite = std::chrono::seconds(segundos);
  // The limit counts from when the wait is created.
  estado->ultimoProgresso = Relogio::now().time_since_epoch().count();
  return estado;
}

}  // namespace

EsperaVigiada EsperaVigiada::DaConexao(int segundos) {
  EsperaVigiada espera;
  espera.m_estado = novoEstado(segundos);
  espera.m_estado->daConexao = true;
  // The sockets that exist before the attach begins; any opened after this belong to the
  // connection.
  espera.m_estado->sockets = inodesTcp();
  Vigia::instancia().registrar(espera.m_estado);
  return espera;
}

EsperaVigiada::EsperaVigiada(const SocketsDaConexao& sockets, int segundos) {
  // With no socket, m_estado stays null: nothing is registered, and Esgotou, Interrompida and
  // SocketsNovos give false or empty.
  if (sockets.empty()) return;
  m_estado = novoEstado(segundos);
  m_estado->sockets = sockets;
  std::sort(m_estado->sockets.begin(), m_estado->sockets.end());
  Vigia::instancia().registrar(m_estado);
}

// The moved-from object keeps a null state, so its destructor withdraws nothing.
EsperaVigiada::EsperaVigiada(EsperaVigiada&& outra) noexcept : m_estado(std::move(outra.m_estado)) {}

EsperaVigiada::~EsperaVigiada() {
  if (m_estado) Vigia::instancia().retirar(m_estado.get());
}

void EsperaVigiada::Progresso() {
  if (m_estado) m_estado->ultimoProgresso.store(Relogio::now().time_since_epoch().count());
}

bool EsperaVigiada::Esgotou() const {
  return m_estado && m_estado->esgotou;
}

bool EsperaVigiada::Interrompida() const {
  return m_estado && m_estado->interrompida;
}

SocketsDaConexao EsperaVigiada::SocketsNovos() const {
  SocketsDaConexao novos;
  // Only an attach has an earlier list to compare with.
  if (!m_estado || !m_estado->daConexao) return novos;
  for (const quint64 inode : inodesTcp())
    if (!contem(m_estado->sockets, inode)) novos.push_back(inode);
  return novos;
}

void InterromperEsperas() {
  Vigia::instancia().interromper();
}

bool EsperasInterrompidas() {
  return Vigia::instancia().interrompida();
}
