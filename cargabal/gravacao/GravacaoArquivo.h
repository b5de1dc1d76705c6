#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>

namespace cargabal {

// A file written whole or not at all: its bytes go to a temporary file beside the target, which is
// renamed over the target only by `concluir`, after the last byte has reached the disk. Destroyed
// before that (an error, a cancelled run), it removes the temporary file and the target stays as it
// was. A load's files are instead finished by `terminar` and handed to the folder's replacement
// (TrocaCarga), which puts them all in place together.
// Every failure throws EErroGravacao with a Portuguese message naming the target and the reason.
class ArquivoEmGravacao {
 public:
  explicit ArquivoEmGravacao(const QString& caminho);
  ArquivoEmGravacao(const ArquivoEmGravacao&) = delete;
  ArquivoEmGravacao& operator=(const ArquivoEmGravacao&) = delete;

  void acrescentar(QByteArrayView bytes);
  // Puts the file in place of the target, in one step.
  void concluir();
  // Writes what is left, puts the bytes on the disk and closes the temporary file; its full path.
  // It is still removed with this object unless `entregar` is called.
  QString terminar();
  // The temporary file is left in the folder: its new owner puts it in place or removes it.
  void entregar() { m_temporario.setAutoRemove(false); }

 private:
  [[noreturn]] void falhar(const QString& motivo, const QString& detalhe) const;
  [[noreturn]] void falharNaGravacao(const QString& detalhe, int erroSistema = 0) const;

  QString m_caminho;
  QTemporaryFile m_temporario;
};

// The whole content in one call, with the same guarantee.
void GravarArquivoInteiro(const QString& caminho, const QByteArray& conteudo);

}  // namespace cargabal
