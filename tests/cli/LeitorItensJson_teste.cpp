// The load-items document mapped onto the item model: names, kinds, ranges, exact money and refusals.

#include <gtest/gtest.h>

#include "cli/LeitorItensJson.h"
#include "tests/cli/ApoioCli.h"

using namespace cargabal;
using namespace cargabal::cli;

namespace {

// A document with the given items array.
QByteArray Documento(const char* itens) {
  // Wraps the given item objects, already comma-separated, in the top-level object whose only
  // member is the "itens" array; Documento("{}, {}") gives a document with two items.
  return QByteArray("{\"itens\": [") + itens + "]}";
}

// Reads a document built by Documento; the items come back owned by the returned unique_ptr.
std::unique_ptr<TVektoCargaBalItens> Ler(const char* itens) {
  return LerItensJson(Documento(itens));
}

// Returns the message of the EItensJson thrown while reading, or the marker "(aceito)" when the
// document reads without one, so a comparison with an expected refusal fails and shows that the
// document passed. Other exception types are not caught here and end the test.
QString Recusa(const QByteArray& documento) {
  try {
    LerItensJson(documento);
  } catch (const EItensJson& erro) {
    return erro.mensagem();
  }
  return QStringLiteral("(aceito)");
}

// Money given as the text "39.90" is stored exactly in ten-thousandths, 39.90 × 10000 = 399000,
// and sub-records are read from nested objects.
TEST(LeitorItensJson, ExemploDoContrato) {
  const auto itens = LerItensJson(R"({
    "itens": [
      {
        "Codigo": 42,
        "Descricao": "ALCATRA",
        "ValorVenda": "39.90",
        "Tipo": "tpvPeso",
        "Validade": 5,
        "Setor": { "Codigo": 1, "Descricao": "AÇOUGUE" },
        "InformacaoExtra": { "Receita": "Receita do item 1" }
      }
    ]
  })");
  // ASSERT keeps Items(0) from running on an empty result.
  ASSERT_EQ(itens->Count(), 1);
  const TVektoCargaBalItem& i = itens->Items(0);
  EXPECT_EQ(i.Codigo, 42);
  EXPECT_EQ(i.Descricao, QStringLiteral("ALCATRA"));
  // dezMilesimos gives the money value as a whole count of ten-thousandths.
  EXPECT_EQ(i.ValorVenda.dezMilesimos(), 399000);
  EXPECT_EQ(i.Tipo, tpvPeso);
  EXPECT_EQ(i.Validade, 5);
  // Setor, InformacaoExtra and the other sub-records are reached through accessor calls, not
  // fields.
  EXPECT_EQ(i.Setor().Codigo, 1);
  EXPECT_EQ(i.Setor().Descricao, QStringLiteral("AÇOUGUE"));
  EXPECT_EQ(i.InformacaoExtra().Receita, QStringLiteral("Receita do item 1"));
}

// An item with no properties keeps the values the model starts with, and these are not all zeros:
// Lote "0", ImpValidade and ImpEmbalagem 1, Teclado.Pagina_Teclado 1.
TEST(LeitorItensJson, PropriedadeAusenteFicaComOPadrao) {
  const auto itens = Ler(R"({}, {"Teclado": {"Tecla": 7}, "Nutricional": {"Sodio429": 1.5}})");
  ASSERT_EQ(itens->Count(), 2);
  const TVektoCargaBalItem& vazio = itens->Items(0);
  EXPECT_EQ(vazio.Lote, QStringLiteral("0"));
  EXPECT_EQ(vazio.ImpValidade, 1);
  EXPECT_EQ(vazio.ImpEmbalagem, 1);
  EXPECT_EQ(vazio.Tipo, tpvPeso);
  EXPECT_EQ(vazio.TipoValidade, tpvDias);
  // Even with no Teclado object at all, the sub-record reads Pagina_Teclado 1.
  EXPECT_EQ(vazio.Teclado().Pagina_Teclado, 1);
  const TVektoCargaBalItem& segundo = itens->Items(1);
  EXPECT_EQ(segundo.Teclado().Tecla, 7);
  // Only Tecla is given, yet Pagina_Teclado and Codigo_Teclado still read 1, so a nested object
  // sets just the properties it names and leaves the rest of the sub-record at its defaults.
  EXPECT_EQ(segundo.Teclado().Pagina_Teclado, 1);
  EXPECT_EQ(segundo.Teclado().Codigo_Teclado, 1);
  EXPECT_EQ(segundo.Nutricional().Sodio429, 1.5);
  // Likewise UndPorcao stays tpGramas when only Sodio429 is set in Nutricional.
  EXPECT_EQ(segundo.Nutricional().UndPorcao, tpGramas);
  // An empty "itens" array is accepted and yields zero items.
  EXPECT_EQ(LerItensJson(R"({"itens": []})")->Count(), 0);
}

