// A relay on 127.0.0.1 between the Firebird client and the test's Firebird server that goes silent at a
// chosen moment, as a hung server or a link that drops every packet does while the connection stays up:
//
//   proxy_mudo PORTA_DO_SERVIDOR conexao          relays the client's first message and the server's
//                                                 first answer, then swallows everything (the client
//                                                 waits inside the attach)
//   proxy_mudo PORTA_DO_SERVIDOR consulta TEXTO   relays everything until the client sends a message
//                                                 holding TEXTO (a statement), then swallows everything
//
// Prints the port it listens on, then serves until it is killed. Plain sockets, one thread.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Par {
  int cliente = -1;
  int servidor = -1;
  bool respondeu = false;  // the server's first answer went through
  bool mudo = false;
};

int conectar(int porta) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_port = htons(static_cast<uint16_t>(porta));
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

bool enviar(int s, const char* dados, ssize_t tamanho) {
  while (tamanho > 0) {
    const ssize_t n = ::send(s, dados, static_cast<size_t>(tamanho), MSG_NOSIGNAL);
    if (n <= 0) return false;
    dados += n;
    tamanho -= n;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: proxy_mudo PORTA conexao | PORTA consulta TEXTO\n");
    return 2;
  }
  const int portaServidor = std::atoi(argv[1]);
  const std::string modo = argv[2];
  const std::string texto = argc > 3 ? argv[3] : "";

  const int escuta = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t tamanho = sizeof endereco;
  if (::bind(escuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
      ::listen(escuta, 16) != 0 ||
      ::getsockname(escuta, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
    std::perror("proxy_mudo");
    return 1;
  }
  std::printf("%d\n", ntohs(endereco.sin_port));
  std::fflush(stdout);

  std::vector<Par> pares;
  std::vector<char> bloco(1 << 16);
  for (;;) {
    std::vector<pollfd> fds{{escuta, POLLIN, 0}};
    for (const Par& p : pares) {
      fds.push_back({p.cliente, POLLIN, 0});
      fds.push_back({p.servidor, POLLIN, 0});
    }
    if (::poll(fds.data(), fds.size(), -1) < 0) continue;
    if (fds[0].revents & POLLIN) {
      const int cliente = ::accept(escuta, nullptr, nullptr);
      const int servidor = cliente >= 0 ? conectar(portaServidor) : -1;
      if (servidor >= 0)
        pares.push_back({cliente, servidor});
      else if (cliente >= 0)
        ::close(cliente);
    }
    const size_t vigiados = (fds.size() - 1) / 2;  // a pair accepted just now waits for the next round
    for (size_t i = 0; i < vigiados; ++i) {
      Par& p = pares[i];
      const short deCliente = fds[1 + 2 * i].revents;
      const short deServidor = fds[2 + 2 * i].revents;
      bool fim = false;
      if (deCliente & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = ::recv(p.cliente, bloco.data(), bloco.size(), 0);
        if (n <= 0) {
          fim = true;
        } else {
          if (modo == "consulta" && !texto.empty() &&
              std::string(bloco.data(), static_cast<size_t>(n)).find(texto) != std::string::npos)
            p.mudo = true;
          if (!p.mudo && !enviar(p.servidor, bloco.data(), n)) fim = true;
        }
      }
      if (!fim && (deServidor & (POLLIN | POLLHUP | POLLERR))) {
        const ssize_t n = ::recv(p.servidor, bloco.data(), bloco.size(), 0);
        if (n <= 0) {
          fim = true;
        } else if (!p.mudo) {
          if (!enviar(p.cliente, bloco.data(), n)) fim = true;
          if (modo == "conexao" && !p.respondeu) {
            p.respondeu = true;
            p.mudo = true;
          }
        }
      }
      if (fim) {
        ::close(p.cliente);
        ::close(p.servidor);
        p.cliente = p.servidor = -1;
      }
    }
    std::erase_if(pares, [](const Par& p) { return p.cliente < 0; });
  }
}
