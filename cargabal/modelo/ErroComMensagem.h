#pragma once

#include <QString>
#include <stdexcept>

// The one base of the system's errors: a Portuguese message for the operator; what() holds it in
// UTF-8. The generator's errors (ErroCargaBal) and the database layer's (ErroBanco) derive from it,
// so that whoever shows an error finds its message with one test.
class ErroComMensagem : public std::runtime_error {
 public:
  explicit ErroComMensagem(const QString& mensagem)
      : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
  const QString& mensagem() const { return m_mensagem; }

 private:
  QString m_mensagem;
};