// A sub-record given only its defaults is read as such; one given a value holds it; a text repeated
// from item to item is one shared text, and changing it in one item leaves the others as read.
TEST(LeitorItensJson, SubregistroPadraoETextoRepetidoECompartilhado) {
  // The first item sets Receita, Tara.Codigo and Sodio429 only to the values they start with; the
  // second sets a Tara value, and both give Setor the same description.
  auto itens = Ler(R"({"InformacaoExtra": {"Receita": ""}, "Tara": {"Codigo": 0},
                       "Nutricional": {"Sodio429": 0}, "Setor": {"Descricao": "FRIOS"}},
                      {"Tara": {"Valor": "0.015"}, "Setor": {"Descricao": "FRIOS"}})");
  ASSERT_EQ(itens->Count(), 2);
  // QString compares an empty text equal to a null one, so this holds whether the empty text was
  // stored or left out.
  EXPECT_EQ(itens->Items(0).InformacaoExtra().Receita, QString());
  // A Tara given only Codigo 0 holds a value equal to a default-built Dinheiro.
  EXPECT_EQ(itens->Items(0).Tara().Valor, Dinheiro());
  // The expected value is parsed from the same text by Dinheiro::lerTexto, so it does not rest on
  // a hand-written count.
  EXPECT_EQ(itens->Items(1).Tara().Valor, *Dinheiro::lerTexto(u"0.015"));
  // Equal data pointers show the two items hold one shared buffer, not two equal copies.
  EXPECT_EQ(itens->Items(0).Setor().Descricao.constData(), itens->Items(1).Setor().Descricao.constData());
  // Writing through the non-const operator[] makes Qt's implicitly shared QString detach first, so
  // only item 0 changes: XRIOS there, FRIOS still in item 1.
  itens->Items(0).Setor().Descricao[0] = u'X';
  EXPECT_EQ(itens->Items(0).Setor().Descricao, QStringLiteral("XRIOS"));
  EXPECT_EQ(itens->Items(1).Setor().Descricao, QStringLiteral("FRIOS"));
}

