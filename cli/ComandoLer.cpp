// `cargabal ler` and `cargabal converter`: a load read back into its items, written as the JSON item
// document or as the load of another scale model.

#include <QDir>
#include <QJsonArray>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/gravacao/TrocaCarga.h"
#include "cargabal/leitura/Leitura.h"
#include "cli/Comandos.h"
#include "cli/EscritaItensJson.h"
#include "cli/Execucao.h"
#include "cli/Opcoes.h"

namespace cargabal::cli {
namespace {

// Reads the load; what was left out goes to the notices (and the report's "deixadosDeFora").
leitura::CargaLida lerCarga(TVektoCargaBalModelo modelo, const QString& pasta, Execucao& execucao) {
  // A blank folder is refused before the recovery step can touch any path.
  if (pasta.trimmed().isEmpty()) throw EUso(QStringLiteral("informe a pasta da carga em --pasta"));
  // A replacement a killed run left is finished first: the folder could hold a mix of two loads.
  TrocaCarga::RecuperarAntesDeLer(pasta, std::chrono::seconds(60), TVektoCargaBal::ArquivosDeRegistro());
  // The recovery above must come first, so that the reader sees a single load.
  leitura::CargaLida carga = leitura::LerCarga(modelo, pasta);
  QJsonArray avisos;
  for (const leitura::AvisoLeitura& aviso : carga.avisos) {
    // Each notice is written to the warnings stream and also kept in a JSON array, so the report
    // can list the same texts.
    execucao.Avisos() << leitura::DescreverAviso(aviso) << '\n';
    avisos.append(leitura::DescreverAviso(aviso));
  }
  execucao.Avisos().flush();
  // The notices always reach the warnings stream, but they enter the report only when one was
  // asked for.
  if (execucao.ComRelatorio()) execucao.Informar(QStringLiteral("deixadosDeFora"), avisos);
  return carga;
}

}  // namespace

int ComandoLer(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  Execucao execucao(QStringLiteral("ler"), saida, erros);
  return execucao.Executar([&] {
    const Opcoes opcoes(argumentos,
                        {QStringLiteral("modelo"), QStringLiteral("pasta"), QStringLiteral("saida")}, {});
    execucao.Configurar(opcoes);
    const TVektoCargaBalModelo modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("modelo")));
    const QString pasta = opcoes.obrigatoria(QStringLiteral("pasta"));
    const QString destino = opcoes.valor(QStringLiteral("saida"));
    // A --saida that is present but blank is refused. When --saida is absent, the document goes to
    // standard output.
    if (opcoes.tem(QStringLiteral("saida")) && destino.trimmed().isEmpty())
      throw EUso(QStringLiteral("informe o arquivo em --saida"));
    const leitura::CargaLida carga = lerCarga(modelo, pasta, execucao);
    // The properties read with the load decide which members are written for each item.
    const QByteArray documento = EscreverItensJson(*carga.itens, *carga.propriedades);
    // Both "-" and an absent --saida print the document instead of writing a file.
    if (destino.isEmpty() || destino == QLatin1String("-")) {
      saida << QString::fromUtf8(documento);
      saida.flush();
    } else {
      // GravarDocumentoItens writes through QSaveFile, so the target file is replaced only when
      // the whole document is committed.
      GravarDocumentoItens(destino, documento);
    }
    return static_cast<int>(kSaidaSucesso);
  });
}

int ComandoConverter(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  Execucao execucao(QStringLiteral("converter"), saida, erros);
  return execucao.Executar([&] {
    const Opcoes opcoes(argumentos,
                        {QStringLiteral("de"), QStringLiteral("pasta"), QStringLiteral("para"),
                         QStringLiteral("saida"), Execucao::OpcaoRelatorio()},
                        {QStringLiteral("estrito")});
    execucao.Configurar(opcoes);
    // The load is read in the `de` model and generated in the `para` model.
    const TVektoCargaBalModelo de = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("de")));
    const QString pasta = opcoes.obrigatoria(QStringLiteral("pasta"));
    TVektoCargaBal carga;
    carga.Modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("para")));
    const QString destino = opcoes.obrigatoria(QStringLiteral("saida"));
    execucao.Informar(QStringLiteral("de"), NomeModelo(de));
    leitura::CargaLida lida = lerCarga(de, pasta, execucao);
    // The items read are moved into the new load without being copied.
    carga.SetProdutos(std::move(lida.itens));
    // Writing goes through GerarCarga, so --estrito and the file listing behave exactly as in
    // `gerar`.
    return GerarCarga(carga, destino, opcoes.tem(QStringLiteral("estrito")), execucao);
  });
}

}  // namespace cargabal::cli
