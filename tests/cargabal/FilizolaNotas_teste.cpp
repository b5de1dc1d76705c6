// The truncation notes of the Filizola load: one row per field that can reach its file cut or changed.

#include <gtest/gtest.h>

#include <functional>

#include "cargabal/carga/TVektoCargaBal.h"
#include "tests/cargabal/Apoio.h"

using namespace cargabal;

namespace {

// Parses a decimal literal into Dinheiro by dereferencing the result of lerTexto, so only texts
// that parse may be passed in.
Dinheiro D(const char16_t* texto) {
  return *Dinheiro::lerTexto(QString::fromUtf16(texto));
}

// An item whose values all fit, with the records that the row asks for.
enum Registros { SoProduto = 0, ComSetor = 1, ComNutricional = 2, ComReceita = 4 };

// Gives the item values that fit every Filizola field, and adds the optional records named in the
// bit mask; for example ComSetor | ComReceita (1 | 4 = 5) sets the sector description and the
// recipe but leaves the nutritional record unset.
void preencher(TVektoCargaBalItem& item, int registros) {
  item.Codigo = 123;
  item.Descricao = QStringLiteral("ALCATRA");
  item.ValorVenda = D(u"39.90");
  item.Validade = 5;
  if (registros & ComSetor) item.Setor().Descricao = QStringLiteral("AÇOUGUE");
  if (registros & ComNutricional) item.Nutricional().Descricao = QStringLiteral("PORÇÃO DE 100 g");
  if (registros & ComReceita) item.InformacaoExtra().Receita = QStringLiteral("Carne bovina.");
}

// One row per field: mudar pushes a single field out of range, tipo picks the file whose note is
// checked, and campo, valor and gravado are the note's field name, original text and written text;
// null valor and gravado stand for the long recipe built inside the test.
struct Caso {
  const char* nome;
  int registros;
  std::function<void(TVektoCargaBalItem&)> mudar;
  TipoArquivo tipo;
  const char16_t* campo;
  const char16_t* valor;
  const char16_t* gravado;
  MotivoNota motivo;
};

// Thirty characters, eight past the 22 the product description keeps, so the written text is
// "QUEIJO MINAS FRESCAL D".
const QString kTrintaCaracteres = QStringLiteral("QUEIJO MINAS FRESCAL DA SERRA!");
// Four characters past the 35 a nutritional title keeps, so "INFORMAÇÃO NUTRICIONAL PORÇÃO DE 10"
// is what reaches NUTRI.TXT.
const QString kTituloLongo = QStringLiteral("INFORMAÇÃO NUTRICIONAL PORÇÃO DE 100 g!");

TEST(FilizolaNotas, CadaCampoQuePodeSerCortado) {
  using enum MotivoNota;
  // 839 + 2 = 841 characters, one over the 840 that REC_ASS.TXT holds, so the written text is the
  // first 840 (839 'a' and the 'b') and only the final 'c' is lost.
  const QString receitaLonga = QString(839, u'a') + QStringLiteral("bc");
  // The negative rows show where the sign lands inside the zero padding: Codigo -12 fills six
  // places as 000-12, and ValorVenda -1.50 fills seven as 000-150.
  const Caso casos[] = {
      // CADTXT.TXT
      {"Codigo", SoProduto, [](auto& i) { i.Codigo = 1234567; }, TipoArquivo::Produtos, u"Codigo", u"1234567",
       u"123456", DigitosPerdidos},
      {"Codigo negativo", SoProduto, [](auto& i) { i.Codigo = -12; }, TipoArquivo::Produtos, u"Codigo",
       u"-12", u"000-12", SinalNegativo},
      {"Descricao", SoProduto, [&](auto& i) { i.Descricao = kTrintaCaracteres; }, TipoArquivo::Produtos,
       u"Descricao", u"QUEIJO MINAS FRESCAL DA SERRA!", u"QUEIJO MINAS FRESCAL D", TextoCortado},
      {"Descricao sem código", SoProduto, [](auto& i) { i.Descricao = QStringLiteral("CAFÉ ☕"); },
       TipoArquivo::Produtos, u"Descricao", u"CAFÉ ☕", u"CAFÉ ?                ", CaractereSemCodigo},
      {"ValorVenda", SoProduto, [](auto& i) { i.ValorVenda = D(u"100000.00"); }, TipoArquivo::Produtos,
       u"ValorVenda", u"100000.00", u"1000000", DigitosPerdidos},
      {"ValorVenda negativo", SoProduto, [](auto& i) { i.ValorVenda = D(u"-1.50"); }, TipoArquivo::Produtos,
       u"ValorVenda", u"-1.50", u"000-150", SinalNegativo},
      {"Validade", SoProduto, [](auto& i) { i.Validade = 1000; }, TipoArquivo::Produtos, u"Validade", u"1000",
       u"100", DigitosPerdidos},
      {"Validade negativa", SoProduto, [](auto& i) { i.Validade = -1; }, TipoArquivo::Produtos, u"Validade",
       u"-1", u"0-1", SinalNegativo},
      {"Tara.Valor", SoProduto, [](auto& i) { i.Tara().Valor = D(u"10"); }, TipoArquivo::Produtos,
       u"Tara.Valor", u"10.00", u"1000", DigitosPerdidos},
      {"Tara.Valor negativa", SoProduto, [](auto& i) { i.Tara().Valor = D(u"-0.005"); },
       TipoArquivo::Produtos, u"Tara.Valor", u"-0.005", u"00-5", SinalNegativo},
      // SETORTXT.TXT
      {"Setor.Descricao", ComSetor,
       [](auto& i) { i.Setor().Descricao = QStringLiteral("HORTIFRUTIGRANJEIROS"); }, TipoArquivo::Setores,
       u"Setor.Descricao", u"HORTIFRUTIGRANJEIROS", u"HORTIFRUTIGR", TextoCortado},
      {"Codigo do setor", ComSetor, [](auto& i) { i.Codigo = 1234567; }, TipoArquivo::Setores, u"Codigo",
       u"1234567", u"123456", DigitosPerdidos},
      {"Teclado.Tecla", SoProduto, [](auto& i) { i.Teclado().Tecla = 1000; }, TipoArquivo::Setores,
       u"Teclado.Tecla", u"1000", u"100", DigitosPerdidos},
      // NUTRI.TXT
      {"Codigo da nutrição", ComNutricional, [](auto& i) { i.Codigo = 1234567; }, TipoArquivo::Nutricionais,
       u"Codigo", u"1234567", u"123456", DigitosPerdidos},
      {"Nutricional.Descricao", ComNutricional, [&](auto& i) { i.Nutricional().Descricao = kTituloLongo; },
       TipoArquivo::Nutricionais, u"Nutricional.Descricao", u"INFORMAÇÃO NUTRICIONAL PORÇÃO DE 100 g!",
       u"INFORMAÇÃO NUTRICIONAL PORÇÃO DE 10", TextoCortado},
      {"Nutricional.ValorEnergetico", ComNutricional,
       [](auto& i) { i.Nutricional().ValorEnergetico = 100000; }, TipoArquivo::Nutricionais,
       u"Nutricional.ValorEnergetico", u"100000", u"10000", DigitosPerdidos},
      {"Nutricional.Carboidrato", ComNutricional, [](auto& i) { i.Nutricional().Carboidrato = D(u"10000"); },
       TipoArquivo::Nutricionais, u"Nutricional.Carboidrato", u"10000.00", u"10000", DigitosPerdidos},
      {"Nutricional.Proteina", ComNutricional, [](auto& i) { i.Nutricional().Proteina = D(u"12345.6"); },
       TipoArquivo::Nutricionais, u"Nutricional.Proteina", u"12345.60", u"12345", DigitosPerdidos},
      {"Nutricional.GorduraTotal", ComNutricional,
       [](auto& i) { i.Nutricional().GorduraTotal = D(u"10000"); }, TipoArquivo::Nutricionais,
       u"Nutricional.GorduraTotal", u"10000.00", u"10000", DigitosPerdidos},
      {"Nutricional.GorduraSaturada", ComNutricional,
       [](auto& i) { i.Nutricional().GorduraSaturada = D(u"10000"); }, TipoArquivo::Nutricionais,
       u"Nutricional.GorduraSaturada", u"10000.00", u"10000", DigitosPerdidos},
      {"Nutricional.GorduraTrans", ComNutricional,
       [](auto& i) { i.Nutricional().GorduraTrans = D(u"10000"); }, TipoArquivo::Nutricionais,
       u"Nutricional.GorduraTrans", u"10000.00", u"10000", DigitosPerdidos},
      {"Nutricional.Fibra", ComNutricional, [](auto& i) { i.Nutricional().Fibra = D(u"-1"); },
       TipoArquivo::Nutricionais, u"Nutricional.Fibra", u"-1.00", u"00-10", SinalNegativo},
      {"Nutricional.Sodio", ComNutricional, [](auto& i) { i.Nutricional().Sodio = D(u"10000"); },
       TipoArquivo::Nutricionais, u"Nutricional.Sodio", u"10000.00", u"10000", DigitosPerdidos},
      // REC_ASS.TXT
      {"Codigo da receita", ComReceita,
       [](auto& i) {
         // Seven digits in a six-digit field: 123456 is kept and the note says DigitosPerdidos.
         i.Codigo = 1234567;
         i.InformacaoExtra().Codigo = 1;  // otherwise the text code takes the long item code too
       },
       TipoArquivo::Receitas, u"Codigo", u"1234567", u"123456", DigitosPerdidos},
      {"InformacaoExtra.Codigo", ComReceita, [](auto& i) { i.InformacaoExtra().Codigo = 7654321; },
       TipoArquivo::Receitas, u"InformacaoExtra.Codigo", u"7654321", u"765432", DigitosPerdidos},
      {"InformacaoExtra.Receita", ComReceita, [&](auto& i) { i.InformacaoExtra().Receita = receitaLonga; },
       TipoArquivo::Receitas, u"InformacaoExtra.Receita", nullptr, nullptr, TextoCortado},
  };
  // Each row builds a fresh load, so no note carries over from the row before.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TVektoCargaBal bal;
    bal.Produtos().New();  // a first item that fits, so the noted one is item 2
    // The first item has all three optional records and every value fits, so any note found in any
    // of the four files comes from the second item.
    preencher(bal.Produtos().Items(0), ComSetor | ComNutricional | ComReceita);
    TVektoCargaBalItem& item = bal.Produtos().New();
    // The second item gets only the records its row asks for before mudar breaks one field.
    preencher(item, c.registros);
    c.mudar(item);
    // Only the notes of the simulated run are examined here.
    const auto notas = bal.Simular(false).notas;
    // Only notes of the row's own file are counted: in the "Codigo do setor" row the long code is
    // also cut in CADTXT.TXT, so counting every note would find more than one.
    ASSERT_EQ(
        std::count_if(notas.begin(), notas.end(), [&](const NotaTruncamento& n) { return n.tipo == c.tipo; }),
        1);
    // Dereferencing is sound only because the assertion above has already found exactly one match.
    const NotaTruncamento& nota =
        *std::find_if(notas.begin(), notas.end(), [&](const NotaTruncamento& n) { return n.tipo == c.tipo; });
    EXPECT_EQ(nota.item, 2);
    // The note carries the item's code as set, even when that code is the value being cut.
    EXPECT_EQ(nota.codigo, item.Codigo);
    EXPECT_EQ(nota.arquivo, NomeArquivo(modFilizola, c.tipo));
    EXPECT_EQ(nota.campo, QString::fromUtf16(c.campo));
    // A null valor in the row means the full 841-character recipe.
    EXPECT_EQ(nota.valor, c.valor ? QString::fromUtf16(c.valor) : receitaLonga);
    // A null gravado means the recipe cut to its first 840 characters.
    EXPECT_EQ(nota.gravado, c.gravado ? QString::fromUtf16(c.gravado) : receitaLonga.left(840));
    EXPECT_EQ(nota.motivo, c.motivo);
  }
}