// Every property of the model, under the name the model gives it.
TEST(LeitorItensJson, TodasAsPropriedadesETodosOsSubregistros) {
  // Each property gets a value unlike its default and unlike its neighbours, so a property mapped
  // to the wrong field or dropped is caught; Codigo 2147483647 and Validade -32768 sit on the
  // edges of the 32-bit and 16-bit ranges that the refusal cases check.
  const auto itens = Ler(R"({
    "ValorVenda": 12.5, "ModeloEtiqueta": 3, "Descricao": "D", "Codigo": 2147483647, "Tipo": "tpvEAN13Und",
    "Validade": -32768, "Lote": "L7", "TipoValidade": "tpvMeses",
    "CodigoTexto1": 11, "CodigoTexto2": 12, "CodigoTexto3": 13, "CodigoInfoNutr": 14, "CodigoTara": 15,
    "CodigoFornecedor": 16, "CodigoFracionador": 17, "CodigoConservacao": 18, "ImpValidade": 0,
    "ImpEmbalagem": 0, "EAN13Fornecedor": "7891234567895", "CodigoExtra1": 19, "CodigoExtra2": 20,
    "Setor": {"Codigo": 21, "Descricao": "S"},
    "Tara": {"Codigo": 22, "Descricao": "T", "Valor": "0.0155", "TipoTara": 2, "ValorMaximoTara": 1},
    "Fornecedor": {"Codigo": 23, "Observacao": "FO", "Descricao1": "F1", "Descricao2": "F2",
                   "Descricao3": "F3", "Descricao4": "F4", "Descricao5": "F5"},
    "Fracionador": {"Codigo": 24, "Observacao": "RO", "Descricao1": "R1", "Descricao2": "R2", "Descricao3": "R3"},
    "Conservacao": {"Codigo": 25, "Observacao": "CO", "Descricao1": "C1", "Descricao2": "C2", "Descricao3": "C3"},
    "InformacaoExtra": {"Codigo": 26, "Observacao": "IO", "Receita": "RECEITA"},
    "Teclado": {"Tecla": 27, "Pagina_Teclado": 28, "Codigo_Teclado": 29},
    "Extra1": {"Codigo": 30, "Observacao": "E1", "Linha1": "a1", "Linha2": "a2", "Linha3": "a3",
               "Linha4": "a4", "Linha5": "a5"},
    "Extra2": {"Codigo": 31, "Observacao": "E2", "Linha1": "b1", "Linha2": "b2", "Linha3": "b3",
               "Linha4": "b4", "Linha5": "b5"},
    "Nutricional": {
      "Codigo": 32, "Descricao": "N", "Qtd": 33, "UndPorcao": "tpUnidades", "PartInteira": 34,
      "PartDecimal": "tpPara34", "MedCaseira": "tpLata", "ValorEnergetico": 35, "Carboidrato": "1.1",
      "Proteina": "1.2", "GorduraTotal": "1.3", "GorduraSaturada": "1.4", "GorduraTrans": "1.5",
      "Fibra": "1.6", "Sodio": "1.7", "QtdeAutomaticaPorcao429": true, "QtdePorcEmb429": 36,
      "PartIntMedidaCaseira429": 37, "QtdePorcao429": 38, "MedCaseira429": "tpXicaraCha429",
      "FibraAlimentar429": 2.1, "AcucaresAdicionados429": 2.2, "Lactose429": 2.3, "AltoSodio429": 1,
      "ValorEnergetico429": 39, "AcucaresTotais429": 2.4, "AltoGordura429": 1, "GordurasTrans429": 2.5,
      "Carboidrato429": "2.6", "Proteinas429": 2.7, "AltoAcucar429": 1, "GordurasTotais429": 2.8,
      "Sodio429": 2.9, "Galactose429": 3.1, "GordurasSaturadas429": 3.2, "UndPorcao429": "tpMililitros429",
      "PartDecMedidaCaseira429": "tpPara12_429", "ImprimeLactoseGalactose": 1, "ProteinasEstendido429": 3.3,
      "GordurasTotaisEstendido429": 3.4, "AcucaresAdicionadosEstendido429": 3.5,
      "AcucaresTotaisEstendido429": 3.6
    }
  })");
  const TVektoCargaBalItem& i = itens->Items(0);
  // 12.5 given as a JSON number: 12.5 × 10000 = 125000.
  EXPECT_EQ(i.ValorVenda.dezMilesimos(), 125000);
  EXPECT_EQ(i.ModeloEtiqueta, 3);
  EXPECT_EQ(i.Descricao, QStringLiteral("D"));
  EXPECT_EQ(i.Codigo, 2147483647);
  EXPECT_EQ(i.Tipo, tpvEAN13Und);
  EXPECT_EQ(i.Validade, -32768);
  EXPECT_EQ(i.Lote, QStringLiteral("L7"));
  EXPECT_EQ(i.TipoValidade, tpvMeses);
  EXPECT_EQ(i.CodigoTexto1, 11);
  EXPECT_EQ(i.CodigoTexto2, 12);
  EXPECT_EQ(i.CodigoTexto3, 13);
  EXPECT_EQ(i.CodigoInfoNutr, 14);
  EXPECT_EQ(i.CodigoTara, 15);
  EXPECT_EQ(i.CodigoFornecedor, 16);
  EXPECT_EQ(i.CodigoFracionador, 17);
  EXPECT_EQ(i.CodigoConservacao, 18);
  EXPECT_EQ(i.ImpValidade, 0);
  EXPECT_EQ(i.ImpEmbalagem, 0);
  EXPECT_EQ(i.EAN13Fornecedor, QStringLiteral("7891234567895"));
  EXPECT_EQ(i.CodigoExtra1, 19);
  EXPECT_EQ(i.CodigoExtra2, 20);
  EXPECT_EQ(i.Setor().Codigo, 21);
  EXPECT_EQ(i.Setor().Descricao, QStringLiteral("S"));
  EXPECT_EQ(i.Tara().Codigo, 22);
  EXPECT_EQ(i.Tara().Descricao, QStringLiteral("T"));
  // "0.0155" keeps all four decimal places: 155 ten-thousandths.
  EXPECT_EQ(i.Tara().Valor.dezMilesimos(), 155);
  EXPECT_EQ(i.Tara().TipoTara, 2);
  // The integer 1 read as money: 1 × 10000 = 10000.
  EXPECT_EQ(i.Tara().ValorMaximoTara.dezMilesimos(), 10000);
  const auto& f = i.Fornecedor();
  EXPECT_EQ(f.Codigo, 23);
  // Comparing the six texts as one QStringList shows them all side by side when any differs.
  EXPECT_EQ(QStringList({f.Observacao, f.Descricao1, f.Descricao2, f.Descricao3, f.Descricao4, f.Descricao5}),
            QStringList({"FO", "F1", "F2", "F3", "F4", "F5"}));
  const auto& r = i.Fracionador();
  EXPECT_EQ(r.Codigo, 24);
  EXPECT_EQ(QStringList({r.Observacao, r.Descricao1, r.Descricao2, r.Descricao3}),
            QStringList({"RO", "R1", "R2", "R3"}));
  const auto& c = i.Conservacao();
  EXPECT_EQ(c.Codigo, 25);
  EXPECT_EQ(QStringList({c.Observacao, c.Descricao1, c.Descricao2, c.Descricao3}),
            QStringList({"CO", "C1", "C2", "C3"}));
  EXPECT_EQ(i.InformacaoExtra().Codigo, 26);
  EXPECT_EQ(i.InformacaoExtra().Observacao, QStringLiteral("IO"));
  EXPECT_EQ(i.InformacaoExtra().Receita, QStringLiteral("RECEITA"));
  EXPECT_EQ(i.Teclado().Tecla, 27);
  EXPECT_EQ(i.Teclado().Pagina_Teclado, 28);
  EXPECT_EQ(i.Teclado().Codigo_Teclado, 29);
  const auto& e1 = i.Extra1();
  EXPECT_EQ(e1.Codigo, 30);
  EXPECT_EQ(QStringList({e1.Observacao, e1.Linha1, e1.Linha2, e1.Linha3, e1.Linha4, e1.Linha5}),
            QStringList({"E1", "a1", "a2", "a3", "a4", "a5"}));
  const auto& e2 = i.Extra2();
  EXPECT_EQ(e2.Codigo, 31);
  EXPECT_EQ(QStringList({e2.Observacao, e2.Linha1, e2.Linha2, e2.Linha3, e2.Linha4, e2.Linha5}),
            QStringList({"E2", "b1", "b2", "b3", "b4", "b5"}));
  const auto& n = i.Nutricional();
  EXPECT_EQ(n.Codigo, 32);
  EXPECT_EQ(n.Descricao, QStringLiteral("N"));
  EXPECT_EQ(n.Qtd, 33);
  EXPECT_EQ(n.UndPorcao, tpUnidades);
  EXPECT_EQ(n.PartInteira, 34);
  EXPECT_EQ(n.PartDecimal, tpPara34);
  EXPECT_EQ(n.MedCaseira, tpLata);
  EXPECT_EQ(n.ValorEnergetico, 35);
  // Carboidrato through Sodio were given as the texts "1.1" to "1.7", in this order.
  const Dinheiro classicos[] = {n.Carboidrato,  n.Proteina, n.GorduraTotal, n.GorduraSaturada,
                                n.GorduraTrans, n.Fibra,    n.Sodio};
  // k runs from 0 to 6: 1.1 gives 11000, and each next value adds 0.1, that is 1000, up to 1.7
  // giving 17000.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(classicos[k].dezMilesimos(), 11000 + 1000 * k);
  // Given as the JSON literal true; the refusal cases show that 1 is not taken for a boolean.
  EXPECT_TRUE(n.QtdeAutomaticaPorcao429);
  EXPECT_EQ(n.QtdePorcEmb429, 36);
  EXPECT_EQ(n.PartIntMedidaCaseira429, 37);
  EXPECT_EQ(n.QtdePorcao429, 38);
  EXPECT_EQ(n.MedCaseira429, tpXicaraCha429);
  // These 429 nutrient fields are real numbers compared with exact equality, which holds because
  // the document's digits, such as 2.1, match the C++ literal and so yield the same nearest
  // double.
  EXPECT_EQ(n.FibraAlimentar429, 2.1);
  EXPECT_EQ(n.AcucaresAdicionados429, 2.2);
  EXPECT_EQ(n.Lactose429, 2.3);
  EXPECT_EQ(n.AltoSodio429, 1);
  EXPECT_EQ(n.ValorEnergetico429, 39);
  EXPECT_EQ(n.AcucaresTotais429, 2.4);
  EXPECT_EQ(n.AltoGordura429, 1);
  EXPECT_EQ(n.GordurasTrans429, 2.5);
  // Carboidrato429 alone among these is money, given as the text "2.6": 26000.
  EXPECT_EQ(n.Carboidrato429.dezMilesimos(), 26000);
  EXPECT_EQ(n.Proteinas429, 2.7);
  EXPECT_EQ(n.AltoAcucar429, 1);
  EXPECT_EQ(n.GordurasTotais429, 2.8);
  EXPECT_EQ(n.Sodio429, 2.9);
  EXPECT_EQ(n.Galactose429, 3.1);
  EXPECT_EQ(n.GordurasSaturadas429, 3.2);
  EXPECT_EQ(n.UndPorcao429, tpMililitros429);
  EXPECT_EQ(n.PartDecMedidaCaseira429, tpPara12_429);
  EXPECT_EQ(n.ImprimeLactoseGalactose, 1);
  EXPECT_EQ(n.ProteinasEstendido429, 3.3);
  EXPECT_EQ(n.GordurasTotaisEstendido429, 3.4);
  EXPECT_EQ(n.AcucaresAdicionadosEstendido429, 3.5);
  EXPECT_EQ(n.AcucaresTotaisEstendido429, 3.6);
}

