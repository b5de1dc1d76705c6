// The Toledo MGV7 load: the MGV6 files with the RDC 429 nutrition record.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cargabal/formats/Escritores.h"
#include "tests/cargabal/ToledoApoio.h"

using namespace cargabal;
using namespace cargabal::teste::toledo;

namespace {

// Fixture for the MGV7 nutrition line; `bal`, `item` and `gerar` come from GeracaoToledo, and each
// call to `linhaNutricional` rebuilds the product list from scratch.
class ToledoMGV7 : public GeracaoToledo {
 protected:
  // The nutrition line of one item whose facts `preparar` sets (code 1 unless it sets another).
  QString linhaNutricional(const std::function<void(TVektoCargaBalNutricional&)>& preparar) {
    bal.Produtos().Clear();
    // The code is set before `preparar` runs, so the record is written and a case can still
    // override it.
    TVektoCargaBalNutricional& n = item(1, u"A").Nutricional();
    n.Codigo = 1;
    preparar(n);
    // `value(0)` yields an empty string when no line was written, so a missing record fails the
    // comparison instead of reading out of range.
    const QStringList linhas = gerar(modToledoMGV7)[QStringLiteral("INFNUTRI.TXT")];
    return linhas.value(0);
  }
};

// Named once because the MGV6 comparison below must skip exactly this file.
const QString kNutricional = QStringLiteral("INFNUTRI.TXT");

TEST_F(ToledoMGV7, ExemploDoRegistroNutricional) {
  // Every field of the example item is filled, so each column of both blocks shows a nonzero or
  // padded value.
  const QString linha = linhaNutricional(NutricionalDoExemplo);
  EXPECT_EQ(linha,
            Juntar({u"N",    u"000012", u"0",     u"100",   u"0",   u"01",    u"3",     u"03",    u"0250",
                    u"0305", u"082",    u"120",   u"045",   u"000", u"021",   u"03800", u"0000",  u"|",
                    u"0",    u"010",    u"100",   u"0",     u"01",  u"3",     u"03",    u"0250",  u"0305",
                    u"050",  u"015",    u"082",   u"120",   u"045", u"000",   u"021",   u"03800", u"0",
                    u"1",    u"1",      u"00000", u"00000", u"0",   u"00150", u"00500", u"01200", u"00820"}));
  // 131 is 7 for "N" and the six-digit code, 42 for the classic block, 1 for "|" and 81 for the
  // RDC 429 block, as the all-zero test below spells out.
  EXPECT_EQ(linha.size(), 131);
}

// The RDC 429 block is written whole, zeros included, even when none of its properties was set.
TEST_F(ToledoMGV7, BlocoRdc429SempreCompleto) {
  // Only the code is set, yet 42 and 81 zeros still appear around the separator, so no field is
  // skipped for being zero.
  EXPECT_EQ(linhaNutricional([](TVektoCargaBalNutricional&) {}),
            Juntar({u"N000001", Zeros(42), u"|", Zeros(81)}));
}

// Real values: rounded at the fourth decimal, then truncated at the field's last.
TEST_F(ToledoMGV7, ValoresReaisArredondadosNaQuartaCasaETruncados) {
  // NaN and infinity are rows of the table below and must come out as zeros, not as text.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinito = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* caso;
    // A pointer to member lets one table address any double field of the nutrition record.
    double TVektoCargaBalNutricional::*campo;
    double valor;
    // `coluna` is 1-based (hence `coluna - 1` in `mid`) and `largura` is the field width in
    // characters.
    int coluna, largura;
    const char16_t* esperado;
  } casos[] = {
      {"0.29999999999", &TVektoCargaBalNutricional::AcucaresTotais429, 0.29999999999, 72, 3, u"003"},
      {"2.35", &TVektoCargaBalNutricional::AcucaresAdicionados429, 2.35, 75, 3, u"023"},
      {"0.09999 sobe na quarta casa", &TVektoCargaBalNutricional::Proteinas429, 0.09999, 78, 3, u"001"},
      {"0.04999 não chega a um décimo", &TVektoCargaBalNutricional::GordurasTotais429, 0.04999, 81, 3,
       u"000"},
      {"4.5", &TVektoCargaBalNutricional::GordurasSaturadas429, 4.5, 84, 3, u"045"},
      {"negativo", &TVektoCargaBalNutricional::GordurasTrans429, -2.35, 87, 3, u"-23"},
      {"longo", &TVektoCargaBalNutricional::FibraAlimentar429, 123.45, 90, 3, u"123"},
      {"123.45 em cinco", &TVektoCargaBalNutricional::Sodio429, 123.45, 93, 5, u"01234"},
      {"12345.6 em cinco", &TVektoCargaBalNutricional::Sodio429, 12345.6, 93, 5, u"12345"},
      {"no limite do dinheiro", &TVektoCargaBalNutricional::Sodio429, 9.1e14, 93, 5, u"91000"},
      {"além do limite do dinheiro", &TVektoCargaBalNutricional::Sodio429, 9.3e14, 93, 5, u"93000"},
      {"enorme", &TVektoCargaBalNutricional::Lactose429, 1e20, 101, 5, u"10000"},
      {"enorme negativo", &TVektoCargaBalNutricional::Lactose429, -1e20, 101, 5, u"-1000"},
      {"não é número", &TVektoCargaBalNutricional::Galactose429, nan, 106, 5, u"00000"},
      {"infinito", &TVektoCargaBalNutricional::Galactose429, infinito, 106, 5, u"00000"},
      {"centésimos", &TVektoCargaBalNutricional::AcucaresAdicionadosEstendido429, 1.5, 112, 5, u"00150"},
      {"0.0099999 sobe para um centésimo", &TVektoCargaBalNutricional::AcucaresTotaisEstendido429, 0.0099999,
       117, 5, u"00001"},
      {"centésimos longos", &TVektoCargaBalNutricional::GordurasTotaisEstendido429, 1234.567, 122, 5,
       u"12345"},
      {"centésimos de 8.2", &TVektoCargaBalNutricional::ProteinasEstendido429, 8.2, 127, 5, u"00820"},
  };
  // Worked rows: 2.35 is 23.5 tenths, truncated to "023"; 0.09999 rounds at the fourth decimal to
  // 0.1000, giving "001"; 123.45 is 1234 tenths, cut to the leading "123"; and in hundredths 8.2
  // gives "00820".
  for (const Caso& c : casos) {
    const QString linha = linhaNutricional([&](TVektoCargaBalNutricional& n) { n.*c.campo = c.valor; });
    // The length is asserted first so that `mid` reads the field where the layout puts it and not
    // a shifted slice.
    ASSERT_EQ(linha.size(), 131) << c.caso;
    EXPECT_EQ(linha.mid(c.coluna - 1, c.largura), QString::fromUtf16(c.esperado)) << c.caso;
  }
}

