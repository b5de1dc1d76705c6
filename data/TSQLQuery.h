#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "data/Campos.h"

class TSQLConnection;
class QSqlQuery;

// A SELECT over a connection. Its SQL text is kept exactly (lines joined by CR LF); parameters are
// written ":NOME" in the text and bound by name, never pasted into it.
class TSQLQuery {
 public:
  explicit TSQLQuery(const QString& nome) : m_Name(nome) {}

  QString Name() const { return m_Name; }
  TSQLConnection* SQLConnection = nullptr;
  QString SchemaName;
  int MaxBlobSize = -1;
  QStringList SQL;
  TParams Params;

  QString CommandText() const { return SQL.join(QStringLiteral("\r\n")); }

  // Connects on demand, runs the SELECT with the given parameter values (missing ones as NULL) and
  // hands every row to `linha`; money comes as exact decimal text. Throws ErroBanco.
  void Open(const TParams& valores, const std::function<void(const QSqlQuery&)>& linha);
  // Connects on demand and prepares the statement without running it: the connection, the tables
  // and the columns are checked as by Open. Throws ErroBanco.
  void Preparar();
  void Close() { m_Active = false; }
  bool Active() const { return m_Active; }

 private:
  QString m_Name;
  bool m_Active = false;
};