// A JSON number is read from its decimal text: 0.0003 and 4.35 would lose their last ten-thousandth
// through a double.
TEST(LeitorItensJson, DinheiroExatoDeTextosEDeNumeros) {
  // Each case is a value as written and the ten-thousandths it must give. Exponents shift the
  // decimal point before the four-place limit applies: 3.99e1 is 39.9, 0.00001e1 is 0.0001 or 1,
  // and 0e999999999999 is plain zero. Zeros past the fourth place, as in 1.2345000000000000000000,
  // are accepted. As texts, "12.", ".5" and "+7" pass though the JSON grammar refuses them as
  // numbers. The ends are 922337203685477.5807, INT64_MAX ten-thousandths, and
  // -922337203685477.5808, INT64_MIN.
  struct Caso {
    const char* valor;  // as it stands in the document
    int64_t dezMilesimos;
  } casos[] = {
      {"\"39.90\"", 399000},
      {"39.90", 399000},
      {"39.9", 399000},
      {"\"-0.0155\"", -155},
      {"-0.0155", -155},
      {"0.0003", 3},
      {"4.35", 43500},
      {"1e2", 1000000},
      {"1E+2", 1000000},
      {"3.99e1", 399000},
      {"399E-1", 399000},
      {"0.00001e1", 1},
      {"1.00000", 10000},
      {"1.2345000000000000000000", 12345},
      {"0e999999999999", 0},
      {"-0", 0},
      {"0.000000", 0},
      {"\"12.\"", 120000},
      {"\".5\"", 5000},
      {"\"+7\"", 70000},
      {"\"922337203685477.5807\"", INT64_MAX},
      {"922337203685477.5807", INT64_MAX},
      {"-922337203685477.5808", INT64_MIN},
      {"9.223372036854775807e14", INT64_MAX},
  };
  // Each value becomes ValorVenda of a single item; a refusal is turned into a failure carrying
  // its message, so the loop goes on to the next case.
  for (const Caso& c : casos) {
    // For 39.90 this builds {"ValorVenda": 39.90}, which Ler then wraps in the items array.
    const QByteArray item = QByteArray("{\"ValorVenda\": ") + c.valor + "}";
    try {
      // Ler throws EItensJson when it refuses, so Items(0) runs only after a successful read.
      EXPECT_EQ(Ler(item.constData())->Items(0).ValorVenda.dezMilesimos(), c.dezMilesimos) << c.valor;
    } catch (const EItensJson& erro) {
      ADD_FAILURE() << c.valor << ": " << erro.mensagem().toStdString();
    }
  }
}

