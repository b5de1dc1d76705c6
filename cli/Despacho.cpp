#include "cli/Comandos.h"

#if __has_include("cli/Exportar.h")
#include "cli/Exportar.h"
#define CARGABAL_TEM_EXPORTAR 1
#endif

namespace cargabal::cli {
namespace {

bool pedeAjuda(const QString& argumento) {
  return argumento == QLatin1String("--help") || argumento == QLatin1String("-h") ||
         argumento == QLatin1String("ajuda") || argumento == QLatin1String("help");
}

}  // namespace

int ExecutarCargabal(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  if (argumentos.isEmpty()) {
    EscreverAjuda(saida);
    return kSaidaUso;
  }
  const QString& comando = argumentos.first();
  const QStringList resto = argumentos.mid(1);
  if (pedeAjuda(comando)) {
    EscreverAjuda(saida);
    return kSaidaSucesso;
  }
#ifdef CARGABAL_TEM_EXPORTAR
  // The export command reads the database and explains its own options.
  if (comando == QLatin1String("exportar")) return ComandoExportar(resto, saida, erros);
#endif
  int (*executar)(const QStringList&, QTextStream&, QTextStream&) = nullptr;
  if (comando == QLatin1String("gerar"))
    executar = ComandoGerar;
  else if (comando == QLatin1String("verificar"))
    executar = ComandoVerificar;
  else if (comando == QLatin1String("previa") || comando == QStringLiteral("prévia"))
    executar = ComandoPrevia;
  else if (comando == QLatin1String("ler"))
    executar = ComandoLer;
  else if (comando == QLatin1String("converter"))
    executar = ComandoConverter;
  if (!executar) {
    erros << QStringLiteral("cargabal: comando desconhecido: \"%1\"").arg(comando) << '\n'
          << QStringLiteral("Use \"cargabal --help\" para ver os comandos e as opções.") << '\n';
    return kSaidaUso;
  }
  if (resto.contains(QStringLiteral("--help")) || resto.contains(QStringLiteral("-h"))) {
    EscreverAjuda(saida);
    return kSaidaSucesso;
  }
  return executar(resto, saida, erros);
}

}  // namespace cargabal::cli
