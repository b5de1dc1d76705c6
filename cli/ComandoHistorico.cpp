// `cargabal historico`: the history of what a load folder's scales were sent, as it is kept.

#include <QDate>
#include <QJsonDocument>

#include "cargabal/carga/HistoricoEnvios.h"
#include "cli/Comandos.h"
#include "cli/Execucao.h"
#include "cli/Opcoes.h"

namespace cargabal::cli {

int ComandoHistorico(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  Execucao execucao(QStringLiteral("historico"), saida, erros);
  return execucao.Executar([&] {
    const Opcoes opcoes(argumentos,
                        {QStringLiteral("pasta"), QStringLiteral("desde"), QStringLiteral("codigo")}, {});
    execucao.Configurar(opcoes);
    const QString pasta = opcoes.valor(QStringLiteral("pasta"));
    // An absent, empty or whitespace-only --pasta is a usage error, raised before the history is
    // read.
    if (pasta.trimmed().isEmpty()) throw EUso(QStringLiteral("informe a pasta da carga em --pasta"));
    QDate desde;
    if (opcoes.tem(QStringLiteral("desde"))) {
      // Only the ISO form AAAA-MM-DD is accepted; anything else leaves the date invalid and is
      // refused.
      desde = QDate::fromString(opcoes.valor(QStringLiteral("desde")), Qt::ISODate);
      if (!desde.isValid())
        throw EUso(QStringLiteral("--desde precisa de uma data AAAA-MM-DD: \"%1\"")
                       .arg(opcoes.valor(QStringLiteral("desde"))));
    }
    // When the optional stays empty, no code filter is applied.
    std::optional<int32_t> codigo;
    if (opcoes.tem(QStringLiteral("codigo"))) {
      bool ok = false;
      // toInt reports failure for a non-number and for a value outside the 32-bit range, for
      // example "3000000000".
      codigo = opcoes.valor(QStringLiteral("codigo")).trimmed().toInt(&ok);
      if (!ok)
        throw EUso(QStringLiteral("--codigo precisa de um número inteiro de 32 bits: \"%1\"")
                       .arg(opcoes.valor(QStringLiteral("codigo"))));
    }
    for (const QJsonObject& entrada : HistoricoEnvios::Ler(pasta)) {
      const QDateTime quando =
          QDateTime::fromString(entrada.value(QStringLiteral("quando")).toString(), Qt::ISODate);
      // Under --desde, an entry whose "quando" is missing or unreadable is dropped. An entry dated
      // on the --desde day itself is kept, since only earlier dates are skipped.
      if (desde.isValid() && (!quando.isValid() || quando.date() < desde)) continue;
      if (codigo && !HistoricoEnvios::Cita(entrada, *codigo)) continue;
      // Each kept entry is printed as one compact JSON object per line, in the order Ler returns
      // them.
      saida << QString::fromUtf8(QJsonDocument(entrada).toJson(QJsonDocument::Compact)) << '\n';
    }
    saida.flush();
    return static_cast<int>(kSaidaSucesso);
  });
}

}  // namespace cargabal::cli