TEST(LeitorItensJson, UnicodeDeEscapesEDeUtf8) {
  const auto itens =
      Ler(R"({"Descricao": "P\u00C3O FRANC\u00caS", "Lote": "\ud83d\ude00", "EAN13Fornecedor": "AÇÚCAR\n"})");
  const TVektoCargaBalItem& i = itens->Items(0);
  EXPECT_EQ(i.Descricao, QStringLiteral("PÃO FRANCÊS"));
  EXPECT_EQ(i.Lote, QStringLiteral("😀"));
  EXPECT_EQ(i.EAN13Fornecedor, QStringLiteral("AÇÚCAR\n"));
}

TEST(LeitorItensJson, CadaRecusaDizOItemEAPropriedade) {
  struct Caso {
    QByteArray documento;
    const char* mensagem;
  } casos[] = {
      {Documento(R"({"Descricao": 5})"),
       "Item 1, propriedade Descricao: esperado um texto, encontrado um número."},
      {Documento(R"({"Descricao": null})"),
       "Item 1, propriedade Descricao: esperado um texto, encontrado null."},
      {Documento(R"({"Nome": "x"})"), "Item 1, propriedade Nome: propriedade desconhecida."},
      {Documento(R"({"descricao": "x"})"),
       "Item 1, propriedade descricao: propriedade desconhecida (seria Descricao?)."},
      {Documento(R"({"Validade": 40000})"),
       "Item 1, propriedade Validade: o valor 40000 está fora do intervalo de -32768 a 32767."},
      {Documento(R"({"Validade": -32769})"),
       "Item 1, propriedade Validade: o valor -32769 está fora do intervalo de -32768 a 32767."},
      {Documento(R"({"Codigo": 2147483648})"),
       "Item 1, propriedade Codigo: o valor 2147483648 está fora do intervalo de -2147483648 a 2147483647."},
      {Documento(R"({"Codigo": 99999999999999999999999})"),
       "Item 1, propriedade Codigo: o valor 99999999999999999999999 está fora do intervalo de -2147483648 a "
       "2147483647."},
      {Documento(R"({"Codigo": 1.5})"),
       "Item 1, propriedade Codigo: esperado um número inteiro (sem casas decimais nem expoente), encontrado "
       "1.5."},
      {Documento(R"({"Codigo": 1e2})"),
       "Item 1, propriedade Codigo: esperado um número inteiro (sem casas decimais nem expoente), encontrado "
       "1e2."},
      {Documento(R"({"Codigo": "42"})"),
       "Item 1, propriedade Codigo: esperado um número inteiro, encontrado um texto."},
      {Documento(R"({"Extra2": {"Codigo": 32768}})"),
       "Item 1, propriedade Extra2.Codigo: o valor 32768 está fora do intervalo de -32768 a 32767."},
      {Documento(R"({"Tipo": "tpvKilo"})"),
       "Item 1, propriedade Tipo: \"tpvKilo\" não é um valor de TVektoCargaBalTipoVenda (aceitos: tpvPeso, "
       "tpvUnidade, tpvEAN13, tpvEAN13Und)."},
      {Documento(R"({"Tipo": 0})"),
       "Item 1, propriedade Tipo: esperado o nome de um valor de TVektoCargaBalTipoVenda, encontrado um "
       "número."},
      {Documento(R"({"Nutricional": {"UndPorcao429": "tpGramas"}})"),
       "Item 1, propriedade Nutricional.UndPorcao429: \"tpGramas\" não é um valor de "
       "TVEKTOCargaBalNutriUndPorcao429 (aceitos: tpGramas429, tpMililitros429)."},
      {Documento(R"({"ValorVenda": "12,50"})"),
       "Item 1, propriedade ValorVenda: \"12,50\" não é um valor monetário: use algarismos e ponto decimal, "
       "como "
       "\"39.90\"."},
      {Documento(R"({"ValorVenda": ""})"),
       "Item 1, propriedade ValorVenda: \"\" não é um valor monetário: use algarismos e ponto decimal, como "
       "\"39.90\"."},
      {Documento(R"({"ValorVenda": " 1.00"})"),
       "Item 1, propriedade ValorVenda: \" 1.00\" não é um valor monetário: use algarismos e ponto decimal, "
       "como "
       "\"39.90\"."},
      {Documento(R"({"ValorVenda": "1.23456"})"),
       "Item 1, propriedade ValorVenda: \"1.23456\" tem mais de quatro casas decimais."},
      {Documento(R"({"ValorVenda": "922337203685477.5808"})"),
       "Item 1, propriedade ValorVenda: \"922337203685477.5808\" está fora da faixa dos valores monetários "
       "(de "
       "-922337203685477.5807 a 922337203685477.5807)."},
      {Documento(R"({"ValorVenda": 1.23456})"),
       "Item 1, propriedade ValorVenda: o número 1.23456 tem mais de quatro casas decimais."},
      {Documento(R"({"ValorVenda": 1e-5})"),
       "Item 1, propriedade ValorVenda: o número 1e-5 tem mais de quatro casas decimais."},
      {Documento(R"({"ValorVenda": 1e19})"),
       "Item 1, propriedade ValorVenda: o número 1e19 está fora da faixa dos valores monetários (de "
       "-922337203685477.5807 a 922337203685477.5807)."},
      {Documento(R"({"ValorVenda": 922337203685477.5808})"),
       "Item 1, propriedade ValorVenda: o número 922337203685477.5808 está fora da faixa dos valores "
       "monetários "
       "(de -922337203685477.5807 a 922337203685477.5807)."},
      {Documento(R"({"ValorVenda": 1e999999999999999})"),
       "Item 1, propriedade ValorVenda: o número 1e999999999999999 está fora da faixa dos valores monetários "
       "(de "
       "-922337203685477.5807 a 922337203685477.5807)."},
      {Documento(R"({"ValorVenda": true})"),
       "Item 1, propriedade ValorVenda: esperado um valor monetário (texto como \"39.90\" ou número), "
       "encontrado "
       "um booleano."},
      {Documento(R"({"Tara": {"ValorMaximoTara": [1]}})"),
       "Item 1, propriedade Tara.ValorMaximoTara: esperado um valor monetário (texto como \"39.90\" ou "
       "número), "
       "encontrado uma lista."},
      {Documento(R"({"Nutricional": {"Sodio": "x"}})"),
       "Item 1, propriedade Nutricional.Sodio: \"x\" não é um valor monetário: use algarismos e ponto "
       "decimal, "
       "como \"39.90\"."},
      {Documento(R"({"Nutricional": {"Carboidrato429": "0.00001"}})"),
       "Item 1, propriedade Nutricional.Carboidrato429: \"0.00001\" tem mais de quatro casas decimais."},
      {Documento(R"({"Nutricional": {"QtdeAutomaticaPorcao429": 1}})"),
       "Item 1, propriedade Nutricional.QtdeAutomaticaPorcao429: esperado true ou false, encontrado um "
       "número."},
      {Documento(R"({"Nutricional": {"Sodio429": "1.5"}})"),
       "Item 1, propriedade Nutricional.Sodio429: esperado um número, encontrado um texto."},
      {Documento(R"({"Nutricional": {"Sodio429": 1e400}})"),
       "Item 1, propriedade Nutricional.Sodio429: o número 1e400 está fora do intervalo de um número real."},
      {Documento(R"({"Setor": "AÇOUGUE"})"),
       "Item 1, propriedade Setor: esperado um objeto, encontrado um texto."},
      {Documento(R"({"Setor": {"Nome": "x"}})"), "Item 1, propriedade Setor.Nome: propriedade desconhecida."},
      {Documento(R"({"Teclado": {"Tecla": 1, "Tecla": 2}})"),
       "Item 1, propriedade Teclado.Tecla: a propriedade aparece mais de uma vez no mesmo objeto."},
      {Documento(R"({"Codigo": 1, "Codigo": 1})"),
       "Item 1, propriedade Codigo: a propriedade aparece mais de uma vez no mesmo objeto."},
      {Documento(R"({"Codigo": 1}, {"Codigo": 2}, {"Codigo": "3"})"),
       "Item 3, propriedade Codigo: esperado um número inteiro, encontrado um texto."},
      {Documento(R"({"Codigo": 1}, 5)"), "Item 2: esperado um objeto, encontrado um número."},
      {Documento(R"({"Codigo": 1,})"), "Item 1: JSON inválido na linha 1, coluna 25: '}' fora do lugar"},
      {Documento(R"({}, {"Setor": {"Descricao": "abc}})"),
       "Item 2, propriedade Setor.Descricao: JSON inválido na linha 1, coluna 48: o documento termina dentro "
       "de "
       "um texto (falta a aspa final)"},
      {"{\"itens\": [\n{},\n{\"Codigo\": 01}]}",
       "Item 2, propriedade Codigo: JSON inválido na linha 3, coluna 13: número com zero à esquerda"},
      {"{\"itens\": [] x", "JSON inválido na linha 1, coluna 14: 'x' fora do lugar"},
      {"{\"itens\": []} x", "JSON inválido na linha 1, coluna 15: há conteúdo depois do fim do documento"},
      {"[]", "O documento deve ser um objeto com a lista \"itens\"; encontrado uma lista."},
      {"{}", "O documento não tem a lista \"itens\"."},
      {R"({"itens": {}})", "A propriedade \"itens\" deve ser uma lista de objetos; encontrado um objeto."},
      {R"({"itens": [], "itens": []})", "A lista \"itens\" aparece mais de uma vez no documento."},
      {R"({"itens": [], "modelo": "x"})",
       "Propriedade desconhecida no documento: \"modelo\" (o documento só tem a lista \"itens\")."},
  };
  // A document read without refusal shows up as "(aceito)" against the expected message.
  for (const Caso& c : casos)
    EXPECT_EQ(Recusa(c.documento), QString::fromUtf8(c.mensagem)) << c.documento.toStdString();
}

