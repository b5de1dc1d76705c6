#pragma once

#include "cargabal/modelo/ErroComMensagem.h"

// Errors of the database layer (connection, datasets, apply). The message is Portuguese except
// where the connection layer's own text is kept. A message never carries the connection's password.
class ErroBanco : public ErroComMensagem {
 public:
  explicit ErroBanco(const QString& mensagem) : ErroComMensagem(mensagem), m_operador(mensagem) {}
  // The operator's sentence (what failed, what to do) and the Firebird client's own text: the message
  // joins them on one line (ComDetalheDoFirebird), the operator's text puts the detail under it.
  ErroBanco(const QString& frase, const QString& detalhe);
  // A message kept as the layer states it, with another text for the operator.
  static ErroBanco ComTextoDoOperador(const QString& mensagem, const QString& operador);

  // What a box shows the operator: the sentence first, "Detalhe: …" on the last line.
  const QString& textoDoOperador() const { return m_operador; }

 private:
  QString m_operador;
};

// The database could not be reached: the server refused the connection, gave no answer in time, or its
// host name was not found. A passing outage, unlike a wrong password or a missing table (ErroBanco).
class ErroBancoInacessivel : public ErroBanco {
 public:
  using ErroBanco::ErroBanco;
  explicit ErroBancoInacessivel(const ErroBanco& erro) : ErroBanco(erro) {}
};

// A stop signal ended the wait on the database (InterromperEsperas, VigiaServidor.h).
class ErroBancoInterrompido : public ErroBanco {
 public:
  using ErroBanco::ErroBanco;
};

// The Portuguese sentence (what failed, what to do) followed by the Firebird client's own text, in
// English, on one line: its line breaks become " - " and any other control character its name
// ("<CR>"), so that a message box or a log line shows it whole.
QString ComDetalheDoFirebird(const QString& frase, const QString& detalhe);
