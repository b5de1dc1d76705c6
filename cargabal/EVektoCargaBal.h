#pragma once

#include <QString>
#include <stdexcept>

namespace cargabal {

// Errors of the generator carry a Portuguese message; what() holds it in UTF-8.
class ErroCargaBal : public std::runtime_error {
 public:
  explicit ErroCargaBal(const QString& mensagem)
      : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
  const QString& mensagem() const { return m_mensagem; }

 private:
  QString m_mensagem;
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
