#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary "executable folder" for one test: a shop database CORVAN.FDB (the schema of db/ plus
// the test's rows) and the connection file dbxconnections.ini that points at it. The database is
// built once per process and per set of rows by isql-fb through the embedded engine; every
// folder gets its own copy of that file.
class PastaTeste {
 public:
  // `sqlDados`: INSERT statements run after the schema (one per line or separated by ';').
  explicit PastaTeste(const QString& sqlDados);
  // A folder without connection file: the database cannot be reached.
  static PastaTeste SemBanco();

  bool valida() const { return m_erro.isEmpty(); }
  QString erro() const { return m_erro; }

  QString pasta() const { return m_dir.path(); }
  // The path the window takes as its own executable's (the file need not exist).
  QString caminhoExecutavel() const { return m_dir.filePath(QStringLiteral("CorvanCargaBal")); }
  QString arquivoConfiguracao() const { return m_dir.filePath(QStringLiteral("CorvanCargaBal.ini")); }
  QString banco() const { return m_dir.filePath(QStringLiteral("CORVAN.FDB")); }

  PastaTeste(PastaTeste&&) = default;

 private:
  PastaTeste() = default;
  QTemporaryDir m_dir;
  QString m_erro;
};

// Rows shared by most tests: two sectors, four weighed products (one without a sector or shelf
// life, one with a quote in its name) and one product not sold by weight. By name, in the
// dictionary order of the name's Brazilian collation, they come as ALCATRA BOVINA (1001),
// FILÉ SEM SETOR (1004), PÃO D'ÁGUA (1003), PICANHA BOVINA (1002).
QString ProdutosDeTeste();
// An INSERT of the settings row with this identifier and load format.
QString LinhaConfiguracao(int id, const QString& formato);
