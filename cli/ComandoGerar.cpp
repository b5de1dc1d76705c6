#include <QDir>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cli/Comandos.h"
#include "cli/Opcoes.h"
#include "cli/Relatorio.h"

namespace cargabal::cli {
namespace {

// The run lists the paths it was given; an absolute folder makes them full paths. A blank folder
// goes through untouched so that the generator gives its own message.
QString pastaAbsoluta(const QString& pasta) {
  if (pasta.trimmed().isEmpty()) return pasta;
  return PastaDeSaida(QDir(pasta).absolutePath());
}

void listar(const QStringList& arquivos, QTextStream& saida) {
  for (const QString& arquivo : arquivos) saida << QDir::toNativeSeparators(arquivo) << '\n';
  saida.flush();
}

}  // namespace

int GerarCarga(TVektoCargaBal& carga, const QString& pastaSaida, bool estrito, QTextStream& saida,
               QTextStream& erros) {
  // Without a folder the generator refuses the run with its own message.
  const QString pasta = pastaAbsoluta(pastaSaida);
  if (estrito) {
    const auto simulacao = carga.Simular(false);
    if (TemAlteracao(simulacao.notas)) {
      EscreverAvisoNotas(simulacao.notas, erros);
      erros << QStringLiteral(
                   "Nada foi gravado: com --estrito a carga é recusada quando algum campo seria gravado "
                   "diferente do que os itens contêm.")
            << '\n';
      return static_cast<int>(kSaidaCortes);
    }
  }

  // A run that fails lists nothing: the folder still holds the old load (its message says so).
  carga.GerarArquivos(pasta);
  listar(carga.ArquivosGerados(), saida);
  EscreverAvisoNotas(carga.Notas(), erros);
  return static_cast<int>(kSaidaSucesso);
}

int ComandoGerar(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  return ExecutarComando(QStringLiteral("gerar"), erros, [&] {
    const Opcoes opcoes(argumentos,
                        {QStringLiteral("modelo"), QStringLiteral("itens"), QStringLiteral("saida"),
                         QStringLiteral("esperar")},
                        {QStringLiteral("estrito")});
    TVektoCargaBal carga;
    carga.Modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("modelo")));
    carga.EsperaPastaOcupada = EsperaDaOpcao(opcoes);
    const QString arquivoItens = opcoes.obrigatoria(QStringLiteral("itens"));
    carga.SetProdutos(CarregarItens(arquivoItens));
    return GerarCarga(carga, opcoes.valor(QStringLiteral("saida")), opcoes.tem(QStringLiteral("estrito")),
                      saida, erros);
  });
}

}  // namespace cargabal::cli
