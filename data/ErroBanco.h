#pragma once

#include <QString>
#include <stdexcept>

// Errors of the database layer (connection, datasets, apply). The message is Portuguese except
// where the connection layer's own text is kept; what() holds it in UTF-8. A message never
// carries the connection's password.
class ErroBanco : public std::runtime_error {
 public:
  explicit ErroBanco(const QString& mensagem)
      : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
  const QString& mensagem() const { return m_mensagem; }

 private:
  QString m_mensagem;
};