// The sector record counts the item's position in four digits: the ten-thousandth item loses one.
TEST(FilizolaNotas, PosicaoDoSetorAcimaDe9999) {
  TVektoCargaBal bal;
  // Space for the 10000 items is reserved before they are created one by one.
  bal.Produtos().Reservar(10000);
  for (int i = 0; i < 10000; ++i) bal.Produtos().New().Codigo = i + 1;
  // Only the last item has a sector, so SETORTXT.TXT gets a single line whose four-digit position
  // turns 10000 into 1000.
  bal.Produtos().Items(9999).Setor().Descricao = QStringLiteral("PADARIA");
  const auto notas = bal.Simular(false).notas;
  // No other field overflows, so the position is the only note.
  ASSERT_EQ(notas.size(), 1u);
  EXPECT_EQ(notas[0].item, 10000);
  EXPECT_EQ(notas[0].arquivo, QStringLiteral("SETORTXT.TXT"));
  EXPECT_EQ(notas[0].campo, QStringLiteral("Posicao"));
  EXPECT_EQ(notas[0].valor, QStringLiteral("10000"));
  EXPECT_EQ(notas[0].gravado, QStringLiteral("1000"));
  EXPECT_EQ(notas[0].motivo, MotivoNota::DigitosPerdidos);
}

