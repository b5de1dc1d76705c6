#pragma once

#include <QString>

#include "cargabal/modelo/ErroComMensagem.h"

namespace cargabal {

// Errors of the generator carry a Portuguese message.
class ErroCargaBal : public ErroComMensagem {
 public:
  using ErroComMensagem::ErroComMensagem;
};

// Raised by the generation run for input it refuses (its three checks, and items a layout
// cannot represent).
class EVektoCargaBal : public ErroCargaBal {
 public:
  using ErroCargaBal::ErroCargaBal;
};

// A load file could not be written (folder not writable, disk full, file locked).
class EErroGravacao : public ErroCargaBal {
 public:
  using ErroCargaBal::ErroCargaBal;
};

// A write failure's message followed by what the folder holds after it: "Nada foi alterado na pasta: a
// carga anterior continua inteira."
inline QString ComCargaAnteriorInteira(const QString& falha) {
  const QString fim = QStringLiteral("Nada foi alterado na pasta: a carga anterior continua inteira.");
  return falha + (falha.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + fim;
}

// Another run is writing a load into the same folder, and it did not end within the wait.
class EPastaOcupada : public ErroCargaBal {
 public:
  using ErroCargaBal::ErroCargaBal;
};

// A load that cannot be read: a record of the wrong length, a field that is not a number, a code outside
// its mapper, a checksum that does not match, bytes that are not Windows-1252 text, a missing main file,
// a file of a load folder that is not a regular file of bounded size. The message names the file, the
// line and the column (from 1) and the reason.
class ECargaDanificada : public ErroCargaBal {
 public:
  ECargaDanificada(const QString& arquivo, int linha, int coluna, const QString& motivo)
      : ErroCargaBal(
            QStringLiteral("%1, linha %2, coluna %3: %4").arg(arquivo).arg(linha).arg(coluna).arg(motivo)) {}
  explicit ECargaDanificada(const QString& mensagem) : ErroCargaBal(mensagem) {}
};

}  // namespace cargabal
