#pragma once

#include "cargabal/formats/ExecucaoCarga.h"
#include "cargabal/modelo/EVektoCargaBal.h"

namespace cargabal::cli {

// From main, before anything starts a thread: for `exportar`, blocks the stop signals (SIGTERM,
// SIGINT, SIGHUP) in every thread to come, so that the Firebird client's handlers never take them
// (SinaisParada.h). Other commands keep the signals' default action.
void ReservarSinaisDoExportar(int argc, char** argv);

// The export was stopped by a signal before its load was in place.
class EParada : public ErroCargaBal {
 public:
  using ErroCargaBal::ErroCargaBal;
};

// While an export runs: a stop signal cuts every wait on the database server at once (VigiaServidor.h)
// and makes the run's next step throw EParada: a row read, a progress report while the load is written
// or while it waits for another run's lock. The run then ends the ordinary way of a failed run (the
// folder keeps its old load whole, the lock is released) with the exit code 128 + the signal. A second
// signal, or a run still going 5 s after the first, ends the process at once with that code.
class ParadaPorSinal {
 public:
  ParadaPorSinal();
  ~ParadaPorSinal();
  ParadaPorSinal(const ParadaPorSinal&) = delete;
  ParadaPorSinal& operator=(const ParadaPorSinal&) = delete;

  // Throws EParada once a signal has arrived.
  void Verificar() const;
  // `progresso` (may be empty) preceded by Verificar, but for the last report ("Terminado"), which comes
  // once the new load is in place: a signal after the last item (while the files are flushed and put
  // in place, a short step) lets the run finish and succeed.
  TVektoCargaBalProgresso ComVerificacao(TVektoCargaBalProgresso progresso) const;
  // The run's exit code: 128 + the signal when one arrived and the run did not succeed.
  int Codigo(int codigoDaExecucao) const;

 private:
  struct Linha;
  Linha* m_linha;
};

}  // namespace cargabal::cli
