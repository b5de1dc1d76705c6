#include "cli/DocumentoItens.h"

#include <simdjson.h>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cstring>

#include "cli/LeitorItensJson.h"
#include "cli/Opcoes.h"

#if defined(__linux__)
#include <signal.h>
#include <unistd.h>
#endif

namespace cargabal::cli {

namespace {

// Every page size is a multiple of 4 KiB, so the bytes from the end of the file to the next 4 KiB
// boundary lie in its last page, which the system fills with zeros past the end.
constexpr qint64 kPaginaMinima = 4096;

#if defined(__linux__)
// The message is made before the guard is set: the handler only writes bytes and ends the process.
char g_mensagem[1024];
std::atomic<size_t> g_tamanhoMensagem{0};
struct sigaction g_anterior {};

void aoEncurtarArquivo(int) {
  const ssize_t escritos = ::write(STDERR_FILENO, g_mensagem, g_tamanhoMensagem.load());
  (void)escritos;
  ::_exit(1);
}

void Guardar(const QString& arquivo) {
  const QByteArray mensagem =
      QStringLiteral("O arquivo de itens \"%1\" mudou durante a leitura; nada foi gravado.\n")
          .arg(arquivo)
          .toUtf8();
  const size_t tamanho = std::min(sizeof g_mensagem, static_cast<size_t>(mensagem.size()));
  std::memcpy(g_mensagem, mensagem.constData(), tamanho);
  g_tamanhoMensagem = tamanho;
  struct sigaction acao {};
  acao.sa_handler = aoEncurtarArquivo;
  sigemptyset(&acao.sa_mask);
  sigaction(SIGBUS, &acao, &g_anterior);
}

void Soltar() {
  sigaction(SIGBUS, &g_anterior, nullptr);
}
#endif

}  // namespace

DocumentoItens::DocumentoItens(const QString& arquivo) {
  if (mapear(arquivo)) return;
  m_lido = LerDocumento(arquivo);
  m_texto = QByteArrayView(m_lido);
  m_folga = m_lido.capacity() - m_lido.size();
}

bool DocumentoItens::mapear(const QString& arquivo) {
  if (arquivo == QLatin1String("-")) return false;
  const QFileInfo info(arquivo);
  if (!info.isFile()) return false;
  const qint64 tamanho = info.size();
  const qint64 folga = kPaginaMinima - tamanho % kPaginaMinima;
  if (tamanho <= 0 || tamanho > kTamanhoMaximoDocumento || folga == kPaginaMinima ||
      folga < qint64(simdjson::SIMDJSON_PADDING))
    return false;
  m_arquivo.setFileName(arquivo);
  if (!m_arquivo.open(QIODevice::ReadOnly)) return false;
  m_mapa = m_arquivo.map(0, tamanho);
  if (m_mapa == nullptr) {
    m_arquivo.close();
    return false;
  }
#if defined(__linux__)
  Guardar(arquivo);
#endif
  m_texto = QByteArrayView(reinterpret_cast<const char*>(m_mapa), tamanho);
  m_folga = folga;
  return true;
}

DocumentoItens::~DocumentoItens() {
  if (m_mapa == nullptr) return;
#if defined(__linux__)
  Soltar();
#endif
  m_arquivo.unmap(m_mapa);
}

}  // namespace cargabal::cli
