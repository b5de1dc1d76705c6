#include "data/RepositorioProdutos.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <cmath>

#include "data/ErroBanco.h"
#include "data/TSQLConnection.h"

namespace {

// Appended to each operator sentence below, after that sentence's own full stop.
const QString kVerifique = QStringLiteral(
    " Verifique se o servidor do banco de dados está ligado e acessível por este computador e tente de "
    "novo.");

// The one product SELECT. `condicao` is its WHERE line, placed between the join and the ORDER BY,
// so both product statements share columns and order. "order by 2" sorts by the name, which is the
// second column.
QStringList LinhasProdutos(const QString& condicao) {
  return {
      QStringLiteral("SELECT p.prd_id AS COD,"),
      QStringLiteral("       p.prd_nomecont as PRODUTO_NOME,"),
      QStringLiteral("       Cast( p.prd_pcovenda_emb1 as numeric(15,2)) AS PRECO,"),
      QStringLiteral("       p.prd_validade_balanca AS VALIDADE,"),
      QStringLiteral("       loc.loc_id AS SETOR_COD,"),
      QStringLiteral("       loc.loc_nome AS SETOR_NOME,"),
      QStringLiteral("       CAST('F' AS CHAR(1)) TARCALC_STATUSINSERCAO"),
      QStringLiteral("FROM  emp_produto p"),
      QStringLiteral("left join emp_produto_localizacao loc on(loc.loc_id = p.prd_fkloc_id)"),
      condicao,
      QStringLiteral("order by 2"),
  };
}

// The driver hands a scaled NUMERIC over as a double; the column has two decimals, so rounding to them
// gives the stored value back exactly (NUMERIC(15,2) stays well inside a double's 53 bits).
cargabal::Dinheiro Preco(const QVariant& valor) {
  // Rounds to cents, then multiplies by 100. For example, 29.900000000000002 times 100 gives
  // 2990.0000000000002, llround gives 2990, and 299000 is passed to deDezMilesimos.
  return cargabal::Dinheiro::deDezMilesimos(std::llround(valor.toDouble() * 100.0) * 100);
}

// A failed command: the operator's sentence, then the client's text (TSQLConnection::FalharComando).
[[noreturn]] void Falhar(TSQLConnection& conexao, QSqlQuery& comando, const EsperaVigiada& espera,
                         const QString& etapa, const QString& frase) {
  const QString detalhe = TSQLConnection::TextoDoCliente(comando.lastError());
  // The statement is dropped before the failure goes to FalharComando. Because Falhar is
  // [[noreturn]], its callers write no else branch after it.
  comando = QSqlQuery();
  conexao.FalharComando(espera, etapa, frase, detalhe);
}

}  // namespace

QString RepositorioProdutos::SqlProdutos() {
  return LinhasProdutos(QStringLiteral("WHERE  p.prd_produtopesado_cxa = 'T'")).join(QStringLiteral("\r\n"));
}

QString RepositorioProdutos::SqlProdutosPorCodigo() {
  return LinhasProdutos(QStringLiteral("WHERE  p.prd_produtopesado_cxa = 'T'  and  p.prd_id =:COD"))
      .join(QStringLiteral("\r\n"));
}

QString RepositorioProdutos::SqlConfiguracao() {
  QStringList linhas = {QStringLiteral("select BALCONFIG_ID,"), QStringLiteral("       BALCONFIG_DTCAD,")};
  for (const ColunaConfiguracao& coluna : kColunasConfiguracao)
    linhas << QStringLiteral("       ") + QLatin1String(coluna.nome) + u',';
  // Removes the comma after the last column so that the list ends before FROM.
  linhas.last().chop(1);
  linhas << QStringLiteral("from EMP_BALANCA_CONFIG");
  return linhas.join(QStringLiteral("\r\n"));
}

std::vector<Produto> RepositorioProdutos::Todos() {
  return ler(SqlProdutos(), std::nullopt, QStringLiteral("a lista de produtos"));
}

std::vector<Produto> RepositorioProdutos::PorCodigo(int32_t codigo) {
  return ler(SqlProdutosPorCodigo(), codigo, QStringLiteral("o produto de código %1").arg(codigo));
}

