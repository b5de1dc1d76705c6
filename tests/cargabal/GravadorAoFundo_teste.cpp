// The writer thread of large load files: one thread for every file of a run, one block at a time per
// file, handed back once written, its failure reported to the run.

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "cargabal/gravacao/GravadorAoFundo.h"

using namespace cargabal;

namespace {

MemoriaGrande Bloco(char letra, size_t tamanho) {
  MemoriaGrande bloco(tamanho);
  std::memset(bloco.dados(), letra, tamanho);
  return bloco;
}

TEST(GravadorAoFundo, GravaNaOrdemEDevolveCadaBloco) {
  QByteArray arquivo;
  std::vector<qint64> posicoes;
  LinhaDeGravacao linha;
  GravadorAoFundo gravador(linha, [&](const char* dados, qsizetype tamanho, qint64 posicao) {
    posicoes.push_back(posicao);
    arquivo.append(dados, tamanho);
    return QString();
  });
  QString falha = QStringLiteral("não esperada");
  EXPECT_EQ(gravador.esperar(falha).dados(), nullptr);  // nothing handed over yet
  EXPECT_TRUE(falha.isEmpty());

  qint64 posicao = 0;
  for (char letra : {'a', 'b', 'c'}) {
    gravador.iniciar(Bloco(letra, 4096), 1000, posicao);  // only the bytes asked for
    posicao += 1000;
    const MemoriaGrande devolvido = gravador.esperar(falha);
    ASSERT_NE(devolvido.dados(), nullptr);
    EXPECT_EQ(devolvido.tamanho(), 4096u);
    EXPECT_EQ(devolvido.dados()[0], letra);
    EXPECT_TRUE(falha.isEmpty());
  }
  EXPECT_TRUE(arquivo == QByteArray(1000, 'a') + QByteArray(1000, 'b') + QByteArray(1000, 'c'));
  EXPECT_EQ(posicoes, (std::vector<qint64>{0, 1000, 2000}));
}

TEST(GravadorAoFundo, FalhaChegaAQuemEspera) {
  int chamadas = 0;
  LinhaDeGravacao linha;
  GravadorAoFundo gravador(linha, [&](const char*, qsizetype, qint64) -> QString {
    if (++chamadas == 2) return QStringLiteral("No space left on device");
    if (chamadas == 3) throw std::runtime_error("falha inesperada");
    return {};
  });
  QString falha;
  gravador.iniciar(Bloco('x', 64), 64, 0);
  gravador.esperar(falha);
  EXPECT_TRUE(falha.isEmpty());
  gravador.iniciar(Bloco('x', 64), 64, 64);
  EXPECT_NE(gravador.esperar(falha).dados(), nullptr);  // the block comes back with its failure
  EXPECT_EQ(falha, QStringLiteral("No space left on device"));
  gravador.iniciar(Bloco('x', 64), 64, 128);
  gravador.esperar(falha);
  EXPECT_EQ(falha, QStringLiteral("falha inesperada"));
  gravador.iniciar(Bloco('x', 64), 64, 192);
  EXPECT_THROW(gravador.iniciar(Bloco('y', 64), 64, 256), std::logic_error);  // one block at a time
}

// Destroyed with a block in flight (a run that stops on an error), it lets the block finish first.
TEST(GravadorAoFundo, DestruidoComBlocoEmCursoEsperaPorEle) {
  bool gravado = false;
  LinhaDeGravacao linha;
  {
    GravadorAoFundo gravador(linha, [&](const char*, qsizetype, qint64) {
      gravado = true;
      return QString();
    });
    gravador.iniciar(Bloco('z', 64), 64, 0);
  }
  EXPECT_TRUE(gravado);
}

// However many files a run has, their blocks are all written by one thread, each file's in order.
TEST(GravadorAoFundo, TodosOsArquivosDeUmaExecucaoNumaSoLinha) {
  constexpr int kArquivos = 13;
  std::mutex trava;
  std::set<std::thread::id> linhas;
  std::vector<std::vector<qint64>> posicoes(kArquivos);
  LinhaDeGravacao linha;
  std::vector<std::unique_ptr<GravadorAoFundo>> arquivos;
  arquivos.reserve(kArquivos);
  for (int a = 0; a < kArquivos; ++a)
    arquivos.push_back(
        std::make_unique<GravadorAoFundo>(linha, [&, a](const char*, qsizetype, qint64 posicao) {
          std::lock_guard<std::mutex> guarda(trava);
          linhas.insert(std::this_thread::get_id());
          posicoes[static_cast<size_t>(a)].push_back(posicao);
          return QString();
        }));
  QString falha;
  for (int bloco = 0; bloco < 20; ++bloco)
    for (auto& arquivo : arquivos) {
      arquivo->esperar(falha);
      arquivo->iniciar(Bloco('b', 64), 64, qint64{bloco} * 64);
    }
  arquivos.clear();  // each waits for its last block
  EXPECT_EQ(linhas.size(), 1u);
  EXPECT_EQ(linhas.count(std::this_thread::get_id()), 0u);
  for (const auto& p : posicoes) {
    ASSERT_EQ(p.size(), 20u);
    for (size_t k = 0; k < p.size(); ++k) EXPECT_EQ(p[k], static_cast<qint64>(k * 64));
  }
}

}  // namespace
