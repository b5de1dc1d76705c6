#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/Produto.h"

class TSQLConnection;

// The shop's weighed products and the settings row, read (and the row written) over the one
// connection through fixed, parameterised statements. Every call connects on demand and fetches its
// rows whole; nothing is cached here: the window and `cargabal exportar` keep what they read.
//
// Errors are ErroBanco (ErroBancoInacessivel, ErroBancoInterrompido) whose message is the operator's
// sentence (what failed and what to do) with the Firebird client's own text after it.
class RepositorioProdutos {
 public:
  explicit RepositorioProdutos(TSQLConnection& conexao) : m_conexao(conexao) {}

  // The statements, lines joined by CR LF.
  static QString SqlProdutos();
  static QString SqlProdutosPorCodigo();  // the code as the parameter :COD
  static QString SqlConfiguracao();

  // Every weighed product, ordered by name.
  std::vector<Produto> Todos();
  // The weighed product of that code: none or one.
  std::vector<Produto> PorCodigo(int32_t codigo);
  // Connects and checks the product statement (tables and columns) without fetching a row.
  void VerificarProdutos();

  // The first row of EMP_BALANCA_CONFIG; none when the table is empty.
  std::optional<ConfiguracaoBalanca> LerConfiguracao();
  // Writes the settings: with no row read (`lida` empty, or its BALCONFIG_ID 0) a row 1 is inserted;
  // otherwise the row read is updated, found by every value it had when read, so that a row another
  // PC changed meanwhile is not overwritten (the write is then refused). A text longer than its column
  // keeps its first characters. One transaction: all or nothing.
  void GravarConfiguracao(const std::optional<ConfiguracaoBalanca>& lida, const ConfiguracaoBalanca& nova);

 private:
  std::vector<Produto> ler(const QString& sql, std::optional<int32_t> codigo, const QString& lista);

  TSQLConnection& m_conexao;
};
