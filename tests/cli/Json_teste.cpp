// The grammar check that explains a refused document: what it refuses and where it says the fault is.

#include <gtest/gtest.h>

#include "cli/Json.h"
#include "tests/cli/ApoioCli.h"

using namespace cargabal::cli;

namespace {

// Everything the grammar allows passes: numbers of any size, every escape, surrogate pairs, UTF-8,
// literals, empty containers, blanks and a byte-order mark.
TEST(Json, DocumentosValidosPassam) {
  // Besides the forms named above, the set holds a minus zero, an integer far past 64 bits, a key
  // repeated in one object and a lone string as the whole document, and the check refuses none of
  // these.
  const QByteArray validos[] = {
      "[-0, 0.5, 1e2, 1E-2, 39.90, 12345678901234567890123, -1.5e+300]",
      R"(["\"\\\/\b\f\n\r\t", "\u00e9\u00C7", "\ud83d\ude00", "AÇOUGUE 😀"])",
      "\xEF\xBB\xBF { \"a\" : true ,\r\n\t\"b\":false, \"c\": null, \"d\": {}, \"e\": [] } ",
      R"({"a": 1, "a": 2})",
      "\"so um texto\"",
  };
  // The document goes into the failure message, so a refused entry can be told from the others.
  for (const QByteArray& documento : validos)
    EXPECT_NO_THROW(ValidarJson(documento)) << documento.toStdString();
}

TEST(Json, RecusaComDescricaoLinhaEColuna) {
  struct Caso {
    QByteArray documento;
    const char* descricao;
    int linha, coluna;
  } casos[] = {
      {"", "o documento está vazio", 1, 1},
      {"  \n  ", "o documento está vazio", 2, 3},
      {"{", "o documento termina antes do fim; esperado o nome de uma propriedade entre aspas", 1, 2},
      {"[1,]", "esperado um valor, encontrado ']'", 1, 4},
      {"[1 2]", "esperado ',' ou ']', encontrado '2'", 1, 4},
      {"{\"a\" 1}", "esperado ':', encontrado '1'", 1, 6},
      {"{\"a\":1 \"b\":2}", "esperado ',' ou '}', encontrado '\"'", 1, 8},
      {"{\"a\":1,}", "esperado o nome de uma propriedade entre aspas, encontrado '}'", 1, 8},
      {"{a:1}", "esperado o nome de uma propriedade entre aspas, encontrado 'a'", 1, 2},
      {"[01]", "número com zero à esquerda", 1, 3},
      {"[1.]", "número inválido: esperado um dígito depois do ponto", 1, 4},
      {"[-]", "número inválido: esperado um dígito depois do sinal", 1, 3},
      {"[1e]", "número inválido: esperado um dígito no expoente", 1, 4},
      {"[+1]", "esperado um valor, encontrado '+'", 1, 2},
      {"[.5]", "esperado um valor, encontrado '.'", 1, 2},
      {"[NaN]", "esperado um valor, encontrado 'N'", 1, 2},
      {"[tru]", "esperado um valor, encontrado 't'", 1, 2},
      {"[\"a\x01\"]", "caractere de controle dentro de um texto (escreva-o como \\n, \\t ou \\u00XX)", 1, 4},
      {"[\"a\nb\"]", "caractere de controle dentro de um texto (escreva-o como \\n, \\t ou \\u00XX)", 1, 4},
      {"[\"\\x\"]", "sequência de escape inválida", 1, 4},
      {"[\"\\u12\"]", "escape \\u precisa de quatro dígitos hexadecimais", 1, 7},
      {"[\"\\u12", "escape \\u incompleto", 1, 7},
      {"[\"\\ud800\"]", "escape \\u de uma metade alta de par UTF-16 sem a metade baixa depois", 1, 3},
      {"[\"\\ud800\\u0041\"]", "escape \\u de uma metade alta de par UTF-16 sem a metade baixa depois", 1, 3},
      {"[\"\\udc00\"]", "escape \\u de uma metade baixa de par UTF-16 sem a metade alta antes", 1, 3},
      {"[\"\xC3\x28\"]", "o texto tem bytes que não são UTF-8 válido", 1, 3},
      {"[\"\xED\xA0\x80\"]", "o texto tem bytes que não são UTF-8 válido", 1, 3},
      {"[\"\xC0\xAF\"]", "o texto tem bytes que não são UTF-8 válido", 1, 3},
      {"[\"\xF4\x90\x80\x80\"]", "o texto tem bytes que não são UTF-8 válido", 1, 3},
      {"[\"é\", é]", "esperado um valor, encontrado o caractere U+00E9", 1, 7},
      {"[\xFF]", "esperado um valor, encontrado o byte 0xFF", 1, 2},
      {"[\"abc", "o documento termina dentro de um texto (falta a aspa final)", 1, 6},
      {"{} x", "há conteúdo depois do fim do documento", 1, 4},
      {"{}{}", "há conteúdo depois do fim do documento", 1, 3},
      {"{\n  \"a\": [\n    1,\n    ?\n  ]\n}", "esperado um valor, encontrado '?'", 4, 5},
  };
  for (const Caso& c : casos) {
    try {
      ValidarJson(c.documento);
      // ADD_FAILURE rather than FAIL, so an accepted document is reported and the loop goes on to
      // the remaining cases.
      ADD_FAILURE() << "aceitou " << c.documento.toStdString();
    } catch (const ErroJson& erro) {
      // The expected text holds accented letters, so it is decoded from UTF-8 before the QString
      // comparison.
      EXPECT_EQ(erro.descricao(), QString::fromUtf8(c.descricao)) << c.documento.toStdString();
      EXPECT_EQ(erro.linha(), c.linha) << c.documento.toStdString();
      EXPECT_EQ(erro.coluna(), c.coluna) << c.documento.toStdString();
    }
  }
}

