#pragma once

#include <QFileDevice>
#include <QString>

namespace cargabal {

// What the load's saving needs from the file system beyond Qt, on Linux and on Windows.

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

// Why a write into `pasta` failed, in Portuguese: "o disco está cheio" when the system says so or the
// disk has no room left, otherwise "falha ao gravar os dados" with the system's reason in brackets
// (left out when the system gave none).
QString MotivoFalhaGravacao(const QString& pasta, const QString& detalhe, int erroSistema = 0);

}  // namespace cargabal