// Integer and code fields are cut the same way, keeping the leading characters: 1234 becomes
// "123", and -1 in one column keeps only "-".
TEST_F(ToledoMGV7, CamposInteirosECodigosDoBloco) {
  struct Caso {
    const char* caso;
    // A plain function pointer suffices because every row's lambda captures nothing.
    void (*preparar)(TVektoCargaBalNutricional&);
    int coluna, largura;
    const char16_t* esperado;
  } casos[] = {
      {"porção automática", [](TVektoCargaBalNutricional& n) { n.QtdeAutomaticaPorcao429 = true; }, 51, 1,
       u"1"},
      {"porções por embalagem", [](TVektoCargaBalNutricional& n) { n.QtdePorcEmb429 = 1234; }, 52, 3, u"123"},
      {"porção", [](TVektoCargaBalNutricional& n) { n.QtdePorcao429 = 25; }, 55, 3, u"025"},
      {"mililitros", [](TVektoCargaBalNutricional& n) { n.UndPorcao429 = tpMililitros429; }, 58, 1, u"1"},
      {"parte inteira", [](TVektoCargaBalNutricional& n) { n.PartIntMedidaCaseira429 = 3; }, 59, 2, u"03"},
      {"três quartos", [](TVektoCargaBalNutricional& n) { n.PartDecMedidaCaseira429 = tpPara34_429; }, 61, 1,
       u"5"},
      {"prato raso", [](TVektoCargaBalNutricional& n) { n.MedCaseira429 = tpPratoRaso429; }, 62, 2, u"28"},
      {"xícara de chá", [](TVektoCargaBalNutricional& n) { n.MedCaseira429 = tpXicaraCha429; }, 62, 2, u"27"},
      {"energia longa", [](TVektoCargaBalNutricional& n) { n.ValorEnergetico429 = 12345; }, 64, 4, u"1234"},
      {"carboidrato em dinheiro", [](TVektoCargaBalNutricional& n) { n.Carboidrato429 = D("30.59"); }, 68, 4,
       u"0305"},
      {"alto em açúcar 10", [](TVektoCargaBalNutricional& n) { n.AltoAcucar429 = 10; }, 98, 1, u"1"},
      {"alto em gordura negativo", [](TVektoCargaBalNutricional& n) { n.AltoGordura429 = -1; }, 99, 1, u"-"},
      {"alto em sódio", [](TVektoCargaBalNutricional& n) { n.AltoSodio429 = 1; }, 100, 1, u"1"},
      {"imprime lactose e galactose", [](TVektoCargaBalNutricional& n) { n.ImprimeLactoseGalactose = 1; },
       111, 1, u"1"},
  };
  // Carboidrato429 at 30.59 gives "0305" (305.9 tenths truncated, not rounded to 306), unlike the
  // doubles above, which round at the fourth decimal first.
  for (const Caso& c : casos) {
    const QString linha = linhaNutricional(c.preparar);
    ASSERT_EQ(linha.size(), 131) << c.caso;
    EXPECT_EQ(linha.mid(c.coluna - 1, c.largura), QString::fromUtf16(c.esperado)) << c.caso;
    // Index 49 is column 50; checking it in every row shows that no field spills into the
    // separator.
    EXPECT_EQ(linha.mid(49, 1), QStringLiteral("|")) << c.caso;
  }
}

