#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>

namespace cargabal {

// A file written whole or not at all: its bytes go to a temporary file beside the target, which is
// renamed over the target only by `concluir`, after the last byte. Destroyed before that (an error,
// a cancelled run), it removes the temporary file and the target stays as it was.
// Every failure throws EErroGravacao with a Portuguese message naming the target and the reason.
class ArquivoEmGravacao {
 public:
  explicit ArquivoEmGravacao(const QString& caminho);
  ArquivoEmGravacao(const ArquivoEmGravacao&) = delete;
  ArquivoEmGravacao& operator=(const ArquivoEmGravacao&) = delete;

  void acrescentar(QByteArrayView bytes);
  qint64 tamanho() const { return m_tamanho; }
  // Reads back `quantos` bytes already written, from `posicao`.
  void reler(qint64 posicao, qint64 quantos, char* destino);
  // Puts the file in place of the target, in one step.
  void concluir();

 private:
  [[noreturn]] void falhar(const QString& motivo, const QString& detalhe) const;

  QString m_caminho;
  QTemporaryFile m_temporario;
  qint64 m_tamanho = 0;
};

// The whole content in one call, with the same guarantee.
void GravarArquivoInteiro(const QString& caminho, const QByteArray& conteudo);

}  // namespace cargabal
