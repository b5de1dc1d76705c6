// What the Urano, Urano S, Urano URF32 and Ramuza loads have in common: record lengths, the
// refusal of EAN-13 sale kinds, prices that ignore regional settings, progress and the notes of
// every field that does not fit.

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <tuple>

#include "tests/cargabal/UranoApoio.h"

using namespace cargabal;
using namespace cargabal::teste;

namespace {

// The four models the tests below loop over when a rule must hold for all of them.
constexpr TVektoCargaBalModelo kModelos[] = {modUrano, modUranoS, modUranoURF32, modRamuza};

// One ALCATRA item with a recipe, with and without nutrition, and the length of every record of
// one file kind, in order. For Urano and Urano S, Qtd 0 drops the 256-character nutrition record
// and the recipe record grows from 662 to 871 characters. Urano URF32 writes its 57-character
// nutrition record even with Qtd 0, but writes the 11-character link only with Qtd 1.
TEST(UranoRamuza, TamanhoDosRegistros) {
  struct Caso {
    TVektoCargaBalModelo modelo;
    int qtd;
    TipoArquivo tipo;
    std::vector<int> tamanhos;
  } casos[] = {
      {modUrano, 1, TipoArquivo::Produtos, {47, 256, 662}},
      {modUrano, 0, TipoArquivo::Produtos, {47, 871}},
      {modUranoS, 1, TipoArquivo::Produtos, {90, 256, 662}},
      {modUranoS, 0, TipoArquivo::Produtos, {90, 871}},
      {modUranoURF32, 1, TipoArquivo::Produtos, {43}},
      {modUranoURF32, 1, TipoArquivo::Nutricionais, {57}},
      {modUranoURF32, 0, TipoArquivo::Nutricionais, {57}},
      {modUranoURF32, 1, TipoArquivo::ProdutosNutricionais, {11}},
      {modUranoURF32, 0, TipoArquivo::ProdutosNutricionais, {}},
      {modUranoURF32, 1, TipoArquivo::Receitas, {259}},
      {modUranoURF32, 1, TipoArquivo::ProdutosReceitas, {11}},
      {modRamuza, 1, TipoArquivo::Produtos, {192}},
  };
  for (const Caso& c : casos) {
    // A fresh load per case, so the records of one case never reach the next.
    TVektoCargaBal bal;
    bal.Modelo = c.modelo;
    TVektoCargaBalItem& item = Alcatra(bal);
    item.Nutricional().Qtd = c.qtd;
    item.InformacaoExtra().Receita = QStringLiteral("Carne bovina resfriada.");
    std::vector<int> tamanhos;
    // Registros simulates the load, so nothing is written to disk here.
    for (const QString& linha : Registros(bal, c.tipo)) tamanhos.push_back(static_cast<int>(linha.size()));
    EXPECT_EQ(tamanhos, c.tamanhos) << bal.ModeloStr().toStdString() << ", Qtd " << c.qtd << ", arquivo "
                                    << NomeArquivo(c.modelo, c.tipo).toStdString();
  }
}

// The first item is valid and the second has an EAN-13 sale kind. The whole load must fail with a
// message naming the item code 777 and the model.
TEST(UranoRamuza, TipoDeVendaEAN13RecusadoSemGravarArquivo) {
  for (TVektoCargaBalModelo modelo : kModelos) {
    for (TVektoCargaBalTipoVenda tipo : {tpvEAN13, tpvEAN13Und}) {
      TVektoCargaBal bal;
      bal.Modelo = modelo;
      Alcatra(bal);
      Alcatra(bal, tipo).Codigo = 777;
      QTemporaryDir pasta;
      try {
        bal.GerarArquivos(pasta.path());
        // Reached only if GerarArquivos returned without throwing.
        ADD_FAILURE() << bal.ModeloStr().toStdString() << " aceitou o tipo " << NomeDe(tipo);
      } catch (const EVektoCargaBal& erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("777"))) << erro.what();
        EXPECT_TRUE(erro.mensagem().contains(bal.ModeloStr())) << erro.what();
      }
      // The folder and the list of generated files both stay empty, so not even the valid first
      // item was written.
      EXPECT_TRUE(QDir(pasta.path()).isEmpty()) << bal.ModeloStr().toStdString();
      EXPECT_TRUE(bal.ArquivosGerados().isEmpty()) << bal.ModeloStr().toStdString();
    }
  }
}

