#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <string>

// Disks that fail on purpose: a small file system that is full or read-only, mounted for one test.
//
// As root the test process first moves into a mount namespace of its own (PrepararMontagens, at
// the very start of main, before any thread exists), so every tmpfs it mounts is invisible to the
// rest of the machine and vanishes with the process even if it crashes. Without root a read-only
// folder is made by its permissions, and a full disk cannot be made: those tests skip and say why.

// Enters a private mount namespace when running as root; true when tmpfs mounts are possible.
bool PrepararMontagens();
bool MontagensDisponiveis();
// Why a full disk cannot be simulated here (empty when it can).
QString MotivoSemMontagens();

// A folder on a tmpfs of its own (or a plain temporary folder when mounting is not possible).
class PastaLimitada {
 public:
  // `bytes`: the file system's capacity, rounded up to whole pages (ignored without mounts).
  explicit PastaLimitada(qint64 bytes = 1 << 20);
  // Mounts the file system on `montagem` (created if missing); caminho() is its subfolder `subpasta`,
  // which is left for the caller to create when `criarSubpasta` is false.
  PastaLimitada(const QString& montagem, qint64 bytes, const QString& subpasta, bool criarSubpasta);
  ~PastaLimitada();
  PastaLimitada(const PastaLimitada&) = delete;
  PastaLimitada& operator=(const PastaLimitada&) = delete;

  bool valida() const { return m_erro.isEmpty(); }
  QString erro() const { return m_erro; }
  QString caminho() const { return m_caminho; }
  bool montada() const { return m_montada; }

  // Read-only: a read-only remount as root, the permissions otherwise. Returns false with erro() set,
  // also when the folder stays writable (the root user without a mount of its own).
  bool somenteLeitura(bool ligado);
  // Fills the file system so that exactly `livres` bytes (whole pages) are left for new files.
  bool deixarLivres(qint64 livres);
  qint64 bytesLivres() const;

 private:
  void montar(qint64 bytes, const QString& subpasta, bool criarSubpasta);

  QTemporaryDir m_base;
  QString m_montagem;
  QString m_caminho;
  QString m_erro;
  bool m_montada = false;
};

// Every file of a folder (not the subfolders) with its bytes, hidden files included.
QMap<QString, QByteArray> ConteudoDaPasta(const QString& pasta);
// Empty when both folders hold the same files with the same bytes; otherwise one line per
// difference (missing, extra, or first differing byte and the sizes).
std::string CompararPastas(const QMap<QString, QByteArray>& obtido,
                           const QMap<QString, QByteArray>& esperado);
// Pages of 4 KiB a file of this size takes on a tmpfs.
qint64 Paginas(qint64 bytes);
constexpr qint64 kPagina = 4096;