// Values at the edge of every field fit: no note, and the notes never change a byte of the files.
TEST(FilizolaNotas, ValoresNoLimiteNaoGeramNotas) {
  TVektoCargaBal bal;
  TVektoCargaBalItem& i = bal.Produtos().New();
  preencher(i, ComSetor | ComNutricional | ComReceita);
  i.Codigo = 999999;
  // Twenty-two characters fill the description exactly, and 'Ç' has a code in the file's character
  // set, unlike the '☕' of the notes test.
  i.Descricao = QString(22, u'Ç');
  // The fraction past two places raises no note; only an integer part too long for the field does,
  // as 100000.00 does in the notes test.
  i.ValorVenda = D(u"99999.9999");
  i.Validade = 999;
  // The largest tara that fits, against 10, which the notes test writes as 1000 with digits lost.
  i.Tara().Valor = D(u"9.9999");
  i.Setor().Descricao = QString(12, u'S');
  i.Teclado().Tecla = 999;
  i.Nutricional().Descricao = QString(35, u'N');
  i.Nutricional().ValorEnergetico = 99999;
  i.Nutricional().Sodio = D(u"9999.99");
  // Exactly the 840 characters a recipe keeps.
  i.InformacaoExtra().Receita = QString(840, u'r');
  EXPECT_TRUE(bal.Simular(false).notas.empty());

  QTemporaryDir pasta;
  // The files are then written for real, to show that writing them records no note either.
  bal.GerarArquivos(pasta.path());
  // Each of the four files gets written, since the item has a sector, a nutritional title and a
  // recipe.
  EXPECT_EQ(bal.ArquivosGerados().size(), 4);
  EXPECT_TRUE(bal.Notas().empty());
}

}  // namespace
