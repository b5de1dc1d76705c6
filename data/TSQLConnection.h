#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>

#include "data/VigiaServidor.h"

// A named SQL connection to a Firebird database through Qt's QIBASE driver, holding its settings as
// an ordered name=value parameter list. A `Database` with a host ("servidor:/caminho/CORVAN.FDB",
// "servidor/3050:/caminho/CORVAN.FDB") reaches a Firebird server; a plain path opens the file
// through the embedded engine.
class TSQLConnection {
 public:
  TSQLConnection();
  ~TSQLConnection();
  TSQLConnection(const TSQLConnection&) = delete;
  TSQLConnection& operator=(const TSQLConnection&) = delete;

  QString ConnectionName() const { return m_ConnectionName; }
  void SetConnectionName(const QString& nome) { m_ConnectionName = nome; }
  QString DriverName() const { return m_DriverName; }
  void SetDriverName(const QString& nome) { m_DriverName = nome; }
  bool LoginPrompt = false;
  bool LoadParamsOnConnect = true;

  const QStringList& Params() const { return m_Params; }
  void SetParams(const QStringList& params) { m_Params = params; }
  // Value of a name=value entry (names compare without letter case), empty when missing.
  QString Param(const QString& nome) const;

  // Runs before every transition from closed to connected; an exception it throws stops the attempt.
  std::function<void(TSQLConnection&)> BeforeConnect;

  bool Connected() const;
  // Connects if closed: BeforeConnect, then the attach with the current parameters. Throws ErroBanco;
  // ErroBancoInacessivel when the server could not be reached (refused, no answer, unknown host).
  // A server that does not answer within ConnectionTimeout seconds fails the attempt, also when it
  // goes silent in the middle of the attach (VigiaServidor.h).
  void Open();

  // Watches one wait on the open connection (a statement, its rows, a commit): a server that gives no
  // answer for ConnectionTimeout seconds has its link cut, so that the wait ends. Nothing is watched
  // on an embedded file.
  EsperaVigiada Vigiar() const { return EsperaVigiada(m_sockets, m_limite); }
  // After a watched command that failed: throws ErroBancoInacessivel when the watch cut a silent
  // server (`etapa` says what was waiting: "ao ler a consulta X"), ErroBancoInterrompido when a stop
  // signal cut it, and otherwise ErroBanco with `frase` and the client's `detalhe`
  // (ComDetalheDoFirebird). The dead link is closed first, so that the next command connects again.
  [[noreturn]] void FalharComando(const EsperaVigiada& espera, const QString& etapa, const QString& frase,
                                  const QString& detalhe);

  // Seconds to wait for the server's answer when connecting: the parameter ConnectionTimeout, 15 when
  // missing; a value that is not a number of seconds from 1 to 3600 throws ErroBanco.
  static constexpr int kTempoLimitePadrao = 15;
  static constexpr int kTempoLimiteMaximo = 3600;
  int TempoLimiteConexao() const;
  // Disconnects; closing an open connection makes the next connection read its parameters anew.
  void Close();
  // After a failed statement: when the server no longer answers (it went away or restarted), the
  // dead link is closed, so that the next command connects again instead of failing on it.
  void DescartarSeInativa();

  // Replaces the parameters by the entries of the section named ConnectionName in the INI file,
  // in the file's order, unless they already count as loaded. A missing file throws
  // "Driver/Connection Registry File '%s' not found"; a missing section leaves the list empty.
  void LoadParamsFromIniFile(const QString& arquivo);
  bool ParamsLoaded() const { return m_ParamsLoaded; }

  // The message of a command that a stop signal cut.
  static const QString kInterrompida;
  // The Firebird client's own text of a driver error (Qt's words when there is none).
  static QString TextoDoCliente(const QSqlError& erro);

  // The Qt connection behind it (unique per instance); valid while the object lives.
  QSqlDatabase Banco() const;

 private:
  QString m_ConnectionName;
  QString m_DriverName;
  QStringList m_Params;
  bool m_ParamsLoaded = false;
  QString m_NomeQt;
  // Of the open connection: its sockets, its limit and its database, for the watch and its message.
  SocketsDaConexao m_sockets;
  int m_limite = kTempoLimitePadrao;
  QString m_database;
};
