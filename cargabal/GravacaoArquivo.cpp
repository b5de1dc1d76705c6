#include "cargabal/GravacaoArquivo.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "cargabal/EVektoCargaBal.h"

namespace cargabal {
namespace {

[[noreturn]] void falhaGravacao(const QString& caminho, const QString& motivo, const QString& detalhe) {
  throw EErroGravacao(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2 [%3]")
                          .arg(QDir::toNativeSeparators(caminho), motivo, detalhe));
}

}  // namespace

// The rename replaces the target in one step on Linux and on Windows.
void GravarArquivoInteiro(const QString& caminho, const QByteArray& conteudo) {
  const QFileInfo destino(caminho);
  QTemporaryFile temporario(destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
                            QStringLiteral(".XXXXXX"));
  if (!temporario.open())
    falhaGravacao(caminho, QStringLiteral("não foi possível criar o arquivo (a pasta permite gravação?)"),
                  temporario.errorString());
  // A temporary file is private to its owner; the load keeps the permissions of the file it replaces,
  // or those of an ordinary new file, so the scale's import software can read it.
  temporario.setPermissions(destino.exists() ? destino.permissions()
                                             : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
  const bool gravado = temporario.write(conteudo) == conteudo.size() && temporario.flush();
  temporario.close();
  if (!gravado || temporario.error() != QFileDevice::NoError)
    falhaGravacao(caminho, QStringLiteral("falha ao gravar os dados (o disco está cheio?)"),
                  temporario.errorString());
  std::error_code erro;
  std::filesystem::rename(std::filesystem::path(temporario.fileName().toStdU16String()),
                          std::filesystem::path(caminho.toStdU16String()), erro);
  if (erro)
    falhaGravacao(caminho,
                  QStringLiteral("não foi possível substituir o arquivo (está aberto em outro programa?)"),
                  QString::fromStdString(erro.message()));
  temporario.setAutoRemove(false);  // it has become the load file
}

}  // namespace cargabal