// Enumerations are read from the name of the value, as text; Items(1) checks that tpvEAN13 is told
// apart from tpvEAN13Und.
TEST(LeitorItensJson, EnumeracoesPeloNomeDoValor) {
  const auto itens = Ler(R"({"Tipo": "tpvUnidade", "TipoValidade": "tpvMeses",
    "Nutricional": {"UndPorcao": "tpMililitros", "PartDecimal": "tpPara13", "MedCaseira": "tpColherCha",
                    "MedCaseira429": "tpPratoRaso429", "UndPorcao429": "tpMililitros429",
                    "PartDecMedidaCaseira429": "tpPara0_429"}},
    {"Tipo": "tpvEAN13"})");
  const TVektoCargaBalItem& i = itens->Items(0);
  EXPECT_EQ(i.Tipo, tpvUnidade);
  EXPECT_EQ(i.TipoValidade, tpvMeses);
  EXPECT_EQ(i.Nutricional().UndPorcao, tpMililitros);
  EXPECT_EQ(i.Nutricional().PartDecimal, tpPara13);
  EXPECT_EQ(i.Nutricional().MedCaseira, tpColherCha);
  EXPECT_EQ(i.Nutricional().MedCaseira429, tpPratoRaso429);
  EXPECT_EQ(i.Nutricional().UndPorcao429, tpMililitros429);
  EXPECT_EQ(i.Nutricional().PartDecMedidaCaseira429, tpPara0_429);
  EXPECT_EQ(itens->Items(1).Tipo, tpvEAN13);
}

