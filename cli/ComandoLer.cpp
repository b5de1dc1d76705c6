// `cargabal ler` and `cargabal converter`: a load read back into its items, written as the JSON item
// document or as the load of another scale model.

#include <QDir>
#include <QSaveFile>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/gravacao/TrocaCarga.h"
#include "cargabal/leitura/Leitura.h"
#include "cli/Comandos.h"
#include "cli/EscritaItensJson.h"
#include "cli/Opcoes.h"

namespace cargabal::cli {
namespace {

// Reads the load; what was left out goes to standard error.
leitura::CargaLida lerCarga(TVektoCargaBalModelo modelo, const QString& pasta, QTextStream& erros) {
  if (pasta.trimmed().isEmpty()) throw EUso(QStringLiteral("informe a pasta da carga em --pasta"));
  // A replacement a killed run left is finished first: the folder could hold a mix of two loads.
  TrocaCarga::RecuperarAntesDeLer(pasta, std::chrono::seconds(60));
  leitura::CargaLida carga = leitura::LerCarga(modelo, pasta);
  for (const leitura::AvisoLeitura& aviso : carga.avisos) erros << leitura::DescreverAviso(aviso) << '\n';
  erros.flush();
  return carga;
}

// The document goes whole or not at all.
void gravar(const QString& caminho, const QByteArray& documento) {
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(documento) != documento.size() ||
      !arquivo.commit())
    throw ErroCargaBal(QStringLiteral("%1: não foi possível gravar (%2)")
                           .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
}

}  // namespace

int ComandoLer(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  return ExecutarComando(QStringLiteral("ler"), erros, [&] {
    const Opcoes opcoes(argumentos,
                        {QStringLiteral("modelo"), QStringLiteral("pasta"), QStringLiteral("saida")}, {});
    const TVektoCargaBalModelo modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("modelo")));
    const QString pasta = opcoes.obrigatoria(QStringLiteral("pasta"));
    const QString destino = opcoes.valor(QStringLiteral("saida"));
    if (opcoes.tem(QStringLiteral("saida")) && destino.trimmed().isEmpty())
      throw EUso(QStringLiteral("informe o arquivo em --saida"));
    const leitura::CargaLida carga = lerCarga(modelo, pasta, erros);
    const QByteArray documento = EscreverItensJson(*carga.itens, *carga.propriedades);
    if (destino.isEmpty() || destino == QLatin1String("-")) {
      saida << QString::fromUtf8(documento);
      saida.flush();
    } else {
      gravar(destino, documento);
    }
    return static_cast<int>(kSaidaSucesso);
  });
}

int ComandoConverter(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  return ExecutarComando(QStringLiteral("converter"), erros, [&] {
    const Opcoes opcoes(
        argumentos,
        {QStringLiteral("de"), QStringLiteral("pasta"), QStringLiteral("para"), QStringLiteral("saida")},
        {QStringLiteral("estrito")});
    const TVektoCargaBalModelo de = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("de")));
    const QString pasta = opcoes.obrigatoria(QStringLiteral("pasta"));
    TVektoCargaBal carga;
    carga.Modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("para")));
    const QString destino = opcoes.obrigatoria(QStringLiteral("saida"));
    leitura::CargaLida lida = lerCarga(de, pasta, erros);
    carga.SetProdutos(std::move(lida.itens));
    return GerarCarga(carga, destino, opcoes.tem(QStringLiteral("estrito")), saida, erros);
  });
}

}  // namespace cargabal::cli
