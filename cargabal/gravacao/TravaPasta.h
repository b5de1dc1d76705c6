#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <functional>

namespace cargabal {

// One run at a time per output folder, across processes (the window, `cargabal gerar`, a scheduled
// `cargabal exportar`): a lock file in the folder (".cargabal.lck"), held from before the first byte
// of the run is written until its load is in place. A lock left by a process that died (killed, power
// cut on this machine) is taken over at once: the file names its process, which is checked. A lock
// of another computer sharing the folder that is older than an hour counts as abandoned too: no run
// takes that long.
class TravaPasta {
 public:
  // Called about every 200 ms while the folder is busy: lets a window repaint.
  using Aguardando = std::function<void()>;

  // Waits at most `espera` for the folder; then throws EPastaOcupada naming the folder and the run
  // holding it. A lock that cannot be made at all (a read-only folder, a full disk) throws
  // EErroGravacao.
  TravaPasta(const QString& pasta, std::chrono::milliseconds espera, const Aguardando& aguardando);
  ~TravaPasta();  // frees the folder
  TravaPasta(const TravaPasta&) = delete;
  TravaPasta& operator=(const TravaPasta&) = delete;

  static QString NomeArquivo();

 private:
  QLockFile m_trava;
};

}  // namespace cargabal