std::vector<Produto> RepositorioProdutos::ler(const QString& sql, std::optional<int32_t> codigo,
                                              const QString& lista) {
  // Open comes before the watch, so the prepare, every fetch and the release all run under the
  // watch.
  m_conexao.Open();
  // Before the statement: the commit that ends it, when it is let go, is watched too.
  EsperaVigiada espera = m_conexao.Vigiar();
  QSqlQuery consulta(m_conexao.Banco());
  // The query is forward-only because rows are read once, in order. The low-precision policy makes
  // the NUMERIC price arrive as the double that Preco rounds.
  consulta.setForwardOnly(true);
  consulta.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
  const QString frase = QStringLiteral("Não foi possível ler %1 do banco de dados.").arg(lista) + kVerifique;
  const QString etapa = QStringLiteral("ao ler %1").arg(lista);
  if (!consulta.prepare(sql)) Falhar(m_conexao, consulta, espera, etapa, frase);
  if (codigo) consulta.bindValue(QStringLiteral(":COD"), *codigo);
  if (!consulta.exec()) Falhar(m_conexao, consulta, espera, etapa, frase);
  std::vector<Produto> produtos;
  while (consulta.next()) {
    espera.Progresso();
    // The interruption is checked once per row, so a long list can be stopped between rows. The
    // query is dropped before the throw.
    if (EsperasInterrompidas()) {
      consulta = QSqlQuery();
      throw ErroBancoInterrompido(TSQLConnection::kInterrompida);
    }
    Produto& p = produtos.emplace_back();
    p.codigo = consulta.value(0).toInt();
    p.nome = consulta.value(1).toString();
    p.preco = Preco(consulta.value(2));
    p.validade = consulta.value(3).toInt();  // 0 when NULL
    // The left join gives a NULL loc_id for a product without a location, and setorCodigo then
    // stays empty.
    if (const QVariant setor = consulta.value(4); !setor.isNull()) p.setorCodigo = setor.toInt();
    p.setorNome = consulta.value(5).toString();
  }
  // next() also returns false when a fetch fails, so the error is checked after the loop instead
  // of being taken for the end of the rows.
  if (consulta.lastError().isValid()) Falhar(m_conexao, consulta, espera, etapa, frase);
  // The end of the read-only transaction.
  consulta = QSqlQuery();
  // If the watch ran out or was interrupted while the rows came in or the statement was released,
  // the read still fails, with no client text.
  if (espera.Esgotou() || espera.Interrompida()) m_conexao.FalharComando(espera, etapa, frase, {});
  return produtos;
}

void RepositorioProdutos::VerificarProdutos() {
  m_conexao.Open();
  EsperaVigiada espera = m_conexao.Vigiar();
  QSqlQuery consulta(m_conexao.Banco());
  // The statement is only prepared, never executed. That is enough for the server to check the
  // tables and columns without fetching a row.
  const bool preparada = consulta.prepare(SqlProdutos());
  if (!preparada || espera.Esgotou() || espera.Interrompida())
    Falhar(m_conexao, consulta, espera, QStringLiteral("ao ler a lista de produtos"),
           QStringLiteral("Não foi possível ler a lista de produtos do banco de dados.") + kVerifique);
}

std::optional<ConfiguracaoBalanca> RepositorioProdutos::LerConfiguracao() {
  m_conexao.Open();
  EsperaVigiada espera = m_conexao.Vigiar();
  QSqlQuery consulta(m_conexao.Banco());
  consulta.setForwardOnly(true);
  const QString etapa = QStringLiteral("ao ler as configurações da balança");
  const QString frase =
      QStringLiteral("Não foi possível ler as configurações da balança do banco de dados.") + kVerifique;
  if (!consulta.exec(SqlConfiguracao())) Falhar(m_conexao, consulta, espera, etapa, frase);
  std::optional<ConfiguracaoBalanca> lida;
  // Only the first row is read. With no row and no error, the table is empty and the result stays
  // empty.
  if (consulta.next()) {
    ConfiguracaoBalanca& c = lida.emplace();
    c.id = consulta.value(0).toInt();
    c.dataCad = consulta.value(1);
    // A fixed-length column comes padded to its byte width on a multi-byte connection: the declared
    // size is what it holds.
    for (int i = 0; i < static_cast<int>(std::size(kColunasConfiguracao)); ++i)
      c.*kColunasConfiguracao[i].campo =
          consulta.value(i + 2).toString().left(kColunasConfiguracao[i].tamanho);
  } else if (consulta.lastError().isValid()) {
    Falhar(m_conexao, consulta, espera, etapa, frase);
  }
  consulta = QSqlQuery();
  if (espera.Esgotou() || espera.Interrompida()) m_conexao.FalharComando(espera, etapa, frase, {});
  return lida;
}

