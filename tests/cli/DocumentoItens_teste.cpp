// The items document mapped from the file cache or read whole: the reader gets the same text and
// the room it needs after it either way, and a mapped file cut short while being read ends the
// process with a message instead of a bus error.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli/DocumentoItens.h"
#include "cli/Opcoes.h"

namespace cargabal::cli {
namespace {

// A document of exactly `tamanho` bytes with one item (code 7), blanks after it.
QByteArray Documento(qsizetype tamanho) {
  QByteArray texto("{\"itens\": [{\"Codigo\": 7}]}");
  return texto + QByteArray(tamanho - texto.size(), ' ');
}

QString Gravar(const QTemporaryDir& pasta, const QByteArray& conteudo) {
  const QString caminho = pasta.filePath(QStringLiteral("itens.json"));
  QFile arquivo(caminho);
  EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
  arquivo.write(conteudo);
  return caminho;
}

TEST(DocumentoItens, MapeiaQuandoHaFolgaNaUltimaPaginaELeInteiroQuandoNao) {
  struct Caso {
    qsizetype tamanho;
    bool mapeado;
  } casos[] = {
      {1000, true},         {4096 - 64, true},  // exactly the room the reader needs before the page ends
      {4096 - 63, false},                       // too little room: read whole
      {4096, false},                            // ends on a page boundary: nothing after it can be read
      {3 * 4096 + 1, true},
  };
  QTemporaryDir pasta;
  for (const Caso& caso : casos) {
    const QByteArray conteudo = Documento(caso.tamanho);
    const QString caminho = Gravar(pasta, conteudo);
    {
      const DocumentoItens documento(caminho);
      EXPECT_EQ(documento.Mapeado(), caso.mapeado) << caso.tamanho;
      EXPECT_EQ(documento.Texto(), QByteArrayView(conteudo)) << caso.tamanho;
      EXPECT_GE(documento.Folga(), 64) << caso.tamanho;
    }
    const auto itens = CarregarItens(caminho);
    ASSERT_EQ(itens->Count(), 1) << caso.tamanho;
    EXPECT_EQ(itens->Items(0).Codigo, 7) << caso.tamanho;
  }
}

TEST(DocumentoItens, ArquivoVazioOuAusenteEOQueALeituraDiz) {
  QTemporaryDir pasta;
  const DocumentoItens vazio(Gravar(pasta, QByteArray()));
  EXPECT_FALSE(vazio.Mapeado());
  EXPECT_TRUE(vazio.Texto().isEmpty());
  try {
    const DocumentoItens ausente(pasta.filePath(QStringLiteral("nao-existe.json")));
    ADD_FAILURE() << "um arquivo ausente foi aceito";
  } catch (const ErroCargaBal& erro) {
    EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("não existe"))) << erro.mensagem().toStdString();
  }
}

#if defined(__linux__)
TEST(DocumentoItensMorte, ArquivoEncurtadoDuranteALeituraEncerraComMensagem) {
  QTemporaryDir pasta;
  const QString caminho = Gravar(pasta, Documento(3 * 4096 + 100));
  EXPECT_EXIT(
      {
        const DocumentoItens documento(caminho);
        if (!documento.Mapeado()) std::exit(2);
        QFile::resize(caminho, 0);
        volatile char byte = documento.Texto()[2 * 4096];
        (void)byte;
        std::exit(3);
      },
      testing::ExitedWithCode(1), "mudou durante a leitura; nada foi gravado");
}
#endif

}  // namespace
}  // namespace cargabal::cli
