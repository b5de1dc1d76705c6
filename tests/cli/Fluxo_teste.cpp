// `verificar` and `previa` keep only what their report needs (the records go by as the run makes
// them), and what they show is what a run that keeps every record shows; hostile inputs end at once.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cli/LeitorItensJson.h"
#include "cli/Opcoes.h"
#include "cli/Previa.h"
#include "tests/cli/ApoioCli.h"

using namespace cargabal;
using namespace cargabal::teste;

namespace {

const auto& kModelos = NomesEnumeracao<TVektoCargaBalModelo>::kNomes;

TVektoCargaBalModelo ModeloNumero(size_t m) {
  return static_cast<TVektoCargaBalModelo>(m);
}

// The preview as a run that keeps every record would write it.
QString PreviaGuardandoTudo(TVektoCargaBal& carga, int item) {
  const auto simulacao = carga.Simular(true);
  QString texto;
  QTextStream saida(&texto);
  cli::EscreverPrevia(simulacao.registros, simulacao.notas, carga.Produtos(), item, saida);
  saida.flush();
  return texto;
}

QString PreviaEmFluxo(TVektoCargaBal& carga, int item) {
  QString texto;
  QTextStream saida(&texto);
  OpcoesSimulacao opcoes;
  opcoes.item = item;
  opcoes.receber = [&](RegistroRastreado&& registro, std::span<const NotaTruncamento> notas) {
    cli::EscreverRegistroPrevia(registro, notas, carga.Produtos().Items(registro.item - 1).Codigo, saida);
  };
  carga.Simular(opcoes);
  saida.flush();
  return texto;
}

// Every model, every item of the example (cut fields, sectors, recipes, nutrition): the streamed
// preview, whole or of one item (a run that ends after that item), shows what the kept records
// show, and the counts per file are those of the kept lists.
TEST(Fluxo, PreviaEContagensIguaisAsDeUmaSimulacaoQueGuardaTudo) {
  for (size_t m = 0; m < kModelos.size(); ++m) {
    TVektoCargaBal carga;
    carga.Modelo = ModeloNumero(m);
    carga.SetProdutos(cli::CarregarItens(Exemplo()));
    const int itens = carga.Produtos().Count();
    // The Urano layouts write two records of one item into PRODUTOS.TXT; matching notes by item, file
    // and field showed a note under both, also under the record whose field was not cut. Each record
    // now shows its own notes.
    const bool doisRegistrosPorItem = carga.Modelo == modUrano || carga.Modelo == modUranoS;
    for (int item = 0; item <= itens; ++item) {
      const QString emFluxo = PreviaEmFluxo(carga, item);
      if (!doisRegistrosPorItem) {
        EXPECT_EQ(emFluxo, PreviaGuardandoTudo(carga, item)) << kModelos[m] << " item " << item;
        continue;
      }
      qsizetype notasDoItem = 0;
      for (const NotaTruncamento& nota : carga.Simular(false).notas)
        if (item == 0 || nota.item == item) ++notasDoItem;
      EXPECT_EQ(emFluxo.count(QStringLiteral("; no item: ")), notasDoItem) << kModelos[m] << " item " << item;
    }

    const auto guardada = carga.Simular(true);
    const auto contada = carga.Simular(OpcoesSimulacao());
    EXPECT_TRUE(contada.registros.empty());
    EXPECT_EQ(contada.notas.size(), guardada.notas.size()) << kModelos[m];
    std::array<qsizetype, kQuantidadeTiposArquivo> porTipo{};
    for (const RegistroRastreado& r : guardada.registros) ++porTipo[static_cast<size_t>(r.tipo)];
    EXPECT_EQ(contada.registrosPorTipo, porTipo) << kModelos[m];
  }
}

// The report of the example as it was when `verificar` kept every record.
TEST(Fluxo, VerificarContaOsRegistrosDeCadaArquivo) {
  const Resultado r = Executar({"verificar", "--modelo", "modFilizola", "--itens", Exemplo()});
  EXPECT_EQ(r.codigo, 3);
  EXPECT_TRUE(
      r.saida.contains(QStringLiteral("  CADTXT.TXT: 5 registros, 1 texto cortado\n"
                                      "  SETORTXT.TXT: 5 registros, nada cortado\n"
                                      "  REC_ASS.TXT: 3 registros, nada cortado\n"
                                      "  NUTRI.TXT: 1 registro, nada cortado\n")))
      << r.saida.toStdString();
}

// A device that never ends, or bytes that are no JSON: the reading stops at the first NUL byte and
// the refusal names the place; nothing is written.
TEST(Fluxo, DevZeroTerminaLogoSemGravarNada) {
  if (!QFile::exists(QStringLiteral("/dev/zero"))) GTEST_SKIP() << "sem /dev/zero";
  QTemporaryDir pasta;
  QElapsedTimer relogio;
  relogio.start();
  for (const char* comando : {"gerar", "verificar", "previa"}) {
    QStringList argumentos{comando, "--modelo", "modToledoMGV6", "--itens", "/dev/zero"};
    if (QByteArray(comando) == "gerar") argumentos << "--saida" << pasta.path();
    const Resultado r = Executar(argumentos);
    EXPECT_EQ(r.codigo, 1) << comando;
    EXPECT_EQ(r.erros, QStringLiteral("JSON inválido na linha 1, coluna 1: o byte 0x00 fora do lugar\n"))
        << comando;
  }
  EXPECT_LT(relogio.elapsed(), 5000);
  EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());
}

