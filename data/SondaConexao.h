#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// What the connection hands to the Firebird client when it attaches.
struct DadosAcesso {
  QString database;
  QString usuario;
  QString senha;
  QString charset;
  QString papel;
};

struct ResultadoSonda {
  bool conectou = false;
  // The server took the connection and gave no answer within the limit.
  bool semResposta = false;
  // The client library's message when it did not connect.
  QString erro;
};

// True when the Firebird client reaches `database` through a server ("servidor:caminho",
// "servidor/porta:caminho", "inet://...", "\\servidor\caminho"); a plain path ("/dados/CORVAN.FDB",
// "C:\Dados\CORVAN.FDB", "CORVAN.FDB") is opened by the embedded engine.
bool EnderecoDeServidor(QStringView database);

// True when an attach that failed after `decorridoMs` ended because the server gave no answer within
// the client's limit of `segundos`.
bool EsgotouOTempo(qint64 decorridoMs, int segundos);

// Attaches to the database through the Firebird client library, waiting at most `segundos` for the
// server to answer, and detaches at once.
ResultadoSonda SondarServidor(const DadosAcesso& acesso, int segundos);
