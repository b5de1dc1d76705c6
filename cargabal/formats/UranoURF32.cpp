// Urano URF32: five plain fixed-width files. Every nutrition table and recipe is numbered with
// the product's own code: PRODUTOS.TXT, INFORMACOESNUTRICIONAIS.TXT, RECEITAS.TXT and the links
// PRODUTOSINFORMACOESNUTRICIONAIS.TXT and PRODUTOSRECEITAS.TXT.

#include "cargabal/formats/Escritores.h"
#include "cargabal/registro/Mapeadores.h"

namespace cargabal {
namespace {

// Halves away from zero, a comma between groups of three integer digits and before the two
// decimals, whatever the machine's regional settings: 1234.5 gives 1,234,50.
QString FormatarPrecoURF32(Dinheiro valor) {
  const int64_t centavos = valor.escaladoMeioAfastado(2);
  uint64_t magnitude = centavos < 0 ? 0 - static_cast<uint64_t>(centavos) : centavos;
  // Filled from the right: two decimals, the comma, then the integer digits in groups of three.
  char16_t texto[40];
  int inicio = 40;
  for (int k = 0; k < 2; ++k, magnitude /= 10) texto[--inicio] = u'0' + magnitude % 10;
  texto[--inicio] = u',';
  for (int k = 0; k == 0 || magnitude != 0; ++k, magnitude /= 10) {
    if (k > 0 && k % 3 == 0) texto[--inicio] = u',';
    texto[--inicio] = u'0' + magnitude % 10;
  }
  if (centavos < 0) texto[--inicio] = u'-';
  return QString(reinterpret_cast<const QChar*>(texto + inicio), 40 - inicio);
}

// 43 characters.
Registro produto(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  return g.registro()
      .inteiro("Codigo", item.Codigo, 6, u' ')
      .constante(u"*")
      .codigo("Tipo", CodigoTipoVendaURF32(item))
      .texto("Descricao", item.Descricao, 20)
      .textoEsquerda("ValorVenda", FormatarPrecoURF32(item.ValorVenda), 9, u' ')
      .inteiro("Validade", item.Validade, 5, u' ')
      .codigo("TipoValidade", CodigoTipoValidade(item.TipoValidade));
}

// 57 characters, for every item: one without nutrition facts gives zeros.
Registro nutricional(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalNutricional& n = item.Nutricional();
  return g.registro()
      .inteiro("Codigo", item.Codigo, 5, u' ')
      .inteiro("Nutricional.Qtd", n.Qtd, 6)
      .inteiro("Nutricional.ValorEnergetico", n.ValorEnergetico, 5)
      .decimal("Nutricional.Carboidrato", n.Carboidrato, 6, 1)
      .decimal("Nutricional.Proteina", n.Proteina, 6, 1)
      .decimal("Nutricional.GorduraTotal", n.GorduraTotal, 6, 1)
      .decimal("Nutricional.GorduraSaturada", n.GorduraSaturada, 6, 1)
      .decimal("Nutricional.GorduraTrans", n.GorduraTrans, 6, 1)
      .decimal("Nutricional.Fibra", n.Fibra, 6, 1)
      .decimal("Nutricional.Sodio", n.Sodio, 5, 2);
}

// 11 characters: the product and the table (or recipe) that carries its code.
Registro ligacao(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  return g.registro().inteiro("Codigo", item.Codigo, 6, u' ').inteiro("Codigo", item.Codigo, 5, u' ');
}

// 259 characters.
Registro receita(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  return g.registro()
      .inteiro("Codigo", item.Codigo, 4)
      .brancos(1)
      .texto("InformacaoExtra.Receita", item.InformacaoExtra().Receita, 254);
}

}  // namespace

void GerarUranoURF32(ExecucaoCarga& g) {
  for (int i = 0; i < g.N; ++i) {
    const TVektoCargaBalItem& item = g.Produtos.Items(i);
    g.adicionar(TipoArquivo::Produtos, i, produto(g, item));
    g.adicionar(TipoArquivo::Nutricionais, i, nutricional(g, item));
    if (item.Nutricional().Qtd > 0) g.adicionar(TipoArquivo::ProdutosNutricionais, i, ligacao(g, item));
    // Items that share a recipe text (and a four-digit code) share one line; only the first
    // of them is linked to it.
    if (item.InformacaoExtra().Receita.size() >= 3 &&
        g.adicionouSemRepetir(TipoArquivo::Receitas, i, receita(g, item)))
      g.adicionar(TipoArquivo::ProdutosReceitas, i, ligacao(g, item));
    g.informarProduto(i);
  }
}

}  // namespace cargabal
