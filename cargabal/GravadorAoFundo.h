#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "cargabal/MemoriaGrande.h"

namespace cargabal {

// Writes one block at a time on a thread of its own, so that a run builds its next block while the
// disk takes the last one. `gravar` writes a block at its position in the file and returns the
// failure's text (empty: written);
// it runs on that thread only, and the owner touches nothing `gravar` uses until `esperar` returns.
class GravadorAoFundo {
 public:
  using Gravar = std::function<QString(const char* dados, qsizetype tamanho, qint64 posicao)>;

  explicit GravadorAoFundo(Gravar gravar);
  ~GravadorAoFundo();  // lets the block being written finish
  GravadorAoFundo(const GravadorAoFundo&) = delete;
  GravadorAoFundo& operator=(const GravadorAoFundo&) = delete;

  // Starts writing the first `tamanho` bytes of `bloco` at `posicao`. The block handed over before
  // must have been taken back by `esperar`.
  void iniciar(MemoriaGrande&& bloco, qsizetype tamanho, qint64 posicao);
  // Waits for the block being written and gives it back (empty if there is none); `falha` receives
  // the failure's text, or stays empty.
  MemoriaGrande esperar(QString& falha);

 private:
  void trabalhar();

  Gravar m_gravar;
  std::mutex m_trava;
  std::condition_variable m_sinal;
  MemoriaGrande m_bloco;
  qsizetype m_tamanho = 0;
  qint64 m_posicao = 0;
  bool m_gravando = false;  // from `iniciar` until the thread has written the block
  bool m_encerrar = false;
  QString m_falha;
  std::thread m_linha;  // started with the first block
};

}  // namespace cargabal
