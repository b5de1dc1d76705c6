/*
 * The `gerar` command, plus the steps it shares with `converter` and `verificar`: writing a load,
 * refusing it under --estrito, listing the files and naming the model. ComandoGerar reads the
 * options inside Execucao::Executar and fills a TVektoCargaBal with the model, the busy-folder
 * wait and the items. It then hands the load to GerarCarga. GerarCarga reports the model, folder
 * and item count to the Execucao, and may refuse the load through RecusarSeCortaria. Otherwise it
 * writes the files, lists them and passes the generator's notes on to the warnings and the report.
 */
#include <QDir>
#include <QJsonValue>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/modelo/Modelos.h"
#include "cli/Comandos.h"
#include "cli/Execucao.h"
#include "cli/Opcoes.h"
#include "relatorio/Relatorio.h"

namespace cargabal::cli {
namespace {

// The run lists the paths it was given; an absolute folder makes them full paths. A blank folder
// goes through untouched so that the generator gives its own message.
QString pastaAbsoluta(const QString& pasta) {
  if (pasta.trimmed().isEmpty()) return pasta;
  return PastaDeSaida(QDir(pasta).absolutePath());
}

}  // namespace

QString NomeModelo(TVektoCargaBalModelo modelo) {
  // NomeDe gives a string_view, which need not end in a null, so the text is copied using its
  // explicit size.
  const std::string_view nome = NomeDe(modelo);
  return QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
}

bool RecusarSeCortaria(TVektoCargaBal& carga, Execucao& execucao, const QString& listaCompleta) {
  // Only the simulation's notes are used here. When TemAlteracao finds no note that changes the
  // file, the load passes.
  const auto simulacao = carga.Simular(false);
  if (!TemAlteracao(simulacao.notas)) return false;
  // The same notes go to the warnings stream, which points to `listaCompleta` for the ones it
  // leaves out, and to the report.
  EscreverAvisoNotas(simulacao.notas, execucao.Avisos(), listaCompleta);
  execucao.InformarNotas(simulacao.notas);
  execucao.Erros()
      << QStringLiteral(
             "Nada foi gravado: com --estrito a carga é recusada quando algum campo seria gravado "
             "diferente do que os itens contêm.")
      << '\n';
  // The caller then returns kSaidaCortes without ever calling GerarArquivos, so the folder is not
  // touched.
  return true;
}

void ListarArquivos(const QStringList& arquivos, Execucao& execucao) {
  QTextStream& resultado = execucao.Resultado();
  // Native separators make the listed paths match the platform's own form, for example backslashes
  // on Windows.
  for (const QString& arquivo : arquivos) resultado << QDir::toNativeSeparators(arquivo) << '\n';
  resultado.flush();
  // The file list is added to the report only when a report was asked for; the result stream
  // always gets it.
  if (execucao.ComRelatorio()) execucao.InformarArquivos(arquivos);
}

int GerarCarga(TVektoCargaBal& carga, const QString& pastaSaida, bool estrito, Execucao& execucao) {
  // Without a folder the generator refuses the run with its own message.
  const QString pasta = pastaAbsoluta(pastaSaida);
  execucao.Informar(QStringLiteral("modelo"), NomeModelo(carga.Modelo));
  execucao.Informar(QStringLiteral("pasta"), QDir::toNativeSeparators(pasta));
  execucao.Informar(QStringLiteral("itens"), carga.Produtos().Count());
  // The refusal check runs only under --estrito, because the && short-circuits.
  if (estrito && RecusarSeCortaria(carga, execucao, QString::fromUtf16(kListaCompletaVerificar)))
    return static_cast<int>(kSaidaCortes);

  // A run that fails lists nothing: the folder still holds the old load (its message says so).
  carga.GerarArquivos(pasta);
  ListarArquivos(carga.ArquivosGerados(), execucao);
  // Notes of a written load are passed without a `listaCompleta`.
  EscreverAvisoNotas(carga.Notas(), execucao.Avisos());
  execucao.InformarNotas(carga.Notas());
  return static_cast<int>(kSaidaSucesso);
}

int ComandoGerar(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  Execucao execucao(QStringLiteral("gerar"), saida, erros);
  return execucao.Executar([&] {
    // The first list names the options that take a value. `estrito` sits in the second list and is
    // only tested for presence.
    const Opcoes opcoes(argumentos,
                        {QStringLiteral("modelo"), QStringLiteral("itens"), QStringLiteral("saida"),
                         QStringLiteral("esperar"), Execucao::OpcaoRelatorio()},
                        {QStringLiteral("estrito")});
    execucao.Configurar(opcoes);
    TVektoCargaBal carga;
    carga.Modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("modelo")));
    carga.EsperaPastaOcupada = EsperaDaOpcao(opcoes);
    const QString arquivoItens = opcoes.obrigatoria(QStringLiteral("itens"));
    carga.SetProdutos(CarregarItens(arquivoItens));
    // An absent --saida gives an empty folder, which pastaAbsoluta passes through unchanged.
    return GerarCarga(carga, opcoes.valor(QStringLiteral("saida")), opcoes.tem(QStringLiteral("estrito")),
                      execucao);
  });
}

}  // namespace cargabal::cli
