#pragma once

#include <QString>
#include <QTemporaryDir>

// A shop database of its own for one test: an embedded Firebird file made from db/esquema.sql with a
// few products, and an "executable folder" holding the connection file that points at it.
//
// Products (weighed unless said): 10 ALCATRA BOVINA 49.90 (Açougue), 11 ALCATRA MOÍDA 39.9999
// (Açougue), 12 PÃO D'ÁGUA 18.50 (Padaria), 13 CAFÉ EM GRÃOS 64.3333 without location or shelf life,
// 14 COXÃO MOLE 29.90 (Açougue), 15 alcatra caseira 10.00 (Açougue, small letters), 20 ARROZ 5KG not
// weighed ('F'), 21 LEITE 1L not weighed ('N'). No settings row.
class BancoTemporario {
 public:
  static constexpr int kPesados = 6;
  static constexpr const char* kSenha = "senha-de-teste-123";

  BancoTemporario();

  bool valido() const { return m_valido; }
  QString pastaExecutavel() const { return m_pasta.filePath(QStringLiteral("exe")); }
  QString arquivoBanco() const { return m_pasta.filePath(QStringLiteral("banco/CORVAN.FDB")); }
  QString caminho(const QString& relativo) const { return m_pasta.filePath(relativo); }

  // dbxconnections.ini of the executable folder, written as given.
  void escreverConexoes(const QString& conteudo) const;
  // A section "LUMERIA" pointing at the database file.
  void apontarPara(const QString& banco) const;

  // Runs statements on a database file through isql-fb (the test's own connections must be closed).
  static void executarSql(const QString& banco, const QString& sql);
  // Creates a database file from the schema, then runs the extra statements.
  static void criarBanco(const QString& arquivo, const QString& sqlExtra);

 private:
  QTemporaryDir m_pasta;
  bool m_valido = false;
};