QString Recusa(const QByteArray& documento) {
  try {
    cli::LerItensJson(documento);
  } catch (const cli::EItensJson& erro) {
    return erro.mensagem();
  }
  return QStringLiteral("(aceito)");
}

// What simdjson refuses before any item is read (bad UTF-8, a raw control character, a string never
// closed), what it refuses while reading (a lone surrogate, a bad number) and what it would not look
// at (nesting in a value that is refused anyway): each with item, property, line and column.
TEST(Fluxo, RecusasDeSintaxeDizemItemPropriedadeLinhaEColuna) {
  struct Caso {
    QByteArray documento;
    const char* mensagem;
  } casos[] = {
      {"{\"itens\": [{}, {\"Descricao\": \"P\xC3\x28O\"}]}",
       "Item 2, propriedade Descricao: JSON inválido na linha 1, coluna 32: o texto tem bytes que não são "
       "UTF-8 "
       "válido"},
      {"{\"itens\": [\n{\"Lote\": \"\\udc00\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 2, coluna 11: escape \\u de uma metade baixa de par "
       "UTF-16 sem a metade alta antes"},
      {"{\"itens\": [{\"Lote\": \"\\ud83d\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 22: escape \\u de uma metade alta de par "
       "UTF-16 sem a metade baixa depois"},
      {"{\"itens\": [{\"Lote\": \"a\tb\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 23: caractere de controle dentro de um "
       "texto (escreva-o como \\n, \\t ou \\u00XX)"},
      {"{\"itens\": [{\"Codigo\": -}]}",
       "Item 1, propriedade Codigo: JSON inválido na linha 1, coluna 24: número inválido: esperado um dígito "
       "depois do sinal"},
      {"{\"itens\": [{\"Validade\": tru}]}",
       "Item 1, propriedade Validade: JSON inválido na linha 1, coluna 25: esperado um valor, encontrado "
       "'t'"},
      {"{\"itens\": [{}]", "JSON inválido na linha 1, coluna 15: o documento termina antes do fim"},
      {"", "JSON inválido na linha 1, coluna 1: o documento está vazio"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Recusa(c.documento), QString::fromUtf8(c.mensagem)) << c.documento.toStdString();
  // Nesting far deeper than any stack would take by recursion, inside a property that takes a text:
  // the reader descends no further than an item's sub-records and steps over the rest by counting.
  const QByteArray fundo(100000, '[');
  EXPECT_EQ(
      Recusa("{\"itens\": [{\"Descricao\": " + fundo + "}]}"),
      QStringLiteral("Item 1, propriedade Descricao: JSON inválido na linha 1, coluna 100028: '}' fora do "
                     "lugar"));
  EXPECT_EQ(Recusa("{\"itens\": [{\"Descricao\": " + fundo + QByteArray(100000, ']') + "}]}"),
            QStringLiteral("Item 1, propriedade Descricao: esperado um texto, encontrado uma lista."));
}

TEST(Fluxo, MarcaDeOrdemDeBytesAceita) {
  const auto itens = cli::LerItensJson("\xEF\xBB\xBF{\"itens\": [{\"Codigo\": 7}]}");
  ASSERT_EQ(itens->Count(), 1);
  EXPECT_EQ(itens->Items(0).Codigo, 7);
}

}  // namespace
