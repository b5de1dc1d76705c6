// The properties of reading, over many generated loads of every model: gerar -> ler -> gerar writes the
// same files byte for byte and gives back every property the layout carries; the JSON document of `ler`
// brings the same load back through `gerar`; `converter` from one model to another equals `gerar` of
// the items read.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ApoioLeitura.h"
#include "cargabal/modelo/Modelos.h"
#include "cli/Comandos.h"
#include "cli/LeitorItensJson.h"

namespace cargabal::teste {
namespace {

using leitura::CargaLida;
using leitura::Propriedades;

// The properties the test compares: all the layout carries, but MGV5 Ver1's tare, fractioner and
// conservation records, which its item record has no code for (they come back on the items in the
// order of their lines, so that the files are the same).
Propriedades comparadas(TVektoCargaBalModelo modelo) {
  Propriedades p = leitura::PropriedadesDoModelo(modelo);
  if (modelo == modToledoMGV5Ver1)
    std::erase_if(p, [](const std::string& nome) {
      return nome.starts_with("Tara.") || nome.starts_with("Fracionador.") ||
             nome.starts_with("Conservacao.");
    });
  return p;
}

QMap<QString, QByteArray> gerar(TVektoCargaBalModelo modelo, std::unique_ptr<TVektoCargaBalItens> itens,
                                TVektoCargaBal& carga) {
  QTemporaryDir pasta;
  carga.Modelo = modelo;
  carga.SetProdutos(std::move(itens));
  carga.GerarArquivos(pasta.path());
  return ArquivosDaPasta(pasta.path());
}

QString nomeModelo(TVektoCargaBalModelo modelo) {
  return QString::fromLatin1(NomeDe(modelo).data(), static_cast<qsizetype>(NomeDe(modelo).size()));
}

class IdaEVolta : public ::testing::TestWithParam<TVektoCargaBalModelo> {};

TEST_P(IdaEVolta, GerarLerGerarDaOsMesmosArquivosEOsMesmosItens) {
  const TVektoCargaBalModelo modelo = GetParam();
  for (uint32_t semente = 1; semente <= 40; ++semente) {
    SCOPED_TRACE(QStringLiteral("%1, semente %2").arg(nomeModelo(modelo)).arg(semente).toStdString());
    GeradorItens gerador(modelo, semente);
    TVektoCargaBal original;
    QTemporaryDir pasta;
    original.Modelo = modelo;
    original.SetProdutos(gerador.itens(1 + static_cast<int>(semente % 25)));
    // A word split between the two label lines is a notice, not a cut: the file carries it as it is.
    ASSERT_FALSE(TemAlteracao(original.Simular(false).notas))
        << "o gerador de itens fez um item que não cabe";
    original.GerarArquivos(pasta.path());
    const QMap<QString, QByteArray> arquivos = ArquivosDaPasta(pasta.path());

    CargaLida lida = leitura::LerCarga(modelo, pasta.path());
    EXPECT_TRUE(lida.avisos.empty()) << leitura::DescreverAviso(lida.avisos.front()).toStdString();
    // The items written after the run (the run normalises the text codes) against the items read.
    const Propriedades props = comparadas(modelo);
    ASSERT_EQ(cli::EscreverItensJson(original.Produtos(), props).toStdString(),
              cli::EscreverItensJson(*lida.itens, props).toStdString());

    const QByteArray documento = cli::EscreverItensJson(*lida.itens, *lida.propriedades);
    TVektoCargaBal denovo;
    EXPECT_EQ(gerar(modelo, std::move(lida.itens), denovo), arquivos);
    // Through the JSON document, as `ler` then `gerar` do.
    TVektoCargaBal peloJson;
    EXPECT_EQ(gerar(modelo, cli::LerItensJson(documento), peloJson), arquivos);
  }
}

INSTANTIATE_TEST_SUITE_P(TodosOsModelos, IdaEVolta, ::testing::ValuesIn(TodosOsModelos()),
                         [](const auto& info) { return nomeModelo(info.param).toStdString(); });

// converter M1 -> M2 is gerar M2 of the items read from M1, for every pair.
TEST(Converter, IgualAGerarOsItensLidos) {
  for (TVektoCargaBalModelo de : TodosOsModelos()) {
    GeradorItens gerador(de, 77);
    QTemporaryDir origem;
    TVektoCargaBal carga;
    carga.Modelo = de;
    carga.SetProdutos(gerador.itens(12));
    carga.GerarArquivos(origem.path());
    for (TVektoCargaBalModelo para : TodosOsModelos()) {
      SCOPED_TRACE((nomeModelo(de) + QStringLiteral(" -> ") + nomeModelo(para)).toStdString());
      // The EAN-13 sale kinds have no code in the layouts of weight and unit only: those items are refused
      // by both roads alike.
      QTemporaryDir convertida;
      QString saida, erros;
      QTextStream fluxoSaida(&saida), fluxoErros(&erros);
      const int codigo =
          cli::ExecutarCargabal({QStringLiteral("converter"), QStringLiteral("--de"), nomeModelo(de),
                                 QStringLiteral("--pasta"), origem.path(), QStringLiteral("--para"),
                                 nomeModelo(para), QStringLiteral("--saida"), convertida.path()},
                                fluxoSaida, fluxoErros);
      TVektoCargaBal direta;
      QTemporaryDir pastaDireta;
      direta.Modelo = para;
      direta.SetProdutos(std::move(leitura::LerCarga(de, origem.path()).itens));
      bool recusada = false;
      try {
        direta.GerarArquivos(pastaDireta.path());
      } catch (const EVektoCargaBal&) {
        recusada = true;
      }
      EXPECT_EQ(codigo, recusada ? 1 : 0) << erros.toStdString();
      EXPECT_EQ(ArquivosDaPasta(convertida.path()), ArquivosDaPasta(pastaDireta.path()));
    }
  }
}

}  // namespace
}  // namespace cargabal::teste
