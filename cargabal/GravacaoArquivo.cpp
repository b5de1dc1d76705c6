#include "cargabal/GravacaoArquivo.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "cargabal/EVektoCargaBal.h"

namespace cargabal {

namespace {

// ".NAME.XXXXXX" beside the target: hidden, and on the same file system so the rename is one step.
QString modeloTemporario(const QFileInfo& destino) {
  return destino.absolutePath() + QStringLiteral("/.") + destino.fileName() + QStringLiteral(".XXXXXX");
}

}  // namespace

ArquivoEmGravacao::ArquivoEmGravacao(const QString& caminho)
    : m_caminho(caminho), m_temporario(modeloTemporario(QFileInfo(caminho))) {
  if (!m_temporario.open())
    falhar(QStringLiteral("não foi possível criar o arquivo (a pasta permite gravação?)"),
           m_temporario.errorString());
  // A temporary file is private to its owner; the load keeps the permissions of the file it replaces,
  // or those of an ordinary new file, so the scale's import software can read it.
  const QFileInfo destino(caminho);
  m_temporario.setPermissions(destino.exists() ? destino.permissions()
                                               : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void ArquivoEmGravacao::falhar(const QString& motivo, const QString& detalhe) const {
  throw EErroGravacao(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2 [%3]")
                          .arg(QDir::toNativeSeparators(m_caminho), motivo, detalhe));
}

void ArquivoEmGravacao::acrescentar(QByteArrayView bytes) {
  if (bytes.isEmpty()) return;
  if (m_temporario.write(bytes.data(), bytes.size()) != bytes.size())
    falhar(QStringLiteral("falha ao gravar os dados (o disco está cheio?)"), m_temporario.errorString());
  m_tamanho += bytes.size();
}

void ArquivoEmGravacao::reler(qint64 posicao, qint64 quantos, char* destino) {
  const bool lido = m_temporario.seek(posicao) && m_temporario.read(destino, quantos) == quantos;
  if (!lido || !m_temporario.seek(m_tamanho))
    falhar(QStringLiteral("falha ao reler os dados já gravados"), m_temporario.errorString());
}

// The rename replaces the target in one step on Linux and on Windows.
void ArquivoEmGravacao::concluir() {
  const bool gravado = m_temporario.flush();
  m_temporario.close();
  if (!gravado || m_temporario.error() != QFileDevice::NoError)
    falhar(QStringLiteral("falha ao gravar os dados (o disco está cheio?)"), m_temporario.errorString());
  std::error_code erro;
  std::filesystem::rename(std::filesystem::path(m_temporario.fileName().toStdU16String()),
                          std::filesystem::path(m_caminho.toStdU16String()), erro);
  if (erro)
    falhar(QStringLiteral("não foi possível substituir o arquivo (está aberto em outro programa?)"),
           QString::fromStdString(erro.message()));
  m_temporario.setAutoRemove(false);  // it has become the target
}

void GravarArquivoInteiro(const QString& caminho, const QByteArray& conteudo) {
  ArquivoEmGravacao arquivo(caminho);
  arquivo.acrescentar(conteudo);
  arquivo.concluir();
}

}  // namespace cargabal