// The path runs from the root to the value being read when the fault is met: a property name for
// each object step and a 0-based index for each array step, so {"b": ...} is the element at index
// 1 and x the element at index 2 of [1, 2, x].
TEST(Json, OCaminhoDoErroLevaAoValorQueEstavaSendoLido) {
  try {
    ValidarJson(R"({"itens": [{"a": 1}, {"b": {"c": [1, 2, x]}}]})");
    FAIL();
  } catch (const ErroJson& erro) {
    const auto& caminho = erro.caminho();
    // ASSERT stops here on a wrong length, so the indexing below never runs past a shorter path.
    ASSERT_EQ(caminho.size(), 5u);
    EXPECT_EQ(caminho[0].nome, QStringLiteral("itens"));
    EXPECT_EQ(caminho[1].indice, 1);
    EXPECT_EQ(caminho[2].nome, QStringLiteral("b"));
    EXPECT_EQ(caminho[3].nome, QStringLiteral("c"));
    EXPECT_EQ(caminho[4].indice, 2);
  }
}

TEST(Json, ProfundidadeLimitadaSemEsgotarAPilha) {
  // n opening brackets and then n closing ones give a document nested exactly n arrays deep.
  const auto aninhado = [](int niveis) { return QByteArray(niveis, '[') + QByteArray(niveis, ']'); };
  EXPECT_NO_THROW(ValidarJson(aninhado(kProfundidadeMaxima)));
  EXPECT_THROW(ValidarJson(aninhado(kProfundidadeMaxima + 1)), ErroJson);
  // Far deeper than any stack would take by plain recursion.
  EXPECT_THROW(ValidarJson(QByteArray(1'000'000, '[')), ErroJson);
  // Each '{' becomes '{"a":', so the objects nest through a property each and are never closed;
  // this deep-object case must throw ErroJson as well.
  EXPECT_THROW(ValidarJson(QByteArray(500'000, '{').replace("{", "{\"a\":")), ErroJson);
}

}  // namespace
