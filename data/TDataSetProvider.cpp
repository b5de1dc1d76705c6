/*
 * Runs a client dataset's pending changes as parameterised INSERT and UPDATE statements on
 * UpdateTableName, all inside one transaction on the query's connection. Changes are prepared,
 * bound and executed in the given order. A statement that fails, an update that does not hit
 * exactly one row, or a failed commit goes through `falhar`, which rolls back and reports through
 * the connection's FalharComando. The connection's watched wait gets progress after each
 * statement.
 */
#include "data/TDataSetProvider.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include "data/ErroBanco.h"
#include "data/TSQLConnection.h"
#include "data/TSQLQuery.h"

namespace {

// A NULL value is sent as a NULL of the field's own DataType; any other value goes out unchanged.
QVariant paraBanco(const TFieldDef& campo, const QVariant& valor) {
  return Nulo(valor) ? NuloDoTipo(campo.DataType) : valor;
}

}  // namespace

TDataSetProvider::TDataSetProvider(const QString& nome, QObject* owner) : QObject(owner) {
  setObjectName(nome);
}

void TDataSetProvider::ApplyUpdates(const TFieldDefs& campos, const std::vector<TAlteracao>& alteracoes) {
  // With no changes, the connection is not opened and no transaction is started.
  if (alteracoes.empty()) return;
  if (DataSet == nullptr || DataSet->SQLConnection == nullptr)
    throw ErroBanco(
        QStringLiteral("O fornecedor %1 não tem consulta ligada ao banco de dados.").arg(objectName()));
  if (UpdateTableName.isEmpty())
    throw ErroBanco(QStringLiteral("O fornecedor %1 não sabe em que tabela gravar.").arg(objectName()));
  TSQLConnection& conexao = *DataSet->SQLConnection;
  conexao.Open();
  QSqlDatabase banco = conexao.Banco();
  EsperaVigiada espera = conexao.Vigiar();
  if (!banco.transaction())
    conexao.FalharComando(
        espera, QStringLiteral("ao iniciar a gravação em %1").arg(UpdateTableName),
        QStringLiteral("Não foi possível iniciar a gravação em %1: nada foi gravado.").arg(UpdateTableName),
        TSQLConnection::TextoDoCliente(banco.lastError()));

  // `etapa` says what waited, `frase` what failed; the detail is the client's.
  auto falhar = [&](const QString& etapa, const QString& frase, const QSqlError& erro) {
    const QString detalhe = TSQLConnection::TextoDoCliente(erro);
    // Rollback runs only when the watched wait neither ran out nor was interrupted.
    if (!espera.Esgotou() && !espera.Interrompida()) banco.rollback();
    conexao.FalharComando(espera, etapa, frase, detalhe);
  };

  for (const TAlteracao& alteracao : alteracoes) {
    QSqlQuery comando(banco);
    QStringList colunas, valores;
    std::vector<QVariant> parametros;
    if (alteracao.tipo == TAlteracao::Insercao) {
      for (size_t i = 0; i < campos.size(); ++i) {
        colunas << campos[i].Name;
        valores << QStringLiteral("?");
        // Every field is inserted, with one placeholder each in field order; three fields A, B, C
        // give "INSERT INTO T (A, B, C) VALUES (?, ?, ?)".
        parametros.push_back(paraBanco(campos[i], alteracao.novos[i]));
      }
      comando.prepare(
          QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(UpdateTableName, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    } else {
      QStringList condicoes;
      for (size_t i = 0; i < campos.size(); ++i) {
        // Only the fields the change touched go into SET.
        if (!alteracao.alterados[i]) continue;
        colunas << campos[i].Name + QStringLiteral(" = ?");
        parametros.push_back(paraBanco(campos[i], alteracao.novos[i]));
      }
      // The row is found by every old value, so a row changed by someone else meanwhile is not overwritten.
      for (size_t i = 0; i < campos.size(); ++i) {
        // A NULL old value becomes IS NULL with no parameter, because "= NULL" never matches in
        // SQL.
        if (Nulo(alteracao.antigos[i])) {
          condicoes << campos[i].Name + QStringLiteral(" IS NULL");
        } else {
          condicoes << campos[i].Name + QStringLiteral(" = ?");
          parametros.push_back(alteracao.antigos[i]);
        }
      }
      // When no field was touched, nothing runs for this change, and the WHERE parameters gathered
      // above are dropped.
      if (colunas.isEmpty()) continue;
      comando.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(UpdateTableName, colunas.join(QStringLiteral(", ")),
                               condicoes.join(QStringLiteral(" AND "))));
    }
    // Binding is positional: the SET values come first, then the WHERE values, matching the order
    // of the placeholders.
    for (const QVariant& parametro : parametros) comando.addBindValue(parametro);
    const QString etapa = QStringLiteral("ao gravar em %1").arg(UpdateTableName);
    if (!comando.exec())
      falhar(etapa,
             QStringLiteral("Erro ao gravar em %1: a gravação foi desfeita, nada foi alterado.")
                 .arg(UpdateTableName),
             comando.lastError());
    // Zero rows means the old values no longer match. More than one means several identical rows
    // matched.
    if (alteracao.tipo == TAlteracao::Modificacao && comando.numRowsAffected() != 1)
      falhar(etapa,
             QStringLiteral("Erro ao gravar em %1: o registro não foi encontrado ou foi alterado por outro "
                            "usuário.")
                 .arg(UpdateTableName),
             QSqlError());
    espera.Progresso();
  }
  // A failed commit also goes through `falhar`, so the rollback rule applies here too.
  if (!banco.commit())
    falhar(QStringLiteral("ao confirmar a gravação em %1").arg(UpdateTableName),
           QStringLiteral("Erro ao confirmar a gravação em %1: nada foi alterado.").arg(UpdateTableName),
           banco.lastError());
}
