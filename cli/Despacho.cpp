/*
 * Entry point for the command line: it picks and runs a command. Leading common switches are taken
 * off and appended after the command's own arguments. Help, version and `exportar` are handled
 * before the name is looked up among the command functions. The chosen function then gets the
 * remaining arguments plus those switches.
 */
#include "cli/Comandos.h"
#include "cli/Execucao.h"
#include "cli/Opcoes.h"
#include "instalacao/Instalacao.h"

#ifdef CARGABAL_COM_EXPORTAR
#include "cli/Exportar.h"
#endif

namespace cargabal::cli {
namespace {

bool pedeAjuda(const QString& argumento) {
  return argumento == QLatin1String("--help") || argumento == QLatin1String("-h") ||
         argumento == QLatin1String("ajuda") || argumento == QLatin1String("help");
}

}  // namespace

int ExecutarCargabal(const QStringList& argumentosDados, QTextStream& saida, QTextStream& erros) {
  // The common switches may come before the command too ("cargabal -q exportar"): they go to it.
  QStringList argumentos = argumentosDados;
  QStringList comuns;
  // The switch's long name, without its first two characters, is matched against the common keys.
  // For example, "cargabal -q exportar" leaves comuns = [-q] and runs exportar with [-q].
  while (!argumentos.isEmpty() && Execucao::ChavesComuns().contains(NomeLongo(argumentos.first()).mid(2)))
    comuns << argumentos.takeFirst();
  // This branch is reached both for an empty command line and for one that holds only common
  // switches.
  if (argumentos.isEmpty()) {
    // A script that forgot its command gets the usage where errors go, and a failure.
    EscreverAjuda(erros);
    erros.flush();
    return kSaidaUso;
  }
  const QString& comando = argumentos.first();
  // Common switches go after the command's own arguments.
  const QStringList resto = argumentos.mid(1) + comuns;
  // Asking for help as the command prints to standard output and succeeds, unlike a missing
  // command.
  if (pedeAjuda(comando)) {
    EscreverAjuda(saida);
    return kSaidaSucesso;
  }
  if (comando == QLatin1String("--version") || comando == QLatin1String("versao")) {
    saida << TextoVersao(QStringLiteral("cargabal")) << '\n';
    return kSaidaSucesso;
  }
  // `exportar` is checked apart from the others because its handler exists only when built with
  // CARGABAL_COM_EXPORTAR.
  if (comando == QLatin1String("exportar")) {
#ifdef CARGABAL_COM_EXPORTAR
    // The export command reads the database and explains its own options.
    return ComandoExportar(resto, saida, erros);
#else
    erros << QStringLiteral(
                 "cargabal exportar: este cargabal foi compilado sem suporte a banco de dados e não "
                 "exporta os produtos do banco; use \"cargabal gerar\" com os itens em JSON.")
          << '\n';
    return kSaidaUso;
#endif
  }
  int (*executar)(const QStringList&, QTextStream&, QTextStream&) = nullptr;
  // Both the unaccented and the accented spellings of previa and historico lead to the same
  // function.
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
  else if (comando == QLatin1String("historico") || comando == QStringLiteral("histórico"))
    executar = ComandoHistorico;
  else if (comando == QLatin1String("etiqueta"))
    executar = ComandoEtiqueta;
  if (!executar) {
    erros << QStringLiteral("cargabal: comando desconhecido: \"%1\"").arg(comando) << '\n'
          << QStringLiteral("Use \"cargabal --help\" para ver os comandos e as opções.") << '\n';
    return kSaidaUso;
  }
  // --help or -h anywhere after a known command prints the general help instead of running that
  // command.
  if (resto.contains(QStringLiteral("--help")) || resto.contains(QStringLiteral("-h"))) {
    EscreverAjuda(saida);
    return kSaidaSucesso;
  }
  return executar(resto, saida, erros);
}

}  // namespace cargabal::cli
