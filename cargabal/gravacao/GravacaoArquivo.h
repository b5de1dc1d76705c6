#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>
#include <memory>

#include "cargabal/gravacao/GravadorAoFundo.h"
#include "cargabal/gravacao/MemoriaGrande.h"

namespace cargabal {

// A file written whole or not at all: its bytes go to a temporary file beside the target, which is
// renamed over the target only by `concluir`, after the last byte has reached the disk. Destroyed
// before that (an error, a cancelled run), it removes the temporary file and the target stays as it
// was. A load's files are instead finished by `terminar` and handed to the folder's replacement
// (TrocaCarga), which puts them all in place together.
// Every failure throws EErroGravacao with a Portuguese message naming the target and the reason.
class ArquivoEmGravacao {
 public:
  // Large blocks are written on `linha` (the run's writer thread); without one, on the caller's thread.
  explicit ArquivoEmGravacao(const QString& caminho, LinhaDeGravacao* linha = nullptr);
  ArquivoEmGravacao(const ArquivoEmGravacao&) = delete;
  ArquivoEmGravacao& operator=(const ArquivoEmGravacao&) = delete;

  void acrescentar(QByteArrayView bytes);
  // Hands the first `tamanho` bytes of `bloco` over to be written on another thread while the caller
  // builds the next block; a block handed over before is waited for first. Its failure is thrown by
  // the next call that waits for it (this one, `blocoLivre`, `acrescentar`, `reler` or `concluir`).
  void acrescentarAoFundo(MemoriaGrande&& bloco, qsizetype tamanho);
  // The block handed over last, once written, for the caller's next block; empty if there is none.
  MemoriaGrande blocoLivre();
  // The bytes written and handed over.
  qint64 tamanho() const { return m_tamanho; }
  // Reads back `quantos` bytes already written or handed over, from `posicao`.
  void reler(qint64 posicao, qint64 quantos, char* destino);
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
  void esperarOFundo();  // for the block being written (its failure thrown); keeps it as `m_livre`
  QString gravarBloco(const char* dados, qsizetype tamanho, qint64 posicao);  // on the writer's thread

  QString m_caminho;
  LinhaDeGravacao* m_linha;
  QTemporaryFile m_temporario;
  qint64 m_tamanho = 0;
  MemoriaGrande m_livre;                     // a block written, until the caller takes it back
  bool m_semCache = true;                    // whole pages may still skip the page cache (see gravarBloco)
  int m_erroFundo = 0;                       // the system's error number of a failed block, if any
  bool m_blocosAParte = false;               // blocks were written past the QFile (its position is stale)
  std::unique_ptr<GravadorAoFundo> m_fundo;  // last: it stops before the file is closed
};

#if defined(__linux__)
// The two system calls behind the writing of whole pages without the page cache (see
// ArquivoEmGravacao): turning O_DIRECT on for the file (false when the file system refuses it) and
// pwrite. A test replaces them to play a file system that refuses direct writes, at the switch or
// only at the write (EINVAL); the load must come out the same, written the ordinary way.
struct ChamadasEscritaDireta {
  bool (*ligar)(int arquivo, int modo);
  long (*gravar)(int arquivo, const void* dados, unsigned long tamanho, long long posicao);
};
ChamadasEscritaDireta& EscritaDireta();
#endif

// The whole content in one call, with the same guarantee.
void GravarArquivoInteiro(const QString& caminho, const QByteArray& conteudo);

}  // namespace cargabal
