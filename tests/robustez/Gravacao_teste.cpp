// Saving a load on a disk that fails: a read-only folder, a full file system, a progress handler
// that throws. Whatever happens, the folder holds the whole old load or the whole new one, no half
// file and no temporary file is left, and the message says what went wrong and which load is there.

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

#include "Cargas.h"
#include "SistemaArquivos.h"
#include "cargabal/carga/TVektoCargaBal.h"

using namespace cargabal;

namespace {

constexpr int kItens = 40;

struct ArquivoCarga {
  QString nome;
  QByteArray bytes;
};

// The files a model writes for the complete load, in save order.
std::vector<ArquivoCarga> Referencia(TVektoCargaBalModelo modelo, int variante) {
  QTemporaryDir pasta;
  TVektoCargaBal bal;
  bal.Modelo = modelo;
  PreencherCargaCompleta(bal.Produtos(), kItens, variante);
  bal.GerarArquivos(pasta.path());
  std::vector<ArquivoCarga> arquivos;
  const QMap<QString, QByteArray> conteudo = ConteudoDaPasta(pasta.path());
  for (const QString& caminho : bal.ArquivosGerados()) {
    const QString nome = QFileInfo(caminho).fileName();
    arquivos.push_back({nome, conteudo.value(nome)});
  }
  return arquivos;
}

QMap<QString, QByteArray> ComoMapa(const std::vector<ArquivoCarga>& arquivos, size_t quantos) {
  QMap<QString, QByteArray> mapa;
  for (size_t i = 0; i < quantos && i < arquivos.size(); ++i)
    mapa.insert(arquivos[i].nome, arquivos[i].bytes);
  return mapa;
}

// Runs the load of `variante` into the folder; the message of the error it ends with, or empty.
QString GerarEm(TVektoCargaBal& bal, const QString& pasta, TVektoCargaBalModelo modelo, int variante) {
  bal.Modelo = modelo;
  bal.Produtos().Clear();
  PreencherCargaCompleta(bal.Produtos(), kItens, variante);
  try {
    bal.GerarArquivos(pasta);
  } catch (const EErroGravacao& erro) {
    return erro.mensagem();
  }
  return {};
}

// The messages of a folder that cannot take a load: a disk with room for bytes but no file left to give
// (every inode taken) is full; a folder of the system (/proc) is no disk at all, full or not.
#ifdef Q_OS_LINUX
TEST(GravacaoMensagens, SemInodesEDiscoCheioEProcNao) {
  TVektoCargaBal bal;
  const QString proc = GerarEm(bal, QStringLiteral("/proc"), modToledoMGV6, 1);
  EXPECT_FALSE(proc.contains(QStringLiteral("o disco está cheio"))) << proc.toStdString();
  EXPECT_TRUE(proc.contains(QStringLiteral("a pasta não é de um disco"))) << proc.toStdString();

  if (!MontagensDisponiveis()) GTEST_SKIP() << MotivoSemMontagens().toStdString();
  QTemporaryDir base;
  const QByteArray montagem = QFile::encodeName(base.path());
  ASSERT_EQ(mount("tmpfs", montagem.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8m,nr_inodes=64"), 0);
  for (int i = 0;; ++i) {
    QFile vazio(base.filePath(QStringLiteral("ocupa%1").arg(i)));
    if (!vazio.open(QIODevice::WriteOnly)) break;
    ASSERT_LT(i, 100) << "o limite de inodes não vale";
  }
  const QString cheio = GerarEm(bal, base.path(), modToledoMGV6, 1);
  umount2(montagem.constData(), MNT_DETACH);
  EXPECT_TRUE(cheio.contains(QStringLiteral("o disco está cheio"))) << cheio.toStdString();
}
#endif

class Gravacao : public testing::TestWithParam<TVektoCargaBalModelo> {};

TEST_P(Gravacao, PastaSomenteLeituraRecusaSemTocarNaCargaAnterior) {
  PastaLimitada pasta;
  ASSERT_TRUE(pasta.valida()) << pasta.erro().toStdString();
  TVektoCargaBal bal;
  ASSERT_EQ(GerarEm(bal, pasta.caminho(), GetParam(), 1), QString());
  const QMap<QString, QByteArray> antes = ConteudoDaPasta(pasta.caminho());
  ASSERT_FALSE(antes.isEmpty());
  if (!pasta.somenteLeitura(true)) {
    if (!pasta.montada()) GTEST_SKIP() << pasta.erro().toStdString();
    FAIL() << pasta.erro().toStdString();
  }

  const QString mensagem = GerarEm(bal, pasta.caminho(), GetParam(), 2);
  const QString nativa = QDir::toNativeSeparators(pasta.caminho());
  EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Não foi possível gravar na pasta \"%1\"").arg(nativa)))
      << mensagem.toStdString();
  EXPECT_TRUE(mensagem.contains(QStringLiteral("a pasta não permite gravação"))) << mensagem.toStdString();
  EXPECT_TRUE(mensagem.endsWith(QStringLiteral("Nada foi alterado na pasta."))) << mensagem.toStdString();
  EXPECT_TRUE(bal.ArquivosGerados().isEmpty());
  EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.caminho()), antes), "");
}

