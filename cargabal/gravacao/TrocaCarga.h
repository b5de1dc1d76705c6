#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

namespace cargabal {

// Replaces the files of a load in its folder as a whole: after any failure or kill the folder holds
// the whole old load or the whole new one. A scale fed that folder never mixes new items with old
// nutrition facts.
//
// How: the new files are first finished on the disk under temporary names. Then a small journal
// (".cargabal-troca") naming every replacement is written and put in place in one rename: that rename
// is the moment the new load counts. Each old file keeps a second name (".NAME.anterior", a hard link,
// or the old file renamed where links do not exist) while the new ones take their names, so that a
// replacement refused half-way (a file held open by another program) can be undone. Once every name
// is in place, the second names and then the journal are removed. A run killed in the middle leaves the
// journal behind: the next run in that folder (under the folder's lock, see TravaPasta) finishes the
// replacement, or undoes it when it cannot be finished, before it writes anything. A journal renamed
// to ".cargabal-troca-desfazer" marks a replacement that was being undone, which is undone to the end.
// The folder's names reach the disk (fsync of the folder) before the journal and after every step.
class TrocaCarga {
 public:
  explicit TrocaCarga(const QString& pasta);
  ~TrocaCarga();  // removes the temporary files handed over if the replacement never started
  TrocaCarga(const TrocaCarga&) = delete;
  TrocaCarga& operator=(const TrocaCarga&) = delete;

  // `temporario` (full path of a file finished on the disk, in the folder) takes the name `nome`.
  // From here on the temporary file belongs to the replacement.
  void substituir(const QString& temporario, const QString& nome);
  // The file `nome` leaves the folder with the old load (nothing if there is none).
  void remover(const QString& nome);

  // Carries the replacement out. A failure throws EErroGravacao whose message ends saying which load
  // the folder holds.
  void executar();

  // Before a run writes into the folder: finishes or undoes a replacement a killed run left, and
  // removes the temporary files and second names left by this program (those of the load files and
  // of `outrosArquivos`, the other files the caller keeps in the folder). Throws EErroGravacao when an
  // interrupted replacement can be neither finished nor undone, or when new files it names vanished
  // before they were put in place (the folder then holds a mix, which is told, and the journal stays).
  static void Recuperar(const QString& pasta, const QStringList& outrosArquivos = {});

  // Whether the folder holds the journal of a replacement that did not end.
  static bool Interrompida(const QString& pasta);
  // Before a run that only reads the folder (`ler`, `converter`, the comparison of `exportar --alterados`):
  // an interrupted replacement is finished or undone under the folder's lock (TravaPasta, waiting at most
  // `espera`), so that the run never reads a mix of two loads, and what a killed run left (second names,
  // temporary files, its lock) is removed. Nothing is done, and no lock is taken, in a folder without any of
  // these. Throws EErroGravacao (EPastaOcupada) when it cannot be done: the folder may
  // hold a mix and must not be read.
  static void RecuperarAntesDeLer(const QString& pasta, std::chrono::milliseconds espera,
                                  const QStringList& outrosArquivos = {});

  // The journal's name and the name of a temporary file of a load file or of one of `outrosArquivos`.
  static QString NomeDiario();
  static bool EhTemporarioDoPrograma(const QString& nome, const QStringList& outrosArquivos = {});

  // For the fault tests: called after every step that changes the folder (the journal put in place,
  // each link, rename and removal); empty otherwise.
  static std::function<void()> AposPasso;

  struct Entrada {
    QString temporario;  // file name in the folder; empty for a file that is only removed
    QString nome;
    bool tinhaAntigo = false;  // a file `nome` was there when the journal was written
  };

 private:
  QString m_pasta;  // ends in '/'
  std::vector<Entrada> m_entradas;
  bool m_iniciada = false;
};

}  // namespace cargabal
