// The truncation notes of the Toledo family: every field that can be cut is noted with the value the
// item holds and exactly what the file receives, and the file receives the same bytes as without notes.

#include <gtest/gtest.h>

#include <limits>

#include "tests/cargabal/ToledoApoio.h"

using namespace cargabal;
using namespace cargabal::teste::toledo;

namespace {

using Preparar = std::function<void(TVektoCargaBalItem&)>;

// One truncation case: the model, the file where the cut must be noted, the field name as notes
// and records report it, and the item setup.
struct Caso {
  TVektoCargaBalModelo modelo;
  TipoArquivo tipo;
  const char* campo;
  Preparar preparar;
  QString valor;    // as the item holds it
  QString gravado;  // as the file receives it
};

// The length of every record of the family.
int Tamanho(TVektoCargaBalModelo modelo, TipoArquivo tipo, const QString& linha) {
  switch (tipo) {
    case TipoArquivo::Produtos:
      // 320 for Toledo, 113 for MGV5 Ver1, and 150 for the other models.
      return modelo == modToledo ? 320 : modelo == modToledoMGV5Ver1 ? 113 : 150;
    case TipoArquivo::Nutricionais:
      // 131 for the MGV7 RDC 429 layout, 106 for Triunfo's, and 45 for the classic block.
      return modelo == modToledoMGV7 ? 131 : modelo == modTriunfoRdc429 ? 106 : 45;
    case TipoArquivo::Receitas:
      return 946;
    case TipoArquivo::Taras:
      // MGV6 and MGV7 use the 38-character tare layout; the rest use 30.
      return modelo == modToledoMGV6 || modelo == modToledoMGV7 ? 38 : 30;
    case TipoArquivo::Fornecedores:
    case TipoArquivo::CampoExtra1:
    case TipoArquivo::CampoExtra2:
      return 384;
    case TipoArquivo::Fracionadores:
    case TipoArquivo::Conservacoes:
      return 272;
    case TipoArquivo::Setores:
      return 42;
    case TipoArquivo::Teclados:
      // Keyboard lines come in two lengths, told apart by their leading "OBS".
      return linha.startsWith(QStringLiteral("OBS")) ? 105 : 291;
    default:
      return -1;
  }
}

// A text of `n` letters ending in "Z", so that a cut shows.
QString Longo(int n) {
  // Longo(5) is "xxxxZ" and Cortado(4) is "xxxx", so a cut from the right is exactly the loss of
  // the "Z".
  return QString(n - 1, u'x') + u'Z';
}
QString Cortado(int n) {
  return QString(n, u'x');
}

// Sets a sub-record's code so that its line is written, then one of its fields.
template <typename F>
Preparar Com(F f) {
  // Each sub-record gets a code (or a recipe text) so that every side file has a line; `f` runs
  // last so it can overwrite any of these, such as a tare code of 12345.
  return [f](TVektoCargaBalItem& i) {
    i.Nutricional().Codigo = 1;
    // The extra-information record is made present by its recipe text rather than by a code.
    i.InformacaoExtra().Receita = QStringLiteral("RECEITA");
    i.Tara().Codigo = 1;
    i.Fornecedor().Codigo = 1;
    i.Fracionador().Codigo = 1;
    i.Conservacao().Codigo = 1;
    i.Extra1().Codigo = 1;
    i.Extra2().Codigo = 1;
    i.Setor().Codigo = 1;
    i.Teclado().Tecla = 1;
    f(i);
  };
}

std::vector<Caso> Casos() {
  using T = TipoArquivo;
  using I = TVektoCargaBalItem;
  // NaN is noted with the value "nan" but written as zeros.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<Caso> c = {
      // Item record, 150 characters (MGV6: the extra-field codes are written there).
      {modToledoMGV6, T::Produtos, "Setor.Codigo", [](I& i) { i.Setor().Codigo = 123; }, "123", "12"},
      {modToledoMGV6, T::Produtos, "Codigo", [](I& i) { i.Codigo = 1234567; }, "1234567", "123456"},
      {modToledoMGV6, T::Produtos, "ValorVenda", [](I& i) { i.ValorVenda = D("12345.67"); }, "12345.67",
       "123456"},
      {modToledoMGV6, T::Produtos, "ValorVenda", [](I& i) { i.ValorVenda = D("-1.5"); }, "-1.50", "00-150"},
      {modToledoMGV6, T::Produtos, "Validade", [](I& i) { i.Validade = 1200; }, "1200", "120"},
      {modToledoMGV6, T::Produtos, "Descricao", [](I& i) { i.Descricao = Longo(51); }, Longo(51),
       Cortado(50)},
      {modToledoMGV6, T::Produtos, "InformacaoExtra.Codigo",
       [](I& i) {
         // The code alone does not make the text exist, so a recipe is given as well.
         i.InformacaoExtra().Codigo = 1234567;
         i.InformacaoExtra().Receita = QStringLiteral("abc");
       },
       "1234567", "123456"},
      {modToledoMGV6, T::Produtos, "Nutricional.Codigo", [](I& i) { i.Nutricional().Codigo = 1234567; },
       "1234567", "123456"},
      {modToledoMGV6, T::Produtos, "ImpValidade", [](I& i) { i.ImpValidade = 12; }, "12", "1"},
      {modToledoMGV6, T::Produtos, "ImpEmbalagem", [](I& i) { i.ImpEmbalagem = -1; }, "-1", "-"},
      {modToledoMGV6, T::Produtos, "CodigoFornecedor", [](I& i) { i.CodigoFornecedor = 12345; }, "12345",
       "1234"},
      {modToledoMGV6, T::Produtos, "Lote", [](I& i) { i.Lote = Longo(13); }, Longo(13), Cortado(12)},
      {modToledoMGV6, T::Produtos, "CodigoTara", [](I& i) { i.CodigoTara = 12345; }, "12345", "1234"},
      {modToledoMGV6, T::Produtos, "CodigoFracionador", [](I& i) { i.CodigoFracionador = 12345; }, "12345",
       "1234"},
      {modToledoMGV6, T::Produtos, "CodigoExtra1", [](I& i) { i.CodigoExtra1 = 12345; }, "12345", "1234"},
      {modToledoMGV6, T::Produtos, "CodigoExtra2", [](I& i) { i.CodigoExtra2 = -123; }, "-123", "-123"},
      {modToledoMGV6, T::Produtos, "CodigoConservacao", [](I& i) { i.CodigoConservacao = 12345; }, "12345",
       "1234"},
      {modToledoMGV6, T::Produtos, "EAN13Fornecedor",
       [](I& i) { i.EAN13Fornecedor = QStringLiteral("7891234567890"); }, "7891234567890", "789123456789"},
      // Item record of Toledo, 320 characters, and of Toledo MGV5 Ver1, 113.
      {modToledo, T::Produtos, "ModeloEtiqueta", [](I& i) { i.ModeloEtiqueta = 123; }, "123", "12"},
      {modToledo, T::Produtos, "InformacaoExtra.Receita",
       [](I& i) { i.InformacaoExtra().Receita = Longo(251); }, Longo(251), Cortado(250)},
      {modToledoMGV5Ver1, T::Produtos, "Nutricional.Codigo", [](I& i) { i.Nutricional().Codigo = 12345; },
       "12345", "1234"},
      // Nutrition, classic block (MGV5).
      {modToledoMGV5, T::Nutricionais, "Nutricional.Codigo",
       Com([](I& i) { i.Nutricional().Codigo = 1234567; }), "1234567", "123456"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.Qtd", Com([](I& i) { i.Nutricional().Qtd = 1234; }),
       "1234", "123"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.PartInteira",
       Com([](I& i) { i.Nutricional().PartInteira = 123; }), "123", "12"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.ValorEnergetico",
       Com([](I& i) { i.Nutricional().ValorEnergetico = 12345; }), "12345", "1234"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.Carboidrato",
       Com([](I& i) { i.Nutricional().Carboidrato = D("1234.5"); }), "1234.50", "1234"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.Proteina",
       Com([](I& i) { i.Nutricional().Proteina = D("123.4"); }), "123.40", "123"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.GorduraTotal",
       Com([](I& i) { i.Nutricional().GorduraTotal = D("123.4"); }), "123.40", "123"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.GorduraSaturada",
       Com([](I& i) { i.Nutricional().GorduraSaturada = D("123.4"); }), "123.40", "123"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.GorduraTrans",
       Com([](I& i) { i.Nutricional().GorduraTrans = D("123.4"); }), "123.40", "123"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.Fibra",
       Com([](I& i) { i.Nutricional().Fibra = D("-12.3"); }), "-12.30", "-12"},
      {modToledoMGV5, T::Nutricionais, "Nutricional.Sodio",
       Com([](I& i) { i.Nutricional().Sodio = D("12345.6"); }), "12345.60", "12345"},
      // Nutrition, RDC 429 block (MGV7, and the same block in Triunfo).
      {modToledoMGV7, T::Nutricionais, "Nutricional.QtdePorcEmb429",
       Com([](I& i) { i.Nutricional().QtdePorcEmb429 = 1234; }), "1234", "123"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.QtdePorcao429",
       Com([](I& i) { i.Nutricional().QtdePorcao429 = 1234; }), "1234", "123"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.PartIntMedidaCaseira429",
       Com([](I& i) { i.Nutricional().PartIntMedidaCaseira429 = 123; }), "123", "12"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.ValorEnergetico429",
       Com([](I& i) { i.Nutricional().ValorEnergetico429 = 12345; }), "12345", "1234"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.Carboidrato429",
       Com([](I& i) { i.Nutricional().Carboidrato429 = D("1234.5"); }), "1234.50", "1234"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.AcucaresTotais429",
       Com([](I& i) { i.Nutricional().AcucaresTotais429 = 123.4; }), "123.4", "123"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.AcucaresAdicionados429",
       Com([](I& i) { i.Nutricional().AcucaresAdicionados429 = 123.45; }), "123.45", "123"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.Proteinas429",
       Com([](I& i) { i.Nutricional().Proteinas429 = 100; }), "100", "100"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.GordurasTotais429",
       Com([](I& i) { i.Nutricional().GordurasTotais429 = -0.5; }), "-0.5", "0-5"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.GordurasSaturadas429",
       Com([](I& i) { i.Nutricional().GordurasSaturadas429 = 299.99999; }), "299.99999", "300"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.GordurasTrans429",
       Com([](I& i) { i.Nutricional().GordurasTrans429 = 1e20; }), "1e+20", "100"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.FibraAlimentar429",
       Com([nan](I& i) { i.Nutricional().FibraAlimentar429 = nan; }), "nan", "000"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.Sodio429",
       Com([](I& i) { i.Nutricional().Sodio429 = 12345.6; }), "12345.6", "12345"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.AltoAcucar429",
       Com([](I& i) { i.Nutricional().AltoAcucar429 = 10; }), "10", "1"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.AltoGordura429",
       Com([](I& i) { i.Nutricional().AltoGordura429 = -1; }), "-1", "-"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.AltoSodio429",
       Com([](I& i) { i.Nutricional().AltoSodio429 = 99; }), "99", "9"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.Lactose429",
       Com([](I& i) { i.Nutricional().Lactose429 = 12345.6; }), "12345.6", "12345"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.Galactose429",
       Com([](I& i) { i.Nutricional().Galactose429 = 12345.6; }), "12345.6", "12345"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.ImprimeLactoseGalactose",
       Com([](I& i) { i.Nutricional().ImprimeLactoseGalactose = 10; }), "10", "1"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.AcucaresAdicionadosEstendido429",
       Com([](I& i) { i.Nutricional().AcucaresAdicionadosEstendido429 = 1234.56; }), "1234.56", "12345"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.AcucaresTotaisEstendido429",
       Com([](I& i) { i.Nutricional().AcucaresTotaisEstendido429 = 1000; }), "1000", "10000"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.GordurasTotaisEstendido429",
       Com([](I& i) { i.Nutricional().GordurasTotaisEstendido429 = 9999.99; }), "9999.99", "99999"},
      {modToledoMGV7, T::Nutricionais, "Nutricional.ProteinasEstendido429",
       Com([](I& i) { i.Nutricional().ProteinasEstendido429 = -1; }), "-1", "0-100"},
      {modTriunfoRdc429, T::Nutricionais, "Nutricional.Sodio429",
       Com([](I& i) { i.Nutricional().Sodio429 = 123456; }), "123456", "12345"},
      // Texts.
      {modToledoMGV6, T::Receitas, "InformacaoExtra.Codigo",
       Com([](I& i) { i.InformacaoExtra().Codigo = 1234567; }), "1234567", "123456"},
      {modToledoMGV5Ver1, T::Receitas, "Codigo", Com([](I& i) { i.Codigo = -12345; }), "-12345", "-12345"},
      {modToledoMGV6, T::Receitas, "InformacaoExtra.Observacao",
       Com([](I& i) { i.InformacaoExtra().Observacao = Longo(101); }), Longo(101), Cortado(100)},
      {modToledoMGV6, T::Receitas, "InformacaoExtra.Receita",
       Com([](I& i) { i.InformacaoExtra().Receita = Longo(841); }), Longo(841), Cortado(840)},
      // Tares, both layouts.
      {modToledoMGV5, T::Taras, "Tara.Codigo", Com([](I& i) { i.Tara().Codigo = 12345; }), "12345", "1234"},
      {modToledoMGV5, T::Taras, "Tara.Valor", Com([](I& i) { i.Tara().Valor = D("1234.5"); }), "1234.50",
       "123450"},
      {modToledoMGV5, T::Taras, "Tara.Descricao", Com([](I& i) { i.Tara().Descricao = Longo(21); }),
       Longo(21), Cortado(20)},
      {modToledoMGV6, T::Taras, "Tara.Codigo", Com([](I& i) { i.Tara().Codigo = 12345; }), "12345", "1234"},
      {modToledoMGV6, T::Taras, "Tara.TipoTara", Com([](I& i) { i.Tara().TipoTara = 12; }), "12", "1"},
      {modToledoMGV6, T::Taras, "Tara.Valor", Com([](I& i) { i.Tara().Valor = D("1234.5"); }), "1234.50",
       "123450"},
      {modToledoMGV6, T::Taras, "Tara.ValorMaximoTara", Com([](I& i) {
         // The maximum tare is set together with tare type 1.
         i.Tara().TipoTara = 1;
         i.Tara().ValorMaximoTara = D("1234.5");
       }),
       "1234.50", "123450"},
      {modToledoMGV6, T::Taras, "Tara.Descricao", Com([](I& i) { i.Tara().Descricao = Longo(21); }),
       Longo(21), Cortado(20)},
      {modTriunfoRdc429, T::Taras, "Tara.Valor", Com([](I& i) { i.Tara().Valor = D("1234.5"); }), "1234.50",
       "123450"},
      // Suppliers, fractioners, conservation, extra fields.
      {modToledoMGV6, T::Fornecedores, "Fornecedor.Codigo", Com([](I& i) { i.Fornecedor().Codigo = 12345; }),
       "12345", "1234"},
      {modToledoMGV6, T::Fornecedores, "Fornecedor.Observacao",
       Com([](I& i) { i.Fornecedor().Observacao = Longo(101); }), Longo(101), Cortado(100)},
      {modToledoMGV6, T::Fornecedores, "Fornecedor.Descricao1",
       Com([](I& i) { i.Fornecedor().Descricao1 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Fornecedores, "Fornecedor.Descricao2",
       Com([](I& i) { i.Fornecedor().Descricao2 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Fornecedores, "Fornecedor.Descricao3",
       Com([](I& i) { i.Fornecedor().Descricao3 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Fornecedores, "Fornecedor.Descricao4",
       Com([](I& i) { i.Fornecedor().Descricao4 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Fornecedores, "Fornecedor.Descricao5",
       Com([](I& i) { i.Fornecedor().Descricao5 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Fracionadores, "Fracionador.Codigo",
       Com([](I& i) { i.Fracionador().Codigo = 12345; }), "12345", "1234"},
      {modToledoMGV6, T::Fracionadores, "Fracionador.Observacao",
       Com([](I& i) { i.Fracionador().Observacao = Longo(101); }), Longo(101), Cortado(100)},
      {modToledoMGV6, T::Fracionadores, "Fracionador.Descricao1",
       Com([](I& i) { i.Fracionador().Descricao1 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Fracionadores, "Fracionador.Descricao2",
       Com([](I& i) { i.Fracionador().Descricao2 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Fracionadores, "Fracionador.Descricao3",
       Com([](I& i) { i.Fracionador().Descricao3 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Conservacoes, "Conservacao.Codigo",
       Com([](I& i) { i.Conservacao().Codigo = 12345; }), "12345", "1234"},
      {modToledoMGV6, T::Conservacoes, "Conservacao.Observacao",
       Com([](I& i) { i.Conservacao().Observacao = Longo(101); }), Longo(101), Cortado(100)},
      {modToledoMGV6, T::Conservacoes, "Conservacao.Descricao1",
       Com([](I& i) { i.Conservacao().Descricao1 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Conservacoes, "Conservacao.Descricao2",
       Com([](I& i) { i.Conservacao().Descricao2 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::Conservacoes, "Conservacao.Descricao3",
       Com([](I& i) { i.Conservacao().Descricao3 = Longo(57); }), Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra1, "Extra1.Codigo", Com([](I& i) { i.Extra1().Codigo = 12345; }), "12345",
       "1234"},
      {modToledoMGV6, T::CampoExtra1, "Extra1.Observacao",
       Com([](I& i) { i.Extra1().Observacao = Longo(101); }), Longo(101), Cortado(100)},
      {modToledoMGV6, T::CampoExtra1, "Extra1.Linha1", Com([](I& i) { i.Extra1().Linha1 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra1, "Extra1.Linha2", Com([](I& i) { i.Extra1().Linha2 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra1, "Extra1.Linha3", Com([](I& i) { i.Extra1().Linha3 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra1, "Extra1.Linha4", Com([](I& i) { i.Extra1().Linha4 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra1, "Extra1.Linha5", Com([](I& i) { i.Extra1().Linha5 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra2, "Extra2.Codigo", Com([](I& i) { i.Extra2().Codigo = 12345; }), "12345",
       "1234"},
      {modToledoMGV6, T::CampoExtra2, "Extra2.Observacao",
       Com([](I& i) { i.Extra2().Observacao = Longo(101); }), Longo(101), Cortado(100)},
      {modToledoMGV6, T::CampoExtra2, "Extra2.Linha1", Com([](I& i) { i.Extra2().Linha1 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra2, "Extra2.Linha2", Com([](I& i) { i.Extra2().Linha2 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra2, "Extra2.Linha3", Com([](I& i) { i.Extra2().Linha3 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra2, "Extra2.Linha4", Com([](I& i) { i.Extra2().Linha4 = Longo(57); }),
       Longo(57), Cortado(56)},
      {modToledoMGV6, T::CampoExtra2, "Extra2.Linha5", Com([](I& i) { i.Extra2().Linha5 = Longo(57); }),
       Longo(57), Cortado(56)},
      // Departments and keyboards.
      {modToledoMGV6, T::Setores, "Setor.Codigo", Com([](I& i) { i.Setor().Codigo = 123; }), "123", "12"},
      {modToledoMGV6, T::Setores, "Setor.Descricao", Com([](I& i) { i.Setor().Descricao = Longo(41); }),
       Longo(41), Cortado(40)},
      {modToledoMGV6, T::Teclados, "Teclado.Codigo_Teclado",
       Com([](I& i) { i.Teclado().Codigo_Teclado = 123; }), "123", "12"},
      {modToledoMGV5, T::Teclados, "Teclado.Pagina_Teclado",
       Com([](I& i) { i.Teclado().Pagina_Teclado = 12; }), "12", "1"},
      {modToledoMGV5, T::Teclados, "Teclado.Tecla", Com([](I& i) { i.Teclado().Tecla = 123; }), "123", "12"},
      {modToledoMGV5, T::Teclados, "Codigo",
       [](I& i) {
         // `Com` is not used here, so nothing else carries the product code and the cut of 1234567
         // to "123456" is noted only in the keyboard file.
         i.Teclado().Tecla = 1;  // and no text, whose code would be the product's too
         i.Codigo = 1234567;
       },
       "1234567", "123456"},
      {modToledoMGV5, T::Teclados, "Descricao", Com([](I& i) { i.Descricao = Longo(25); }), Longo(25),
       Cortado(24)},
  };
  return c;
}

// Each case runs against a fresh one-item load of its model, so notes from one case cannot leak
// into the next.
TEST(ToledoNotas, CadaCampoCortadoENotadoComOsBytesDoArquivo) {
  for (const Caso& c : Casos()) {
    // The failure label keeps only 20 characters of the value, since long texts run to hundreds.
    const std::string nome =
        std::string(NomeDe(c.modelo)) + " " + c.campo + " = " + c.valor.left(20).toStdString();
    TVektoCargaBal bal;
    bal.Modelo = c.modelo;
    TVektoCargaBalItem& i = bal.Produtos().New();
    // Code 1 and description "A" fit every layout, so only the case's own field can be cut.
    i.Codigo = 1;
    i.Descricao = QStringLiteral("A");
    c.preparar(i);

    // `Simular(false)` yields only the notes; the records are taken from a second simulation
    // below.
    const NotasTruncamento notas = bal.Simular(false).notas;
    int doCaso = 0;
    for (const NotaTruncamento& n : notas) {
      // Nothing else is noted: the other fields fit.
      EXPECT_EQ(n.campo, QString::fromLatin1(c.campo)) << nome;
      if (n.motivo == MotivoNota::PalavraPartida) continue;  // how the label shows the cut description
      // The same field can be noted in several files, such as a code in the item file and in the
      // text file, and only the case's file is compared.
      if (n.tipo != c.tipo) continue;
      ++doCaso;
      EXPECT_EQ(n.valor, c.valor) << nome;
      EXPECT_EQ(n.gravado, c.gravado) << nome;
      EXPECT_EQ(n.item, 1) << nome;
      EXPECT_EQ(n.arquivo, NomeArquivo(c.modelo, c.tipo)) << nome;
    }
    // At least one note in the case's file, so a case that cuts nothing fails.
    EXPECT_GE(doCaso, 1) << nome;

    // The records hold what the notes say, at the field's place, and keep their length.
    int campos = 0;
    // `Simular(true)` returns the traced records with each field's start and width.
    for (const RegistroRastreado& r : bal.Simular(true).registros) {
      if (r.tipo != c.tipo) continue;
      // Truncation must keep each record at its fixed length.
      EXPECT_EQ(r.linha.size(), Tamanho(c.modelo, c.tipo, r.linha)) << nome;
      for (const CampoRegistro& campo : r.campos) {
        // The item record's description shows as its two label lines.
        const bool linha1 =
            campo.nome == QString::fromLatin1(c.campo) + QStringLiteral(", linha 1 da etiqueta");
        if (campo.nome != QString::fromLatin1(c.campo) && !linha1) continue;
        ++campos;
        // For the label line only `gravado`'s length is compared, since the line field can be
        // longer than the cut text.
        EXPECT_EQ(r.linha.mid(campo.inicio, linha1 ? c.gravado.size() : campo.largura), c.gravado) << nome;
      }
    }
    // One traced field per note in this file: a field written twice must also be noted twice.
    EXPECT_EQ(campos, doCaso) << nome;
  }
}

// A run that cuts nothing notes nothing, in any model of the family.
TEST(ToledoNotas, SemCorteSemNota) {
  // All six models of the family are covered, including Triunfo.
  for (TVektoCargaBalModelo modelo :
       {modToledo, modToledoMGV5Ver1, modToledoMGV5, modToledoMGV6, modToledoMGV7, modTriunfoRdc429}) {
    TVektoCargaBal bal;
    bal.Modelo = modelo;
    for (int k = 1; k <= 3; ++k) ItemCompleto(bal, k);
    // Complete items are built to fit every layout, so any note here is a false cut.
    EXPECT_TRUE(bal.Simular(false).notas.empty()) << NomeDe(modelo);
  }
}

// The notes of a real run are those of the simulation, and the files hold the noted bytes.
TEST(ToledoNotas, GeracaoNotaOMesmoQueASimulacao) {
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV7;
  TVektoCargaBalItem& i = ItemCompleto(bal, 1);
  // 123456.7 is cut to "12345" in the five-column sodium field at column 93.
  i.Nutricional().Sodio429 = 123456.7;
  // 41 letters against a 40-character department description, so a second note.
  i.Setor().Descricao = Longo(41);
  // The simulation runs before the real generation to show that it changes nothing the run then
  // notes.
  const auto simuladas = bal.Simular(false).notas;
  QTemporaryDir pasta;
  bal.GerarArquivos(pasta.path());
  // The run keeps its own notes, which must match the simulated ones in count and in order.
  ASSERT_EQ(bal.Notas().size(), 2u);
  ASSERT_EQ(simuladas.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(bal.Notas()[k].campo, simuladas[k].campo);
    EXPECT_EQ(bal.Notas()[k].gravado, simuladas[k].gravado);
  }
  const QStringList nutricional = teste::LinhasArquivo(pasta.filePath(QStringLiteral("INFNUTRI.TXT")));
  ASSERT_EQ(nutricional.size(), 1);
  // Index 92 is column 93, the sodium field traced above.
  EXPECT_EQ(nutricional[0].mid(92, 5), QStringLiteral("12345"));
  const QStringList depto = teste::LinhasArquivo(pasta.filePath(QStringLiteral("DEPTO.TXT")));
  // The department line is its leading code followed by the 40 kept letters, the "Z" dropped.
  EXPECT_EQ(depto, QStringList{QStringLiteral("01") + Cortado(40)});
}

}  // namespace