TEST_P(Gravacao, DiscoCheioNaoDeixaNenhumArquivoDaCargaIncompleta) {
  if (!MontagensDisponiveis()) GTEST_SKIP() << MotivoSemMontagens().toStdString();
  const std::vector<ArquivoCarga> novos = Referencia(GetParam(), 2);
  ASSERT_FALSE(novos.empty());
  // Room for every file but the last one (and the folder's lock): the run stops there.
  const size_t cabem = novos.size() - 1;
  qint64 paginas = 1;
  for (size_t i = 0; i < cabem; ++i) paginas += Paginas(novos[i].bytes.size());
  PastaLimitada pasta(16 << 20);
  ASSERT_TRUE(pasta.valida()) << pasta.erro().toStdString();
  ASSERT_TRUE(pasta.deixarLivres(paginas * kPagina)) << pasta.erro().toStdString();

  TVektoCargaBal bal;
  const QString mensagem = GerarEm(bal, pasta.caminho(), GetParam(), 2);
  EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1")
                                      .arg(QDir::toNativeSeparators(pasta.caminho()))))
      << mensagem.toStdString();
  EXPECT_TRUE(mensagem.contains(QStringLiteral(": o disco está cheio."))) << mensagem.toStdString();
  EXPECT_TRUE(
      mensagem.endsWith(QStringLiteral("Nada foi alterado na pasta: a carga anterior continua inteira.")))
      << mensagem.toStdString();
  EXPECT_TRUE(bal.ArquivosGerados().isEmpty());
  // Not one file of the load that did not fit, not even a temporary file.
  EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.caminho()), {}), "");
}

TEST_P(Gravacao, DiscoCheioSobreCargaAnteriorDeixaACargaAnteriorInteira) {
  if (!MontagensDisponiveis()) GTEST_SKIP() << MotivoSemMontagens().toStdString();
  const std::vector<ArquivoCarga> novos = Referencia(GetParam(), 2);
  PastaLimitada pasta(16 << 20);
  ASSERT_TRUE(pasta.valida()) << pasta.erro().toStdString();
  TVektoCargaBal bal;
  ASSERT_EQ(GerarEm(bal, pasta.caminho(), GetParam(), 1), QString());
  const QMap<QString, QByteArray> antigos = ConteudoDaPasta(pasta.caminho());
  // The new files are all written beside the old ones before any replaces them: with room for the
  // lock and the first file only, the load cannot be written.
  ASSERT_TRUE(pasta.deixarLivres((1 + Paginas(novos[0].bytes.size())) * kPagina))
      << pasta.erro().toStdString();

  const QString mensagem = GerarEm(bal, pasta.caminho(), GetParam(), 2);
  EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.caminho()), antigos), "");
  EXPECT_TRUE(bal.ArquivosGerados().isEmpty());
  if (novos.size() > 1) {
    EXPECT_TRUE(mensagem.contains(QStringLiteral("o disco está cheio"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.endsWith(QStringLiteral("a carga anterior continua inteira.")))
        << mensagem.toStdString();
  }
}

// A large load reaches the disk while the writer runs: the disk can fill up in the middle of the
// items. The run stops with the message naming the file, the old load stays whole and no temporary
// file is left.
TEST(GravacaoDuranteAGeracao, DiscoCheioNoMeioDosItensDeixaACargaAnteriorInteira) {
  if (!MontagensDisponiveis()) GTEST_SKIP() << MotivoSemMontagens().toStdString();
  PastaLimitada pasta(8 << 20);
  ASSERT_TRUE(pasta.valida()) << pasta.erro().toStdString();
  TVektoCargaBal bal;
  ASSERT_EQ(GerarEm(bal, pasta.caminho(), modFilizola, 1), QString());
  const QMap<QString, QByteArray> antes = ConteudoDaPasta(pasta.caminho());

  // About 17 MB of recipes, one per item: twice what the disk holds.
  bal.Produtos().Clear();
  for (int k = 0; k < 20000; ++k) {
    TVektoCargaBalItem& item = bal.Produtos().New();
    item.Codigo = k + 1;
    item.Descricao = QStringLiteral("ITEM %1").arg(k);
    item.InformacaoExtra().Receita = QStringLiteral("Receita %1 ").arg(k) + QString(800, u'r');
  }
  try {
    bal.GerarArquivos(pasta.caminho());
    FAIL() << "a carga coube num disco menor que ela";
  } catch (const EErroGravacao& erro) {
    const QString arquivo = QDir::toNativeSeparators(pasta.caminho() + QStringLiteral("/REC_ASS.TXT"));
    EXPECT_TRUE(
        erro.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(arquivo)))
        << erro.mensagem().toStdString();
    EXPECT_TRUE(erro.mensagem().contains(QStringLiteral(": o disco está cheio.")))
        << erro.mensagem().toStdString();
  }
  EXPECT_TRUE(bal.ArquivosGerados().isEmpty());
  EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.caminho()), antes), "");
}

