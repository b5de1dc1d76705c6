#include "data/TSQLQuery.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include "data/ErroBanco.h"
#include "data/TSQLConnection.h"

void TSQLQuery::Open(const TParams& valores, const std::function<void(const QSqlQuery&)>& linha) {
  if (SQLConnection == nullptr)
    throw ErroBanco(QStringLiteral("A consulta %1 não tem conexão com o banco de dados.").arg(m_Name));
  SQLConnection->Open();

  QSqlQuery consulta(SQLConnection->Banco());
  consulta.setForwardOnly(true);
  // The driver passes every scaled NUMERIC through a double, whatever the policy (its "high
  // precision" is only that double spelled out); the dataset rounds it to the column's scale, which
  // gives the stored value back exactly. Taking the double itself spares spelling and parsing it.
  consulta.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
  // A failed statement may mean the server went away: the next command then connects again.
  auto falhar = [&](const QString& mensagem) {
    consulta = QSqlQuery();
    SQLConnection->DescartarSeInativa();
    throw ErroBanco(mensagem);
  };
  if (!consulta.prepare(CommandText()))
    falhar(QStringLiteral("Erro ao preparar a consulta %1: %2").arg(m_Name, consulta.lastError().text()));
  for (const TParam& declarado : Params) {
    QVariant valor = NuloDoTipo(declarado.DataType);
    for (const TParam& dado : valores)
      if (dado.Name.compare(declarado.Name, Qt::CaseInsensitive) == 0 && dado.Value.isValid() &&
          !dado.Value.isNull())
        valor = dado.Value;
    consulta.bindValue(u':' + declarado.Name, valor);
  }
  if (!consulta.exec())
    falhar(QStringLiteral("Erro ao abrir a consulta %1: %2").arg(m_Name, consulta.lastError().text()));
  while (consulta.next()) linha(consulta);
  if (consulta.lastError().isValid())
    falhar(QStringLiteral("Erro ao ler a consulta %1: %2").arg(m_Name, consulta.lastError().text()));
  m_Active = true;
}

void TSQLQuery::Preparar() {
  if (SQLConnection == nullptr)
    throw ErroBanco(QStringLiteral("A consulta %1 não tem conexão com o banco de dados.").arg(m_Name));
  SQLConnection->Open();
  QSqlQuery consulta(SQLConnection->Banco());
  if (!consulta.prepare(CommandText())) {
    const QString mensagem =
        QStringLiteral("Erro ao preparar a consulta %1: %2").arg(m_Name, consulta.lastError().text());
    consulta = QSqlQuery();
    SQLConnection->DescartarSeInativa();
    throw ErroBanco(mensagem);
  }
  m_Active = true;
}