// The separator belongs to the layout: the same load comes out of a machine set up in any language.
TEST(UranoRamuza, PrecoNaoDependeDaConfiguracaoRegional) {
  // Each case gives the 1-based column of the price in the products file and the text expected
  // there. Urano writes a comma and Urano S a point, Urano URF32 groups thousands with commas and
  // puts a comma before the cents, and Ramuza writes digits only.
  struct Caso {
    TVektoCargaBalModelo modelo;
    int coluna;
    const char* preco;
  } casos[] = {
      {modUrano, 29, "001234,50"},
      {modUranoS, 40, "001234.50"},
      {modUranoURF32, 29, " 1,234,50"},
      {modRamuza, 13, "123450"},
  };
  // The default locale is saved so it can be put back after the loop; otherwise later tests would
  // run under the last locale set here.
  const QLocale original;
  for (const QLocale& regional : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English),
                                  QLocale(QLocale::German), QLocale(QLocale::French, QLocale::Switzerland)}) {
    // A QLocale built with no arguments now yields this locale, and the price must come out the
    // same in all four rounds.
    QLocale::setDefault(regional);
    for (const Caso& c : casos) {
      TVektoCargaBal bal;
      bal.Modelo = c.modelo;
      Alcatra(bal).ValorVenda = Valor("1234.5");
      const QString linha = GerarLinhas(bal, NomeArquivo(c.modelo, TipoArquivo::Produtos)).value(0);
      // Only the first strlen(preco) of the nine characters are compared, so Ramuza's
      // six-character price is checked without the columns that follow it.
      EXPECT_EQ(linha.mid(c.coluna - 1, 9).left(static_cast<int>(strlen(c.preco))),
                QString::fromLatin1(c.preco))
          << bal.ModeloStr().toStdString() << " em " << regional.name().toStdString();
    }
  }
  QLocale::setDefault(original);
}

// Three items give five events. The first is a start with current 0. Then comes one per item,
// carrying the index before that item, its code in six digits and its description. The last has
// current equal to the total.
TEST(UranoRamuza, ProgressoDeUmEventoPorItem) {
  for (TVektoCargaBalModelo modelo : kModelos) {
    TVektoCargaBal bal;
    bal.Modelo = modelo;
    const char* descricoes[] = {"ALCATRA", "PICANHA", "MAMINHA"};
    for (int k = 0; k < 3; ++k) {
      TVektoCargaBalItem& item = Alcatra(bal);
      item.Codigo = 40 + k;
      item.Descricao = QString::fromLatin1(descricoes[k]);
      item.Nutricional().Qtd = k;  // extra records do not add events
      item.InformacaoExtra().Receita = QStringLiteral("Sal");
    }
    std::vector<std::tuple<QString, int, int>> eventos;
    // The lambda holds eventos by reference; both it and bal live to the end of this loop pass.
    bal.OnProgresso = [&](const QString& m, int32_t atual, int32_t total) {
      eventos.emplace_back(m, atual, total);
    };
    Gerar(bal);
    const std::vector<std::tuple<QString, int, int>> esperado = {
        {QStringLiteral("Iniciando a geração dos arquivos"), 0, 3},
        {QStringLiteral("Gerando produto 000040 ALCATRA"), 0, 3},
        {QStringLiteral("Gerando produto 000041 PICANHA"), 1, 3},
        {QStringLiteral("Gerando produto 000042 MAMINHA"), 2, 3},
        {QStringLiteral("Terminado"), 3, 3},
    };
    EXPECT_EQ(eventos, esperado) << bal.ModeloStr().toStdString();
  }
}

// An item whose every field fits its columns, with nutrition, tare and recipe set, must leave
// Simular with no notes in any model.
TEST(UranoRamuza, ItemQueCabeNaoGeraNotas) {
  for (TVektoCargaBalModelo modelo : kModelos) {
    TVektoCargaBal bal;
    bal.Modelo = modelo;
    TVektoCargaBalItem& item = Alcatra(bal);
    item.Nutricional().Qtd = 100;
    item.Nutricional().Carboidrato = Valor("4.5");
    item.Tara().Valor = Valor("0.015");
    item.InformacaoExtra().Receita = QStringLiteral("Carne bovina resfriada.");
    EXPECT_TRUE(bal.Simular(false).notas.empty()) << bal.ModeloStr().toStdString();
  }
}

