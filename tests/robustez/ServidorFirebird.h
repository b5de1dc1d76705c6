#pragma once

#include <QString>
#include <QTemporaryDir>

// A Firebird server of the test's own, on 127.0.0.1 and a free port, started and stopped through
// scripts/servidor-firebird-teste.sh (its folder holds the configuration, the security database with
// the SYSDBA login, and the databases the test creates). The server can be stopped and started
// again on the same port, as a shop's server goes down and comes back. The destructor stops it.
class ServidorFirebird {
 public:
  ServidorFirebird();
  ~ServidorFirebird();
  ServidorFirebird(const ServidorFirebird&) = delete;
  ServidorFirebird& operator=(const ServidorFirebird&) = delete;

  // Each returns false with motivo() telling why.
  bool iniciar();
  bool parar();
  bool ativo() const { return m_ativo; }
  QString motivo() const { return m_motivo; }

  int porta() const { return m_porta; }
  QString senha() const { return m_senha; }
  // Where the test's databases go (the server reads and writes there).
  QString pastaDados() const;
  // "127.0.0.1/PORTA:/caminho/ARQUIVO.FDB", the way a shop's connection file names its database.
  QString endereco(const QString& arquivo) const;
  // A "dbxconnections.ini" whose section LUMERIA reaches the database through this server.
  QByteArray arquivoConexoes(const QString& arquivo) const;

  // Creates a database on the server from db/esquema.sql and the given statements.
  bool criarBanco(const QString& arquivo, const QString& sqlDados, QString* erro) const;
  // Runs statements on a database through the server (isql-fb over the network).
  bool executarSql(const QString& arquivo, const QString& sql, QString* erro) const;
  // The first column of each row of a query, one text per row.
  QStringList consultar(const QString& arquivo, const QString& sql, QString* erro) const;

 private:
  bool rodarScript(const QString& acao, QString* saida);
  bool rodarIsql(const QString& script, QString* saida) const;

  QTemporaryDir m_pasta;
  bool m_ativo = false;
  int m_porta = 0;
  QString m_senha;
  QString m_motivo;
};
