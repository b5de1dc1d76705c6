#pragma once

#include <QFileDevice>
#include <QString>

namespace cargabal {

// What the load's saving needs from the file system beyond Qt, on Linux and on Windows.

// Tests of what a run writes, not of what survives a power cut, run at the processor's speed: their
// programs call this once in main, and from then on SincronizarArquivo and SincronizarPasta do not wait
// for the disk (the bytes are written all the same). The window and `cargabal` never call it, and the
// robustness tests (tests/robustez) keep the real flush.
void DispensarSincronizacaoNosTestes();

// Puts the file's bytes on the disk itself (fsync / FlushFileBuffers) before it replaces a load's
// file, so that a power cut cannot leave an empty or half file under a load's name. Empty when done;
// otherwise the system's reason.
QString SincronizarArquivo(QFileDevice& arquivo);

// Makes the folder's names (files created, renamed, removed) reach the disk. On Windows every rename
// is written through already (see Renomear) and there is nothing more to do.
void SincronizarPasta(const QString& pasta);

// `de` takes the name `para`, replacing a file of that name in one step. Empty when done; otherwise
// the system's reason.
QString Renomear(const QString& de, const QString& para);

// The permissions of an ordinary new file: read and write for everyone less the process's creation
// mask (rw-r--r-- under the usual 022, rw-rw-r-- under the 002 of an installed copy's shared folders).
// Read without changing the mask, so that other threads creating files meanwhile are not affected.
QFileDevice::Permissions PermissoesArquivoNovo();

// A second name for the file (a hard link); false where the file system has none.
bool Ligar(const QString& existente, const QString& novo);

// Whether the disk of `pasta` is full: the system said so (`erroSistema` ENOSPC, EDQUOT), or it has no
// room left for bytes or for one more file (every inode taken). The system's own folders (/proc) are not.
bool DiscoCheio(const QString& pasta, int erroSistema = 0);

// Why a write into `pasta` failed, in Portuguese: "o disco está cheio" when the disk is full (DiscoCheio),
// "a pasta não é de um disco ..." for the system's own folders (/proc), otherwise "falha ao gravar os dados"
// with the system's reason in brackets (left out when the system gave none).
QString MotivoFalhaGravacao(const QString& pasta, const QString& detalhe, int erroSistema = 0);

}  // namespace cargabal
