// The writer thread of large load files: one block at a time, handed back once written, its failure
// reported to the run.

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <vector>

#include "cargabal/GravadorAoFundo.h"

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
  GravadorAoFundo gravador([&](const char* dados, qsizetype tamanho, qint64 posicao) {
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
  GravadorAoFundo gravador([&](const char*, qsizetype, qint64) -> QString {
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
  {
    GravadorAoFundo gravador([&](const char*, qsizetype, qint64) {
      gravado = true;
      return QString();
    });
    gravador.iniciar(Bloco('z', 64), 64, 0);
  }
  EXPECT_TRUE(gravado);
}

}  // namespace