// A 500-character text quoted in a refusal is shortened: the message still begins with the item,
// the property and the opening of the text, yet stays under 150 characters.
TEST(LeitorItensJson, TextoLongoNaMensagemEAbreviado) {
  const QByteArray longo(500, 'x');
  // A text of 500 x's cannot be money, so reading it must fail and quote it.
  const QString mensagem = Recusa(Documento(("{\"ValorVenda\": \"" + longo + "\"}").constData()));
  EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Item 1, propriedade ValorVenda: \"xxxx")))
      << mensagem.toStdString();
  // Well below the 500 characters of the quoted text itself.
  EXPECT_LT(mensagem.size(), 150);
}

}  // namespace

namespace {

// Syntax faults: where simdjson stops (or, for those it finds before reading any value, the first
// faulty byte), told as line and column in characters from 1, with the item and the property.
TEST(LeitorItensJson, FaltasDeSintaxeDizemOndeEPorque) {
  // Columns count characters from 1: in {"itens": [{"Lote": "é", "Tara": é}]} the bare é is
  // character 34, though the earlier é takes two bytes. A fault may be placed past the byte at
  // fault: in {"itens": [1,]} the position given is the '}' at column 15, not the ']' at column
  // 14. Inside an item the message names the item, and also the property when the fault lies in
  // its value, as with the backslash at column 21 under Lote.
  struct Caso {
    QByteArray documento;
    const char* mensagem;
  } casos[] = {
      {"", "JSON inválido na linha 1, coluna 1: o documento está vazio"},
      {"  \n  ", "JSON inválido na linha 2, coluna 3: o documento está vazio"},
      {"{", "JSON inválido na linha 1, coluna 2: o documento termina antes do fim"},
      {"{\"itens\": [1,]}", "JSON inválido na linha 1, coluna 15: '}' fora do lugar"},
      {"{\"itens\": [{} {}]}", "JSON inválido na linha 1, coluna 15: '{' fora do lugar"},
      {"{\"itens\": [{\"Codigo\" 1}]}", "Item 1: JSON inválido na linha 1, coluna 22: '1' fora do lugar"},
      {"{\"itens\": [{\"Codigo\": 1 \"Tara\": 2}]}",
       "Item 1: JSON inválido na linha 1, coluna 25: '\"' fora do lugar"},
      {"{\"itens\": [{a: 1}]}", "Item 1: JSON inválido na linha 1, coluna 13: 'a' fora do lugar"},
      {"{\"itens\": [{\"Codigo\": 01}]}",
       "Item 1, propriedade Codigo: JSON inválido na linha 1, coluna 24: número com zero à esquerda"},
      {"{\"itens\": [{\"Codigo\": 1.}]}",
       "Item 1, propriedade Codigo: JSON inválido na linha 1, coluna 25: número inválido: esperado um dígito "
       "depois do ponto"},
      {"{\"itens\": [{\"Codigo\": 1e}]}",
       "Item 1, propriedade Codigo: JSON inválido na linha 1, coluna 25: número inválido: esperado um dígito "
       "no expoente"},
      {"{\"itens\": [{\"Codigo\": +1}]}",
       "Item 1, propriedade Codigo: JSON inválido na linha 1, coluna 23: '+' fora do lugar"},
      {"{\"itens\": [{\"Codigo\": .5}]}",
       "Item 1, propriedade Codigo: JSON inválido na linha 1, coluna 23: '.' fora do lugar"},
      {"{\"itens\": [{\"Codigo\": NaN}]}",
       "Item 1, propriedade Codigo: JSON inválido na linha 1, coluna 23: 'N' fora do lugar"},
      {"{\"itens\": [{\"Lote\": \"\\x\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 23: sequência de escape inválida"},
      {"{\"itens\": [{\"Lote\": \"\\u12\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 26: escape \\u precisa de quatro dígitos "
       "hexadecimais"},
      {"{\"itens\": [{\"Lote\": \"\\ud800\\u0041\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 22: escape \\u de uma metade alta de par "
       "UTF-16 sem a metade baixa depois"},
      {"{\"itens\": [{\"Lo\\ud800te\": 1}]}",
       "Item 1: JSON inválido na linha 1, coluna 16: escape \\u de uma metade alta de par UTF-16 sem a "
       "metade baixa depois"},
      {"{\"itens\": [{\"Lote\": \"a\nb\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 23: caractere de controle dentro de um "
       "texto (escreva-o como \\n, \\t ou \\u00XX)"},
      {"{\"itens\": [{\"Lote\": \"\xED\xA0\x80\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 22: o texto tem bytes que não são UTF-8 "
       "válido"},
      {"{\"itens\": [{\"Lote\": \"\xC0\xAF\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 22: o texto tem bytes que não são UTF-8 "
       "válido"},
      {"{\"itens\": [{\"Lote\": \"\xF4\x90\x80\x80\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 22: o texto tem bytes que não são UTF-8 "
       "válido"},
      {"{\"itens\": [{\"Lote\": \"é\", \"Tara\": é}]}",
       "Item 1, propriedade Tara: JSON inválido na linha 1, coluna 34: o caractere U+00E9 fora do lugar"},
      {"{\"itens\": [\xFF]}",
       "Item 1: JSON inválido na linha 1, coluna 12: o texto tem bytes que não são UTF-8 válido"},
      {"{\"itens\": [{\"Lote\": \"abc",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 25: o documento termina dentro de um "
       "texto (falta a aspa final)"},
      {"{\"itens\": []}{}", "JSON inválido na linha 1, coluna 14: há conteúdo depois do fim do documento"},
      {"{\n  \"itens\": [\n    {},\n    ?\n  ]\n}",
       "Item 2: JSON inválido na linha 4, coluna 5: '?' fora do lugar"},
      {"{\"itens\": [{}, {\"Setor\": {\"Descricao\": [1, 2, x]}}]}",
       "Item 2, propriedade Setor.Descricao: esperado um texto, encontrado uma lista."},
      {"{\"itens\": [{\"Lote\": \\\"abc\"}]}",
       "Item 1, propriedade Lote: JSON inválido na linha 1, coluna 21: '\\' fora do lugar"},
      {"{\"itens\": [{\"Lo\xFFte\": 1}]}",
       "Item 1: JSON inválido na linha 1, coluna 16: o texto tem bytes que não são UTF-8 válido"},
      {"{\"itens\": [{Codigo: 1, \"Lote\": \"\xFF\"}]}",
       "Item 1: JSON inválido na linha 1, coluna 13: 'C' fora do lugar"},
      {"{\"itens\": [{\"Codigo\": 1}, {\"Lote\": \"x\" [}]}",
       "Item 2: JSON inválido na linha 1, coluna 40: '[' fora do lugar"},
  };
  // Only the first fault met is reported: in the Setor.Descricao case the list is refused by type
  // before the bad x inside it is reached, and in the Codigo case the unquoted name at column 13
  // wins over the invalid byte later on.
  for (const Caso& c : casos)
    EXPECT_EQ(Recusa(c.documento), QString::fromUtf8(c.mensagem)) << c.documento.toStdString();
}

}  // namespace
