// The Triunfo MGV5 Ver2 RDC429 load: the MGV7 files with a 106-character nutrition record and the
// 30-character tare record.

#include <gtest/gtest.h>

#include "cargabal/formats/Escritores.h"
#include "tests/cargabal/ToledoApoio.h"

using namespace cargabal;
using namespace cargabal::teste::toledo;

namespace {

// Adds nothing to GeracaoToledo; the tests below reach item, gerar, bal, nomes, bytes and eventos
// through it or through the included helpers.
class Triunfo : public GeracaoToledo {};

// Keys into the result of gerar, and the two files that DemaisArquivosIguaisAosDoMGV7 leaves out
// of the byte comparison with MGV7.
const QString kNutricional = QStringLiteral("INFNUTRI.TXT");
const QString kTara = QStringLiteral("TARA.TXT");

// Built once and shared by two tests. The 16 pieces before the bar fill columns 1 to 45, so the
// bar sits at index 45. The whole line is 106 characters, and columns 68, 71, 89 and 97, checked
// in ValoresReaisDoBloco, fall on 050, 015, 03800 and 00000 here.
const QString& LinhaDoExemplo() {
  static const QString linha =
      Juntar({u"N",   u"000012", u"0",   u"100",   u"0",    u"01",    u"3",   u"03",    u"0250", u"0305",
              u"082", u"120",    u"045", u"000",   u"021",  u"03800", u"|",   u"0",     u"010",  u"100",
              u"0",   u"01",     u"3",   u"03",    u"0250", u"0305",  u"050", u"015",   u"082",  u"120",
              u"045", u"000",    u"021", u"03800", u"0",    u"1",     u"1",   u"00000", u"00000"});
  return linha;
}

// NutricionalDoExemplo fills the item's nutrition data, and the single line must equal the example
// character for character.
TEST_F(Triunfo, ExemploDoRegistroNutricional) {
  NutricionalDoExemplo(item(1, u"A").Nutricional());
  const QStringList linhas = gerar(modTriunfoRdc429)[kNutricional];
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_EQ(linhas[0], LinhaDoExemplo());
  EXPECT_EQ(linhas[0].size(), 106);
  EXPECT_EQ(linhas[0].mid(45, 1), QStringLiteral("|"));
}

// The lactose and galactose flag and the four extended values are not part of the record: setting
// them changes nothing, and two items that differ only there share one line.
TEST_F(Triunfo, ValoresEstendidosNaoEntram) {
  TVektoCargaBalNutricional& a = item(1, u"A").Nutricional();
  TVektoCargaBalNutricional& b = item(2, u"B").Nutricional();
  NutricionalDoExemplo(a);
  NutricionalDoExemplo(b);
  // Each of these fields is set only on b, so if any of them reached the record the two items
  // would give two lines instead of one.
  b.ImprimeLactoseGalactose = 1;
  b.AcucaresAdicionadosEstendido429 = 99.99;
  b.AcucaresTotaisEstendido429 = 1;
  b.GordurasTotaisEstendido429 = 2;
  b.ProteinasEstendido429 = 3;
  EXPECT_EQ(gerar(modTriunfoRdc429)[kNutricional], QStringList{LinhaDoExemplo()});
  // The record ends with the last digit of Galactose429.
  b.Galactose429 = 1.23;
  // Now b differs in a field that the record carries, so both lines are kept.
  const QStringList linhas = gerar(modTriunfoRdc429)[kNutricional];
  ASSERT_EQ(linhas.size(), 2);
  // The last ten columns hold Lactose429, still 00000, and Galactose429, where 1.23 comes out as
  // 00012.
  EXPECT_EQ(linhas[1].right(10), QStringLiteral("0000000012"));
}

// Each case sets one real field on an otherwise empty item and reads its digits at a 1-based
// column. 0.29999999999 must give 003 and 2.35 must give 023, which pins how these fields are
// rounded.
TEST_F(Triunfo, ValoresReaisDoBloco) {
  struct Caso {
    double TVektoCargaBalNutricional::*campo;
    double valor;
    int coluna, largura;
    const char16_t* esperado;
  } casos[] = {
      {&TVektoCargaBalNutricional::AcucaresTotais429, 0.29999999999, 68, 3, u"003"},
      {&TVektoCargaBalNutricional::AcucaresAdicionados429, 2.35, 71, 3, u"023"},
      {&TVektoCargaBalNutricional::Sodio429, 123.45, 89, 5, u"01234"},
      {&TVektoCargaBalNutricional::Lactose429, 12345.67, 97, 5, u"12345"},
  };
  for (const Caso& c : casos) {
    // Clearing leaves one item per case, so value(0) is that item's line.
    bal.Produtos().Clear();
    TVektoCargaBalNutricional& n = item(1, u"A").Nutricional();
    n.Codigo = 1;
    n.*c.campo = c.valor;
    const QString linha = gerar(modTriunfoRdc429)[kNutricional].value(0);
    ASSERT_EQ(linha.size(), 106);
    EXPECT_EQ(linha.mid(c.coluna - 1, c.largura), QString::fromUtf16(c.esperado)) << c.valor;
  }
}

// The tare record is a 4-digit code, the value in thousandths and the description: 4 + 6 + 20 = 30
// characters. 0.015 gives 000015 and 1234.5 gives 123450, and neither TipoTara nor ValorMaximoTara
// changes the line.
TEST_F(Triunfo, TaraCurta) {
  struct Caso {
    int32_t tipo;
    const char *valor, *maximo;
    const char16_t* valorEsperado;
  } casos[] = {
      {0, "0.015", "0", u"000015"},
      {1, "0.015", "0.1", u"000015"},
      {1, "1234.5", "0.1", u"123450"},
  };
  for (const Caso& c : casos) {
    bal.Produtos().Clear();
    TVektoCargaBalTaras& t = item(1, u"A").Tara();
    t.Codigo = 7;
    t.TipoTara = c.tipo;
    t.Valor = D(c.valor);
    t.ValorMaximoTara = D(c.maximo);
    t.Descricao = QStringLiteral("POTE");
    EXPECT_EQ(gerar(modTriunfoRdc429)[kTara],
              QStringList{Juntar({u"0007", c.valorEsperado, T(u"POTE", 20)})});
  }
  // Two tares that differ only in what the record leaves out give one line.
  bal.Produtos().Clear();
  // Items 1 and 2 share tare code 7 and differ only in type and maximum, so the tare file keeps a
  // single line.
  for (int32_t tipo : {0, 1}) {
    TVektoCargaBalTaras& t = item(tipo + 1, u"A").Tara();
    t.Codigo = 7;
    t.TipoTara = tipo;
    t.Valor = D("0.015");
    t.ValorMaximoTara = D(tipo ? "0.5" : "0");
    t.Descricao = QStringLiteral("POTE");
  }
  EXPECT_EQ(gerar(modTriunfoRdc429)[kTara].size(), 1);
}

// With only the second extra field set, the load writes the items file and CAMPEXT2.TXT, whose
// record is the 4-digit code followed by 380 blanks.
TEST_F(Triunfo, CampoExtra2Gravado) {
  item(1, u"A").Extra2().Codigo = 3;
  const auto arquivos = gerar(modTriunfoRdc429);
  EXPECT_EQ(nomes, (QStringList{"ITENSMGV.TXT", "CAMPEXT2.TXT"}));
  EXPECT_EQ(arquivos.at(QStringLiteral("CAMPEXT2.TXT")), QStringList{Juntar({u"0003", Brancos(380)})});
}

// Every other file is byte for byte the Toledo MGV7 file of the same items.
TEST_F(Triunfo, DemaisArquivosIguaisAosDoMGV7) {
  for (int k = 1; k <= 4; ++k) ItemCompleto(bal, k);
  ItemCompleto(bal, 3).Codigo = 55;
  gerar(modToledoMGV7);
  // bytes and nomes hold what the last gerar call wrote, so they are copied before the Triunfo run
  // replaces them.
  const auto mgv7 = bytes;
  const QStringList nomesMGV7 = nomes;
  const auto arquivos = gerar(modTriunfoRdc429);
  EXPECT_EQ(nomes, nomesMGV7);
  for (const auto& [nome, conteudo] : mgv7) {
    if (nome == kNutricional || nome == kTara) continue;
    EXPECT_EQ(bytes[nome], conteudo) << nome.toStdString();
  }
  for (const QString& l : arquivos.at(kNutricional)) EXPECT_EQ(l.size(), 106);
  for (const QString& l : arquivos.at(kTara)) EXPECT_EQ(l.size(), 30);
  EXPECT_EQ(arquivos.at(kTara).size(), 4);
}

// Builds the run directly for each version. Only version 4 produces records, yet two progress
// events are raised in every version, even when no line is written.
TEST_F(Triunfo, SoAVersao4Escreve) {
  ItemCompleto(bal, 1);
  ItemCompleto(bal, 2);
  for (int versao : {4, 3, 2}) {
    // Cleared so that each version's events are counted on their own.
    eventos.clear();
    ExecucaoCarga g(bal.Produtos(), modTriunfoRdc429, versao, bal.OnProgresso, false);
    GerarToledo(g);
    int linhas = 0;
    for (int k = 0; k < kQuantidadeTiposArquivo; ++k)
      linhas += g.lista(static_cast<TipoArquivo>(k)).tamanho();
    EXPECT_EQ(linhas, versao == 4 ? 2 * 12 : 0) << versao;  // per item: 11 files and a keyboard header
    EXPECT_EQ(eventos.size(), 2u) << versao;
  }
}

}  // namespace
