#include "cargabal/gravacao/GravacaoArquivo.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "cargabal/gravacao/Disco.h"
#include "cargabal/modelo/EVektoCargaBal.h"

namespace cargabal {

#if defined(__linux__)
ChamadasEscritaDireta& EscritaDireta() {
  static ChamadasEscritaDireta chamadas = {
      [](int arquivo, int modo) { return fcntl(arquivo, F_SETFL, modo | O_DIRECT) == 0; },
      [](int arquivo, const void* dados, unsigned long tamanho, long long posicao) -> long {
        return ::pwrite(arquivo, dados, tamanho, static_cast<off_t>(posicao));
      }};
  return chamadas;
}
#endif

namespace {

// ".NAME.XXXXXX" beside the target: hidden, and on the same file system so the rename is one step.
QString modeloTemporario(const QFileInfo& destino) {
  return destino.absolutePath() + QStringLiteral("/.") + destino.fileName() + QStringLiteral(".XXXXXX");
}

}  // namespace

ArquivoEmGravacao::ArquivoEmGravacao(const QString& caminho, LinhaDeGravacao* linha)
    : m_caminho(caminho), m_linha(linha), m_temporario(modeloTemporario(QFileInfo(caminho))) {
  if (!m_temporario.open()) {
    const int erro = errno;
    // A full disk, or one with no file left to give (every inode taken), is said as such.
    if (DiscoCheio(QFileInfo(caminho).absolutePath(), erro))
      falharNaGravacao(m_temporario.errorString(), erro);
    falhar(QStringLiteral("não foi possível criar o arquivo (a pasta permite gravação?)"),
           m_temporario.errorString());
  }
  // A temporary file is private to its owner; the load keeps the permissions of the file it replaces,
  // or those of an ordinary new file (the creation mask: group-writable in an installed copy's shared
  // folders), so the scale's import software can read it and every operator replace it.
  const QFileInfo destino(caminho);
  m_temporario.setPermissions(destino.exists() ? destino.permissions() : PermissoesArquivoNovo());
}

void ArquivoEmGravacao::falhar(const QString& motivo, const QString& detalhe) const {
  throw EErroGravacao(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2 [%3]")
                          .arg(QDir::toNativeSeparators(m_caminho), motivo, detalhe));
}

void ArquivoEmGravacao::falharNaGravacao(const QString& detalhe, int erroSistema) const {
  throw EErroGravacao(
      QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
          .arg(QDir::toNativeSeparators(m_caminho),
               MotivoFalhaGravacao(QFileInfo(m_caminho).absolutePath(), detalhe, erroSistema)));
}

void ArquivoEmGravacao::esperarOFundo() {
  if (!m_fundo) return;
  QString falha;
  MemoriaGrande bloco = m_fundo->esperar(falha);
  if (bloco.dados()) m_livre = std::move(bloco);
  if (!falha.isEmpty()) falharNaGravacao(falha, m_erroFundo);
}

void ArquivoEmGravacao::acrescentar(QByteArrayView bytes) {
  if (bytes.isEmpty()) return;
  if (m_blocosAParte) {
    esperarOFundo();
    if (!m_temporario.seek(m_tamanho)) falharNaGravacao(m_temporario.errorString());
  }
  if (m_temporario.write(bytes.data(), bytes.size()) != bytes.size())
    falharNaGravacao(m_temporario.errorString());
  m_tamanho += bytes.size();
}

void ArquivoEmGravacao::acrescentarAoFundo(MemoriaGrande&& bloco, qsizetype tamanho) {
  esperarOFundo();
  if (!m_temporario.flush()) falharNaGravacao(m_temporario.errorString());  // what `acrescentar` left
  m_blocosAParte = true;
  if (!m_linha) {
    const QString falha = gravarBloco(bloco.dados(), tamanho, m_tamanho);
    m_livre = std::move(bloco);
    if (!falha.isEmpty()) falharNaGravacao(falha, m_erroFundo);
    m_tamanho += tamanho;
    return;
  }
  if (!m_fundo)
    m_fundo = std::make_unique<GravadorAoFundo>(*m_linha,
                                                [this](const char* dados, qsizetype quantos, qint64 posicao) {
                                                  return gravarBloco(dados, quantos, posicao);
                                                });
  m_fundo->iniciar(std::move(bloco), tamanho, m_tamanho);
  m_tamanho += tamanho;
}

MemoriaGrande ArquivoEmGravacao::blocoLivre() {
  esperarOFundo();
  return std::move(m_livre);
}

#if defined(__linux__)
// Whole pages of a large load skip the page cache (O_DIRECT): a load of gigabytes would otherwise
// claim as much cache memory, which the system has to find first and the shop's other programs lose,
// and copying into it costs more than building the lines. A file system that refuses it is written
// the ordinary way, and so is anything that is not whole pages.
QString ArquivoEmGravacao::gravarBloco(const char* dados, qsizetype tamanho, qint64 posicao) {
  constexpr qint64 kPagina = 4096;
  const int arquivo = m_temporario.handle();
  const int modo = fcntl(arquivo, F_GETFL);
  const bool paginasInteiras =
      reinterpret_cast<uintptr_t>(dados) % kPagina == 0 && tamanho % kPagina == 0 && posicao % kPagina == 0;
  const ChamadasEscritaDireta& sistema = EscritaDireta();
  bool direto = m_semCache && paginasInteiras && modo >= 0 && sistema.ligar(arquivo, modo);
  if (paginasInteiras && !direto) m_semCache = false;
  QString falha;
  while (tamanho > 0) {
    const long gravados = sistema.gravar(arquivo, dados, static_cast<unsigned long>(tamanho), posicao);
    if (gravados > 0) {
      dados += gravados;
      tamanho -= gravados;
      posicao += gravados;
    } else if (gravados < 0 && errno == EINTR) {
      continue;
    } else if (gravados < 0 && errno == EINVAL && direto) {  // refused for this file after all
      fcntl(arquivo, F_SETFL, modo);
      direto = m_semCache = false;
    } else {
      m_erroFundo = gravados < 0 ? errno : 0;
      falha = gravados < 0 ? qt_error_string(m_erroFundo) : QStringLiteral("nenhum byte foi gravado");
      break;
    }
  }
  if (direto) fcntl(arquivo, F_SETFL, modo);
  return falha;
}
#else
QString ArquivoEmGravacao::gravarBloco(const char* dados, qsizetype tamanho, qint64 posicao) {
  if (!m_temporario.seek(posicao) || m_temporario.write(dados, tamanho) != tamanho)
    return m_temporario.errorString();
  return {};
}
#endif

void ArquivoEmGravacao::reler(qint64 posicao, qint64 quantos, char* destino) {
  esperarOFundo();
  const bool lido = m_temporario.seek(posicao) && m_temporario.read(destino, quantos) == quantos;
  if (!lido || !m_temporario.seek(m_tamanho))
    falhar(QStringLiteral("falha ao reler os dados já gravados"), m_temporario.errorString());
}

QString ArquivoEmGravacao::terminar() {
  if (!m_temporario.isOpen()) return m_temporario.fileName();  // terminated before
  esperarOFundo();
  const QString falha = SincronizarArquivo(m_temporario);
  if (!falha.isEmpty()) falharNaGravacao(falha);
  m_temporario.close();
  if (m_temporario.error() != QFileDevice::NoError) falharNaGravacao(m_temporario.errorString());
  return m_temporario.fileName();
}

// The rename replaces the target in one step on Linux and on Windows.
void ArquivoEmGravacao::concluir() {
  const QString temporario = terminar();
  const QString falha = Renomear(temporario, m_caminho);
  if (!falha.isEmpty())
    falhar(QStringLiteral("não foi possível substituir o arquivo (está aberto em outro programa?)"), falha);
  m_temporario.setAutoRemove(false);  // it has become the target
  SincronizarPasta(QFileInfo(m_caminho).absolutePath());
}

void GravarArquivoInteiro(const QString& caminho, const QByteArray& conteudo) {
  ArquivoEmGravacao arquivo(caminho);
  arquivo.acrescentar(conteudo);
  arquivo.concluir();
}

}  // namespace cargabal
