#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <memory>

namespace cargabal::cli {

// The items document as the reader sees it. A regular file is mapped straight from the system's
// file cache when it can be: no copy and no fresh memory for it, which on 1,000,000 items is 325 MB
// that `gerar`, `verificar` and `previa` no longer take anew (bench_ingestao). Standard input, a
// device, an empty file, or a file whose end sits too near a page boundary for the reader's wide
// steps is read whole by LerDocumento instead.
//
// On Linux, a mapped file that another program cuts short while it is being read would stop the
// process with a bus error; while a DocumentoItens is alive, that ends the process with a message
// and exit 1 instead, before anything is written (Windows refuses to cut a mapped file).
class DocumentoItens {
 public:
  // Throws ErroCargaBal as LerDocumento does.
  explicit DocumentoItens(const QString& arquivo);
  ~DocumentoItens();
  DocumentoItens(const DocumentoItens&) = delete;
  DocumentoItens& operator=(const DocumentoItens&) = delete;

  QByteArrayView Texto() const { return m_texto; }
  // Readable bytes after the end of Texto() (at least what the reader needs).
  qsizetype Folga() const { return m_folga; }
  bool Mapeado() const { return m_mapa != nullptr; }

 private:
  bool mapear(const QString& arquivo);

  QFile m_arquivo;
  uchar* m_mapa = nullptr;
  QByteArray m_lido;
  QByteArrayView m_texto;
  qsizetype m_folga = 0;
};

}  // namespace cargabal::cli
