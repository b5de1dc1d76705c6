// A large load's whole pages skip the page cache (O_DIRECT). A file system that refuses it, when the
// file is switched or only at the write, gets the same load written the ordinary way.
#include <gtest/gtest.h>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <map>

#include "cargabal/gravacao/GravacaoArquivo.h"
#include "tests/cargabal/Apoio.h"

namespace cargabal::teste {
namespace {

std::atomic<int> g_ligacoes{0};
std::atomic<int> g_recusas{0};

bool recusarAoLigar(int, int) {
  ++g_ligacoes;
  errno = EINVAL;
  return false;
}

// Accepts the switch, then refuses every write of the file while O_DIRECT is on, as a file system
// whose direct I/O support is partial does.
long recusarAoGravar(int arquivo, const void* dados, unsigned long tamanho, long long posicao) {
  if (fcntl(arquivo, F_GETFL) & O_DIRECT) {
    ++g_recusas;
    errno = EINVAL;
    return -1;
  }
  return ::pwrite(arquivo, dados, tamanho, static_cast<off_t>(posicao));
}

bool contarLigacao(int arquivo, int modo) {
  ++g_ligacoes;
  return fcntl(arquivo, F_SETFL, modo | O_DIRECT) == 0;
}

// Puts the system's own calls back after the test.
class ComChamadas {
 public:
  explicit ComChamadas(ChamadasEscritaDireta chamadas) : m_originais(EscritaDireta()) {
    EscritaDireta() = chamadas;
  }
  ~ComChamadas() { EscritaDireta() = m_originais; }

 private:
  ChamadasEscritaDireta m_originais;
};

// Toledo MGV6, several megabytes in the item and text files: many whole pages.
std::map<QString, QByteArray> gerarCarga(const QString& pasta) {
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV6;
  for (int k = 1; k <= 30000; ++k) {
    TVektoCargaBalItem& item = bal.Produtos().New();
    item.Codigo = k;
    item.Descricao = QStringLiteral("PRODUTO %1 ÇÃO").arg(k);
    item.ValorVenda = Dinheiro::deDezMilesimos(k * 137);
    item.InformacaoExtra().Receita = QStringLiteral("Receita do item %1 com açúcar").arg(k);
  }
  bal.GerarArquivos(pasta);
  std::map<QString, QByteArray> arquivos;
  for (const QString& caminho : bal.ArquivosGerados())
    arquivos[QFileInfo(caminho).fileName()] = LerArquivo(caminho);
  // Nothing but the load is left in the folder (no temporary file).
  EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden).size(),
            static_cast<qsizetype>(arquivos.size()));
  return arquivos;
}

TEST(EscritaDireta, SistemaDeArquivosQueRecusaGravaAMesmaCargaDoJeitoComum) {
  QTemporaryDir referencia;
  ASSERT_TRUE(referencia.isValid());
  g_ligacoes = 0;
  std::map<QString, QByteArray> esperado;
  {
    ComChamadas contando({contarLigacao, EscritaDireta().gravar});
    esperado = gerarCarga(referencia.path());
  }
  ASSERT_GT(g_ligacoes.load(), 0) << "the load is too small to have whole pages written directly";
  ASSERT_GT(esperado.at(QStringLiteral("ITENSMGV.TXT")).size(), 4 << 20);

  struct Caso {
    const char* caso;
    ChamadasEscritaDireta chamadas;
  } casos[] = {
      {"recusa ao ligar O_DIRECT", {recusarAoLigar, EscritaDireta().gravar}},
      {"recusa na gravação (EINVAL)", {EscritaDireta().ligar, recusarAoGravar}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    g_ligacoes = 0;
    g_recusas = 0;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    std::map<QString, QByteArray> gravado;
    {
      ComChamadas falsas(c.chamadas);
      gravado = gerarCarga(pasta.path());
    }
    ASSERT_EQ(gravado.size(), esperado.size());
    for (const auto& [nome, bytes] : esperado) EXPECT_TRUE(gravado[nome] == bytes) << nome.toStdString();
    // Once refused, a file is not switched again: at most one refusal per file of the load.
    EXPECT_LE(g_ligacoes.load() + g_recusas.load(), 2 * static_cast<int>(esperado.size()));
    EXPECT_GT(g_ligacoes.load() + g_recusas.load(), 0);
  }
}

}  // namespace
}  // namespace cargabal::teste
#endif
