#pragma once

#include "cargabal/modelo/ErroComMensagem.h"

// Errors of the database layer (connection, datasets, apply). The message is Portuguese except
// where the connection layer's own text is kept. A message never carries the connection's password.
class ErroBanco : public ErroComMensagem {
 public:
  using ErroComMensagem::ErroComMensagem;
};
