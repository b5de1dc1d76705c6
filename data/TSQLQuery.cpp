#include "data/TSQLQuery.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include "data/ErroBanco.h"
#include "data/TSQLConnection.h"

namespace {

const QString kVerifique =
    QStringLiteral("Verifique se o banco de dados é o da loja e se o servidor está no ar e tente de novo.");

}  // namespace

void TSQLQuery::Open(const TParams& valores, const std::function<void(const QSqlQuery&)>& linha) {
  if (SQLConnection == nullptr)
    throw ErroBanco(QStringLiteral("A consulta %1 não tem conexão com o banco de dados.").arg(m_Name));
  SQLConnection->Open();

  // Before the statement: the commit that ends it, when it is let go, is watched too.
  EsperaVigiada espera = SQLConnection->Vigiar();
  QSqlQuery consulta(SQLConnection->Banco());
  consulta.setForwardOnly(true);
  // The driver passes every scaled NUMERIC through a double, whatever the policy (its "high
  // precision" is only that double spelled out); the dataset rounds it to the column's scale, which
  // gives the stored value back exactly. Taking the double itself spares spelling and parsing it.
  consulta.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
  // A failed statement may mean the server went away: the next command then connects again.
  auto falhar = [&](const QString& acao, const QString& etapa) {
    const QString detalhe = TSQLConnection::TextoDoCliente(consulta.lastError());
    consulta = QSqlQuery();
    SQLConnection->FalharComando(espera, etapa.arg(m_Name),
                                 QStringLiteral("Erro ao %1 a consulta %2. ").arg(acao, m_Name) + kVerifique,
                                 detalhe);
  };
  if (!consulta.prepare(CommandText()))
    falhar(QStringLiteral("preparar"), QStringLiteral("ao preparar a consulta %1"));
  for (const TParam& declarado : Params) {
    QVariant valor = NuloDoTipo(declarado.DataType);
    for (const TParam& dado : valores)
      if (dado.Name.compare(declarado.Name, Qt::CaseInsensitive) == 0 && dado.Value.isValid() &&
          !dado.Value.isNull())
        valor = dado.Value;
    consulta.bindValue(u':' + declarado.Name, valor);
  }
  if (!consulta.exec()) falhar(QStringLiteral("abrir"), QStringLiteral("ao abrir a consulta %1"));
  while (consulta.next()) {
    espera.Progresso();
    if (EsperasInterrompidas()) {
      consulta = QSqlQuery();
      throw ErroBancoInterrompido(TSQLConnection::kInterrompida);
    }
    linha(consulta);
  }
  if (consulta.lastError().isValid()) falhar(QStringLiteral("ler"), QStringLiteral("ao ler a consulta %1"));
  // The end of the read-only transaction.
  consulta = QSqlQuery();
  if (espera.Esgotou() || espera.Interrompida())
    SQLConnection->FalharComando(espera, QStringLiteral("ao encerrar a consulta %1").arg(m_Name), {}, {});
  m_Active = true;
}

void TSQLQuery::Preparar() {
  if (SQLConnection == nullptr)
    throw ErroBanco(QStringLiteral("A consulta %1 não tem conexão com o banco de dados.").arg(m_Name));
  SQLConnection->Open();
  EsperaVigiada espera = SQLConnection->Vigiar();
  QSqlQuery consulta(SQLConnection->Banco());
  const bool preparada = consulta.prepare(CommandText());
  const QString detalhe = TSQLConnection::TextoDoCliente(consulta.lastError());
  consulta = QSqlQuery();
  if (!preparada || espera.Esgotou() || espera.Interrompida())
    SQLConnection->FalharComando(espera, QStringLiteral("ao preparar a consulta %1").arg(m_Name),
                                 QStringLiteral("Erro ao preparar a consulta %1. ").arg(m_Name) + kVerifique,
                                 detalhe);
  m_Active = true;
}
