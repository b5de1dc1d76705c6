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

}  // namespace cargabal
