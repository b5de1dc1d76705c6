// Ramuza: RAMUZA_ORIGINAL.TXT, one 192-character line per item with its price, tare, label
// layout, twelve nutrition groups and description.

#include "cargabal/formats/Escritores.h"
#include "cargabal/registro/Mapeadores.h"
#include "cargabal/registro/Primitivas.h"

namespace cargabal {
namespace {

// 192 characters. Each nutrition group is its number, the portion and a three-character value;
// every group repeats the portion, which is noted only in the first when it does not fit.
Registro produto(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int sequencia) {
  const TVektoCargaBalNutricional& n = item.Nutricional();
  const QString porcao = FormatarInteiro(n.Qtd, 5);
  return g.registro()
      .inteiro("Sequencia", sequencia, 4)
      .constante(u"A")
      .constante(u"0")
      .inteiro("Codigo", item.Codigo, 6)
      .decimal("ValorVenda", item.ValorVenda, 6, 2)
      .codigo("Tipo", CodigoTipoVendaRamuza(item))
      .validadeEmDias("Validade", item.Validade, item.TipoValidade == tpvMeses, 3)
      .zeros(13)
      .decimal("Tara.Valor", item.Tara().Valor, 5, 4)  // ten-thousandths of a kilogram
      .inteiro("ModeloEtiqueta", item.ModeloEtiqueta, 2)
      .constante(u"01")
      .inteiro("Nutricional.Qtd", n.Qtd, 5)
      .inteiro("Nutricional.ValorEnergetico", n.ValorEnergetico, 3)
      .constante(u"02")
      .codigo("Nutricional.Qtd", porcao)
      .decimal("Nutricional.Carboidrato", n.Carboidrato, 3, 2)
      .constante(u"03")
      .codigo("Nutricional.Qtd", porcao)
      .decimal("Nutricional.Proteina", n.Proteina, 3, 2)
      .constante(u"04")
      .codigo("Nutricional.Qtd", porcao)
      .decimal("Nutricional.GorduraTotal", n.GorduraTotal, 3, 2)
      .constante(u"05")
      .codigo("Nutricional.Qtd", porcao)
      .decimal("Nutricional.GorduraSaturada", n.GorduraSaturada, 3, 2)
      .constante(u"06")
      .codigo("Nutricional.Qtd", porcao)
      .decimal("Nutricional.GorduraTrans", n.GorduraTrans, 3, 2)
      .constante(u"07")
      .codigo("Nutricional.Qtd", porcao)
      .decimal("Nutricional.Fibra", n.Fibra, 3, 2)
      .constante(u"08")
      .codigo("Nutricional.Qtd", porcao)
      .decimal("Nutricional.Sodio", n.Sodio, 3, 2)
      .zeros(40)  // groups 9 to 12: number 00, portion 00000, value 000
      .constante(u"##")
      .texto("Descricao", item.Descricao, 24)
      .constante(u"####");
}

}  // namespace

void GerarRamuza(ExecucaoCarga& g) {
  for (int i = 0; i < g.N; ++i) {
    g.adicionar(TipoArquivo::Produtos, i, produto(g, g.Produtos.Items(i), i + 1));
    g.informarProduto(i);
  }
}

}  // namespace cargabal