// One row per field that a value can overflow, with what the item holds and what the file gets.
TEST(UranoRamuza, NotasDosCamposQueNaoCabem) {
  using Ajuste = void (*)(TVektoCargaBalItem&);
  // Each case names the file to look in, a function that changes one field of ALCATRA, and the
  // note expected. The note gives the field, its value as the item holds it, and the leading part
  // the file keeps, as in 123456 written as 12345.
  struct Caso {
    TVektoCargaBalModelo modelo;
    const char* arquivo;
    Ajuste ajustar;
    const char* campo;
    QString valor, gravado;
  };
  // 900 characters, longer than either recipe field: Urano keeps the first 615, Urano URF32 the
  // first 254.
  const QString longa = QString(300, u'a') + QString(600, u'b');
  // The URF32 nutrition cases scale grams as in NutricionalComLigacao, where 12.34 becomes 000123
  // and 123.456 of sodium becomes 12345. So 123456.7 becomes 1234567 and keeps 123456, and 1000 of
  // sodium becomes 100000 and keeps 10000.
  const Caso casos[] = {
      // Urano
      {modUrano, "PRODUTOS.TXT", [](TVektoCargaBalItem& i) { i.Codigo = 123456; }, "Codigo", "123456",
       "12345"},
      {modUrano, "PRODUTOS.TXT",
       [](TVektoCargaBalItem& i) { i.Descricao = QStringLiteral("CONTRAFILE BOVINO RESFRIADO"); },
       "Descricao", "CONTRAFILE BOVINO RESFRIADO", "CONTRAFILE BOVINO RE"},
      {modUrano, "PRODUTOS.TXT", [](TVektoCargaBalItem& i) { i.Validade = 12345; }, "Validade", "12345",
       "1234"},
      {modUrano, "PRODUTOS.TXT",
       [](TVektoCargaBalItem& i) { i.InformacaoExtra().Receita = QString(300, u'a') + QString(600, u'b'); },
       "InformacaoExtra.Receita", longa, longa.left(615)},
      // Urano S
      {modUranoS, "PRODUTOS.TXT", [](TVektoCargaBalItem& i) { i.Codigo = 1234567; }, "Codigo", "1234567",
       "123456"},
      {modUranoS, "PRODUTOS.TXT",
       [](TVektoCargaBalItem& i) { i.Descricao = QStringLiteral("CONTRAFILE BOVINO RESFRIADO EM BIFES"); },
       "Descricao", "CONTRAFILE BOVINO RESFRIADO EM BIFES", "CONTRAFILE BOVINO RESFRIADO EM"},
      {modUranoS, "PRODUTOS.TXT", [](TVektoCargaBalItem& i) { i.Validade = 12345; }, "Validade", "12345",
       "1234"},
      // Urano URF32
      {modUranoURF32, "PRODUTOS.TXT", [](TVektoCargaBalItem& i) { i.Codigo = 1234567; }, "Codigo", "1234567",
       "123456"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT", [](TVektoCargaBalItem& i) { i.Codigo = 123456; },
       "Codigo", "123456", "12345"},
      {modUranoURF32, "RECEITAS.TXT",
       [](TVektoCargaBalItem& i) {
         // A two-character recipe writes no RECEITAS.TXT record while Sal does, so Sal is set for
         // the code to be written and cut there. 12345 still fits the products and nutrition
         // files.
         i.Codigo = 12345;
         i.InformacaoExtra().Receita = QStringLiteral("Sal");
       },
       "Codigo", "12345", "1234"},
      {modUranoURF32, "PRODUTOSRECEITAS.TXT",
       [](TVektoCargaBalItem& i) {
         // The same holds for the link file: without a recipe no PRODUTOSRECEITAS.TXT record
         // exists to be noted.
         i.Codigo = 123456;
         i.InformacaoExtra().Receita = QStringLiteral("Sal");
       },
       "Codigo", "123456", "12345"},
      {modUranoURF32, "PRODUTOS.TXT",
       [](TVektoCargaBalItem& i) { i.Descricao = QStringLiteral("CONTRAFILE BOVINO RESFRIADO"); },
       "Descricao", "CONTRAFILE BOVINO RESFRIADO", "CONTRAFILE BOVINO RE"},
      {modUranoURF32, "PRODUTOS.TXT", [](TVektoCargaBalItem& i) { i.ValorVenda = Valor("1234567.89"); },
       "ValorVenda", "1,234,567,89", "1,234,567"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().Qtd = 1234567; }, "Nutricional.Qtd", "1234567", "123456"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().ValorEnergetico = 123456; }, "Nutricional.ValorEnergetico",
       "123456", "12345"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().Carboidrato = Valor("123456.7"); },
       "Nutricional.Carboidrato", "123456.70", "123456"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().Proteina = Valor("123456.7"); }, "Nutricional.Proteina",
       "123456.70", "123456"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().GorduraTotal = Valor("123456.7"); },
       "Nutricional.GorduraTotal", "123456.70", "123456"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().GorduraSaturada = Valor("123456.7"); },
       "Nutricional.GorduraSaturada", "123456.70", "123456"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().GorduraTrans = Valor("123456.7"); },
       "Nutricional.GorduraTrans", "123456.70", "123456"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().Fibra = Valor("123456.7"); }, "Nutricional.Fibra",
       "123456.70", "123456"},
      {modUranoURF32, "INFORMACOESNUTRICIONAIS.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().Sodio = Valor("1000"); }, "Nutricional.Sodio", "1000.00",
       "10000"},
      {modUranoURF32, "RECEITAS.TXT",
       [](TVektoCargaBalItem& i) { i.InformacaoExtra().Receita = QString(300, u'a') + QString(600, u'b'); },
       "InformacaoExtra.Receita", longa, longa.left(254)},
      // Ramuza
      {modRamuza, "RAMUZA_ORIGINAL.TXT", [](TVektoCargaBalItem& i) { i.Codigo = 1234567; }, "Codigo",
       "1234567", "123456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT", [](TVektoCargaBalItem& i) { i.ValorVenda = Valor("12345.67"); },
       "ValorVenda", "12345.67", "123456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT", [](TVektoCargaBalItem& i) { i.Validade = 1234; }, "Validade", "1234",
       "123"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT", [](TVektoCargaBalItem& i) { i.Tara().Valor = Valor("10"); },
       "Tara.Valor", "10.00", "10000"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT", [](TVektoCargaBalItem& i) { i.ModeloEtiqueta = 123; },
       "ModeloEtiqueta", "123", "12"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT", [](TVektoCargaBalItem& i) { i.Nutricional().Qtd = 123456; },
       "Nutricional.Qtd", "123456", "12345"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().ValorEnergetico = 1250; }, "Nutricional.ValorEnergetico",
       "1250", "125"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().Carboidrato = Valor("45.6"); }, "Nutricional.Carboidrato",
       "45.60", "456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().Proteina = Valor("45.6"); }, "Nutricional.Proteina",
       "45.60", "456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().GorduraTotal = Valor("45.6"); },
       "Nutricional.GorduraTotal", "45.60", "456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().GorduraSaturada = Valor("45.6"); },
       "Nutricional.GorduraSaturada", "45.60", "456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT",
       [](TVektoCargaBalItem& i) { i.Nutricional().GorduraTrans = Valor("45.6"); },
       "Nutricional.GorduraTrans", "45.60", "456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT", [](TVektoCargaBalItem& i) { i.Nutricional().Fibra = Valor("45.6"); },
       "Nutricional.Fibra", "45.60", "456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT", [](TVektoCargaBalItem& i) { i.Nutricional().Sodio = Valor("45.6"); },
       "Nutricional.Sodio", "45.60", "456"},
      {modRamuza, "RAMUZA_ORIGINAL.TXT",
       [](TVektoCargaBalItem& i) { i.Descricao = QStringLiteral("CONTRAFILE BOVINO RESFRIADO"); },
       "Descricao", "CONTRAFILE BOVINO RESFRIADO", "CONTRAFILE BOVINO RESFRI"},
  };
  // Only notes for the case's own file are gathered, since a cut code can also be noted in other
  // files of the same model; exactly one must remain.
  for (const Caso& c : casos) {
    TVektoCargaBal bal;
    bal.Modelo = c.modelo;
    c.ajustar(Alcatra(bal));
    std::vector<std::tuple<std::string, QString, QString>> notas;
    for (const NotaTruncamento& n : bal.Simular(false).notas)
      if (n.arquivo == QLatin1String(c.arquivo))
        notas.emplace_back(n.campo.toStdString(), n.valor, n.gravado);
    const std::vector<std::tuple<std::string, QString, QString>> esperado = {{c.campo, c.valor, c.gravado}};
    EXPECT_EQ(notas, esperado) << bal.ModeloStr().toStdString() << ", " << c.arquivo << ", " << c.campo;
  }
}

// The sequence number is cut from the ten-thousandth item on.
TEST(UranoRamuza, NotaDaSequenciaDoRamuza) {
  // Ten thousand copies of ALCATRA, all with code 42. Repeated codes give no note, and only the
  // last item overflows the four digits of the sequence, which keeps 1000.
  TVektoCargaBal bal;
  bal.Modelo = modRamuza;
  for (int k = 0; k < 10000; ++k) Alcatra(bal);
  const auto notas = bal.Simular(false).notas;
  ASSERT_EQ(notas.size(), 1u);
  // Items are counted from 1, so item 10000 is the last one added.
  EXPECT_EQ(notas[0].item, 10000);
  EXPECT_EQ(notas[0].codigo, 42);
  EXPECT_EQ(notas[0].campo, QStringLiteral("Sequencia"));
  EXPECT_EQ(notas[0].valor, QStringLiteral("10000"));
  EXPECT_EQ(notas[0].gravado, QStringLiteral("1000"));
  EXPECT_EQ(notas[0].motivo, MotivoNota::DigitosPerdidos);
}

}  // namespace