void RepositorioProdutos::GravarConfiguracao(const std::optional<ConfiguracaoBalanca>& lida,
                                             const ConfiguracaoBalanca& nova) {
  // A row read with BALCONFIG_ID 0 is handled as if no row had been read, so an INSERT is built
  // for it.
  const bool atualizar = lida && lida->id != 0;
  // The UPDATE's WHERE matches the id, the date and every text column against the values read. IS
  // NOT DISTINCT FROM lets NULL match NULL, which = would not.
  QStringList colunas, marcadores, atribuicoes,
      condicoes = {QStringLiteral("BALCONFIG_ID = :ID_ANTIGO"),
                   QStringLiteral("BALCONFIG_DTCAD IS NOT DISTINCT "
                                  "FROM :DTCAD_ANTIGO")};
  for (const ColunaConfiguracao& coluna : kColunasConfiguracao) {
    const QString nome = QLatin1String(coluna.nome);
    colunas << nome;
    marcadores << u':' + nome;
    atribuicoes << nome + QStringLiteral(" = :") + nome;
    condicoes << nome + QStringLiteral(" IS NOT DISTINCT FROM :") + nome + QStringLiteral("_ANTIGO");
  }
  // The UPDATE sets every text column. The INSERT always writes BALCONFIG_ID 1 and leaves
  // BALCONFIG_DTCAD out.
  const QString sql =
      atualizar ? QStringLiteral("UPDATE EMP_BALANCA_CONFIG SET %1 WHERE %2")
                      .arg(atribuicoes.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" AND ")))
                : QStringLiteral("INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, %1) VALUES (1, %2)")
                      .arg(colunas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", ")));

  m_conexao.Open();
  QSqlDatabase banco = m_conexao.Banco();
  EsperaVigiada espera = m_conexao.Vigiar();
  const QString etapa = QStringLiteral("ao gravar as configurações da balança");
  // No transaction has started yet, so there is nothing to roll back.
  if (!banco.transaction())
    m_conexao.FalharComando(espera, etapa,
                            QStringLiteral("Não foi possível gravar as configurações da balança: nada foi "
                                           "gravado.") +
                                kVerifique,
                            TSQLConnection::TextoDoCliente(banco.lastError()));
  QSqlQuery comando(banco);
  // Drops the statement and rolls back, unless the watch ran out or was interrupted, and then lets
  // FalharComando report the failure.
  auto falhar = [&](const QString& frase, const QString& detalhe) {
    comando = QSqlQuery();
    if (!espera.Esgotou() && !espera.Interrompida()) banco.rollback();
    m_conexao.FalharComando(espera, etapa, frase, detalhe);
  };
  const QString desfeita = QStringLiteral(
      "Erro ao gravar as configurações da balança: a gravação foi desfeita, nada foi alterado.");
  if (!comando.prepare(sql)) falhar(desfeita, TSQLConnection::TextoDoCliente(comando.lastError()));
  for (const ColunaConfiguracao& coluna : kColunasConfiguracao) {
    const QString nome = QLatin1String(coluna.nome);
    // Each new text is cut to its column's size. For example, a 6-character port bound to the
    // 5-character BALCONFIG_PORTA_SERIAL keeps its first 5 characters.
    comando.bindValue(u':' + nome, (nova.*coluna.campo).left(coluna.tamanho));
    if (atualizar) {
      const QString& antigo = (*lida).*coluna.campo;
      // A null old text is bound as a typed NULL so that IS NOT DISTINCT FROM still matches a NULL
      // column.
      comando.bindValue(u':' + nome + QStringLiteral("_ANTIGO"),
                        antigo.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(antigo));
    }
  }
  if (atualizar) {
    comando.bindValue(QStringLiteral(":ID_ANTIGO"), lida->id);
    // A missing date is bound as a NULL of date type, so the date condition matches in the same
    // way.
    comando.bindValue(QStringLiteral(":DTCAD_ANTIGO"),
                      lida->dataCad.isNull() ? QVariant(QMetaType::fromType<QDate>()) : lida->dataCad);
  }
  if (!comando.exec()) falhar(desfeita, TSQLConnection::TextoDoCliente(comando.lastError()));
  // If no row was changed, some value differs from what was read, which means another PC saved
  // first. The transaction is then rolled back.
  if (atualizar && comando.numRowsAffected() != 1)
    falhar(QStringLiteral("As configurações da balança foram alteradas em outro computador depois de lidas: "
                          "nada foi gravado. Confira a aba \"Configurações\" e salve de novo."),
           QString());
  // The statement is released before the commit.
  comando = QSqlQuery();
  if (!banco.commit())
    falhar(QStringLiteral("Erro ao confirmar a gravação das configurações da balança: nada foi alterado."),
           TSQLConnection::TextoDoCliente(banco.lastError()));
}