// Version 4 writes one item line per item; any other version adds no line anywhere but still
// reports every item.
TEST_F(ToledoMGV7, SoAVersao4Escreve) {
  // Three items, so each run should report three progress events.
  for (int k = 1; k <= 3; ++k) ItemCompleto(bal, k);
  for (int versao : {4, 3, 0, 5, -1}) {
    // Cleared per version so the event count below belongs to this run alone.
    eventos.clear();
    ExecucaoCarga g(bal.Produtos(), modToledoMGV7, versao, bal.OnProgresso, false);
    GerarToledo(g);
    for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
      const auto tipo = static_cast<TipoArquivo>(k);
      // Any version other than 4, including 0, 5 and -1, must leave every file list empty.
      if (versao != 4) {
        EXPECT_TRUE(g.lista(tipo).vazia()) << versao << " " << k;
      } else if (tipo == TipoArquivo::Produtos) {
        // With version 4 there is one item line per item.
        EXPECT_EQ(g.lista(tipo).tamanho(), 3);
      }
    }
    // Progress is reported for every item even when nothing is written; the third event is index 2
    // of 3.
    ASSERT_EQ(eventos.size(), 3u) << versao;
    EXPECT_EQ(eventos[2], (Evento{QStringLiteral("Gerando produto 001003 PRODUTO 3"), 2, 3})) << versao;
  }
}

// Every file but the nutrition file is byte for byte the Toledo MGV6 file of the same items.
TEST_F(ToledoMGV7, DemaisArquivosIguaisAosDoMGV6) {
  for (int k = 1; k <= 4; ++k) ItemCompleto(bal, k);
  // This item's code changes to 77 while its side records match the second item's.
  ItemCompleto(bal, 2).Codigo = 77;  // shares every side record with the second item
  // Item 9 gets a two-letter recipe with its own code 31, a case with a short text.
  TVektoCargaBalItem& semTexto = ItemCompleto(bal, 9);
  semTexto.InformacaoExtra().Receita = QStringLiteral("ab");
  semTexto.InformacaoExtra().Codigo = 31;
  gerar(modToledoMGV6);
  // `bytes` and `nomes` are overwritten by the next `gerar`, so the MGV6 results are copied first.
  const auto mgv6 = bytes;
  const QStringList nomesMGV6 = nomes;
  const auto arquivos = gerar(modToledoMGV7);
  // Both models must produce the same set of file names in the same order.
  EXPECT_EQ(nomes, nomesMGV6);
  for (const auto& [nome, conteudo] : mgv6) {
    if (nome == kNutricional) continue;
    EXPECT_EQ(bytes[nome], conteudo) << nome.toStdString();
  }
  const QStringList& nutricionais = arquivos.at(kNutricional);
  // Five nutrition lines, the shared side records being written once, and each line carries the
  // full 131-character layout.
  ASSERT_EQ(nutricionais.size(), 5);
  for (const QString& l : nutricionais) EXPECT_EQ(l.size(), 131);
}

}  // namespace
