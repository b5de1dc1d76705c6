#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "cargabal/gravacao/MemoriaGrande.h"

namespace cargabal {

class GravadorAoFundo;

// The one thread that writes the blocks of every large file of a run, in the order they are handed
// over, so that the run builds its next blocks while the disk takes the last ones. However many files
// a load has, a run has this one thread (started with the first block); the disk takes one block at
// a time anyway. Destroyed, it writes what is still queued and stops.
class LinhaDeGravacao {
 public:
  LinhaDeGravacao() = default;
  ~LinhaDeGravacao();
  LinhaDeGravacao(const LinhaDeGravacao&) = delete;
  LinhaDeGravacao& operator=(const LinhaDeGravacao&) = delete;

 private:
  friend class GravadorAoFundo;
  void trabalhar();

  std::mutex m_trava;
  std::condition_variable m_sinal;
  std::deque<GravadorAoFundo*> m_fila;
  bool m_encerrar = false;
  std::thread m_linha;
};

// The blocks of one file, written on the run's LinhaDeGravacao: one block at a time, handed back once
// written. `gravar` writes a block at its position in the file and returns the failure's text (empty:
// written); it runs on that thread only, and the owner touches nothing `gravar` uses until `esperar`
// returns.
class GravadorAoFundo {
 public:
  using Gravar = std::function<QString(const char* dados, qsizetype tamanho, qint64 posicao)>;

  GravadorAoFundo(LinhaDeGravacao& linha, Gravar gravar);
  ~GravadorAoFundo();  // lets its block being written finish
  GravadorAoFundo(const GravadorAoFundo&) = delete;
  GravadorAoFundo& operator=(const GravadorAoFundo&) = delete;

  // Queues the first `tamanho` bytes of `bloco` to be written at `posicao`. The block handed over
  // before must have been taken back by `esperar`.
  void iniciar(MemoriaGrande&& bloco, qsizetype tamanho, qint64 posicao);
  // Waits for the block being written and gives it back (empty if there is none); `falha` receives
  // the failure's text, or stays empty.
  MemoriaGrande esperar(QString& falha);

 private:
  friend class LinhaDeGravacao;

  LinhaDeGravacao& m_linha;
  Gravar m_gravar;
  // Guarded by the line's lock.
  MemoriaGrande m_bloco;
  qsizetype m_tamanho = 0;
  qint64 m_posicao = 0;
  bool m_gravando = false;  // from `iniciar` until the thread has written the block
  QString m_falha;
};

}  // namespace cargabal
