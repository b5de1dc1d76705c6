#pragma once

#include "cargabal/modelo/ErroComMensagem.h"

// Errors of the database layer (connection, datasets, apply). The message is Portuguese except
// where the connection layer's own text is kept. A message never carries the connection's password.
class ErroBanco : public ErroComMensagem {
 public:
  using ErroComMensagem::ErroComMensagem;
};

// The database could not be reached: the server refused the connection, gave no answer in time, or its
// host name was not found. A passing outage, unlike a wrong password or a missing table (ErroBanco).
class ErroBancoInacessivel : public ErroBanco {
 public:
  using ErroBanco::ErroBanco;
};