// ---- A progress handler that throws ----

enum class Momento { Inicio, MeioDosItens, Terminado };
constexpr const char* kMomentos[] = {"Inicio", "MeioDosItens", "Terminado"};
void PrintTo(Momento momento, std::ostream* saida) {
  *saida << kMomentos[static_cast<int>(momento)];
}

class ProgressoQueFalha : public testing::TestWithParam<std::tuple<TVektoCargaBalModelo, Momento>> {};

TEST_P(ProgressoQueFalha, SoOsArquivosDeUmaGeracaoCompletaSaoGravados) {
  const TVektoCargaBalModelo modelo = std::get<0>(GetParam());
  const Momento momento = std::get<1>(GetParam());
  QTemporaryDir pasta;
  TVektoCargaBal bal;
  ASSERT_EQ(GerarEm(bal, pasta.path(), modelo, 1), QString());
  const QMap<QString, QByteArray> antes = ConteudoDaPasta(pasta.path());

  bal.OnProgresso = [momento](const QString& mensagem, int32_t atual, int32_t) {
    const bool agora = (momento == Momento::Inicio && mensagem.startsWith(QStringLiteral("Iniciando"))) ||
                       (momento == Momento::MeioDosItens && mensagem.startsWith(QStringLiteral("Gerando")) &&
                        atual == kItens / 2) ||
                       (momento == Momento::Terminado && mensagem == QStringLiteral("Terminado"));
    if (agora) throw std::runtime_error("geração cancelada pelo operador");
  };
  bal.Modelo = modelo;
  bal.Produtos().Clear();
  PreencherCargaCompleta(bal.Produtos(), kItens, 2);
  try {
    bal.GerarArquivos(pasta.path());
    FAIL() << "a exceção do tratador de progresso não chegou a quem chamou";
  } catch (const std::runtime_error& erro) {
    EXPECT_STREQ(erro.what(), "geração cancelada pelo operador");
  }

  if (momento == Momento::Terminado) {
    // Every file was saved before the last report: the new load is there, whole.
    const std::vector<ArquivoCarga> novos = Referencia(modelo, 2);
    EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.path()), ComoMapa(novos, novos.size())), "");
    EXPECT_EQ(bal.ArquivosGerados().size(), static_cast<qsizetype>(novos.size()));
  } else {
    EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.path()), antes), "");
    EXPECT_TRUE(bal.ArquivosGerados().isEmpty());
  }
}

std::string NomeDoCaso(const testing::TestParamInfo<TVektoCargaBalModelo>& info) {
  return NomeModelo(info.param);
}

std::string NomeDoCasoProgresso(
    const testing::TestParamInfo<std::tuple<TVektoCargaBalModelo, Momento>>& info) {
  return NomeModelo(std::get<0>(info.param)) + "_" + kMomentos[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(TodosOsModelos, Gravacao, testing::ValuesIn(TodosModelos()), NomeDoCaso);
INSTANTIATE_TEST_SUITE_P(TodosOsModelos, ProgressoQueFalha,
                         testing::Combine(testing::ValuesIn(TodosModelos()),
                                          testing::Values(Momento::Inicio, Momento::MeioDosItens,
                                                          Momento::Terminado)),
                         NomeDoCasoProgresso);

}  // namespace
