#include "cargabal/gravacao/GravacaoArquivo.h"

#include <QDir>
#include <QFileInfo>

#include "cargabal/gravacao/Disco.h"
#include "cargabal/modelo/EVektoCargaBal.h"

namespace cargabal {

namespace {

// ".NAME.XXXXXX" beside the target: hidden, and on the same file system so the rename is one step.
QString modeloTemporario(const QFileInfo& destino) {
  return destino.absolutePath() + QStringLiteral("/.") + destino.fileName() + QStringLiteral(".XXXXXX");
}

}  // namespace

ArquivoEmGravacao::ArquivoEmGravacao(const QString& caminho)
    : m_caminho(caminho), m_temporario(modeloTemporario(QFileInfo(caminho))) {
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

void ArquivoEmGravacao::acrescentar(QByteArrayView bytes) {
  if (bytes.isEmpty()) return;
  if (m_temporario.write(bytes.data(), bytes.size()) != bytes.size())
    falharNaGravacao(m_temporario.errorString());
}

QString ArquivoEmGravacao::terminar() {
  if (!m_temporario.isOpen()) return m_temporario.fileName();  // terminated before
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
