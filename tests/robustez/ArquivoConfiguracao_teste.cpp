// The settings file beside the executable, damaged or on a disk that fails: reading never crashes
// and finds what is still readable; saving either replaces the file whole or fails with a clear
// message and leaves the old file as it was.

#include <gtest/gtest.h>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <stdexcept>

#include "SistemaArquivos.h"
#include "app/ArquivoIni.h"

namespace {

QByteArray Lixo(qsizetype tamanho, quint32 semente) {
  QRandomGenerator gerador(semente);
  QByteArray bytes(tamanho, '\0');
  for (char& c : bytes) c = static_cast<char>(gerador.bounded(256));
  return bytes;
}

const QByteArray kSecaoValida = "[Configuracao]\r\nModelo=Filizola\r\nBaudRate=9600\r\n";

struct CasoIni {
  const char* nome;
  QByteArray conteudo;
  // What Modelo reads as: the valid section survives the damage around it, or nothing is read.
  QString modelo;
};

// The case's name where a test's parameter is printed (the test list and failures).
void PrintTo(const CasoIni& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class ConfiguracaoDanificada : public testing::TestWithParam<CasoIni> {};

TEST_P(ConfiguracaoDanificada, LeituraNaoQuebraEAchaOQueAindaELegivel) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("CorvanCargaBal.ini"));
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(GetParam().conteudo);
  arquivo.close();

  const ArquivoIni ini(caminho);
  EXPECT_EQ(ini.LerTexto(QStringLiteral("Configuracao"), QStringLiteral("Modelo")).toStdString(),
            GetParam().modelo.toStdString());
  EXPECT_EQ(ini.LerTexto(QStringLiteral("Configuracao"), QStringLiteral("ChaveQueNaoExiste")), QString());

  // Saving over a damaged file works and the value reads back.
  ArquivoIni gravado(caminho);
  gravado.GravarTexto(QStringLiteral("Configuracao"), QStringLiteral("Modelo"),
                      QStringLiteral("Toledo MGV5"));
  ASSERT_NO_THROW(gravado.Salvar());
  EXPECT_EQ(ArquivoIni(caminho).LerTexto(QStringLiteral("Configuracao"), QStringLiteral("Modelo")),
            QStringLiteral("Toledo MGV5"));
}

const CasoIni kCasos[] = {
    {"LixoBinario", Lixo(qsizetype{64} * 1024, 7), QString()},
    {"LixoAntesEDepoisDaSecao", Lixo(8192, 8) + "\r\n" + kSecaoValida + "\r\n[Outra]\r\n" + Lixo(8192, 9),
     QStringLiteral("Filizola")},
    {"Vazio", QByteArray(), QString()},
    {"SoBytesNulos", QByteArray(100000, '\0'), QString()},
    {"SemSecaoConfiguracao", "[Outra]\r\nModelo=Filizola\r\n", QString()},
    {"ChaveForaDeSecao", "Modelo=Filizola\r\n", QString()},
    {"LinhaEnorme", "; " + QByteArray(8 << 20, 'x') + "\r\n" + kSecaoValida, QStringLiteral("Filizola")},
    {"ValorEnorme", "[Configuracao]\r\nModelo=" + QByteArray(4 << 20, 'M') + "\r\n", QString(4 << 20, u'M')},
    {"SecaoSemFechar", "[Configuracao\r\nModelo=Filizola\r\n", QString()},
    {"MuitasSecoes", QByteArray("[S]\r\nK=V\r\n").repeated(200000) + kSecaoValida,
     QStringLiteral("Filizola")},
};

INSTANTIATE_TEST_SUITE_P(Danificados, ConfiguracaoDanificada, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoIni>& info) {
                           return std::string(info.param.nome);
                         });

// Saving the settings file where the disk refuses it.
class GravacaoDaConfiguracao : public testing::Test {
 protected:
  // Writes a settings file, breaks the disk, saves over it; `mensagem` gets the message of the
  // failed save (empty if it worked). False when the disk could not be broken.
  bool SalvarSobre(PastaLimitada& pasta, const std::function<bool()>& estragarDisco, QString* mensagem) {
    caminho = pasta.caminho() + QStringLiteral("/CorvanCargaBal.ini");
    ArquivoIni inicial(caminho);
    inicial.GravarTexto(QStringLiteral("Configuracao"), QStringLiteral("Modelo"), QStringLiteral("Filizola"));
    inicial.Salvar();
    antes = ConteudoDaPasta(pasta.caminho());
    if (!estragarDisco()) return false;

    ArquivoIni novo(caminho);
    novo.GravarTexto(QStringLiteral("Configuracao"), QStringLiteral("Modelo"), QStringLiteral("Toledo MGV5"));
    try {
      novo.Salvar();
    } catch (const std::runtime_error& erro) {
      *mensagem = QString::fromUtf8(erro.what());
    }
    return true;
  }

  QString caminho;
  QMap<QString, QByteArray> antes;
};

TEST_F(GravacaoDaConfiguracao, PastaSomenteLeituraFalhaEGuardaOArquivoAntigo) {
  PastaLimitada pasta;
  ASSERT_TRUE(pasta.valida()) << pasta.erro().toStdString();
  QString mensagem;
  if (!SalvarSobre(
          pasta, [&] { return pasta.somenteLeitura(true); }, &mensagem)) {
    if (!pasta.montada()) GTEST_SKIP() << pasta.erro().toStdString();
    FAIL() << pasta.erro().toStdString();
  }
  EXPECT_TRUE(
      mensagem.startsWith(QStringLiteral("Não foi possível gravar o arquivo de configuração ") + caminho))
      << mensagem.toStdString();
  EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.caminho()), antes), "");
}

TEST_F(GravacaoDaConfiguracao, DiscoCheioFalhaEGuardaOArquivoAntigo) {
  if (!MontagensDisponiveis()) GTEST_SKIP() << MotivoSemMontagens().toStdString();
  PastaLimitada pasta;
  ASSERT_TRUE(pasta.valida()) << pasta.erro().toStdString();
  QString mensagem;
  ASSERT_TRUE(SalvarSobre(
      pasta, [&] { return pasta.deixarLivres(0); }, &mensagem))
      << pasta.erro().toStdString();
  EXPECT_TRUE(
      mensagem.startsWith(QStringLiteral("Não foi possível gravar o arquivo de configuração ") + caminho))
      << "o arquivo de configuração foi dado como gravado num disco cheio";
  EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.caminho()), antes), "");
}

}  // namespace
