// Filizola: CADTXT.TXT (products), SETORTXT.TXT (sectors), NUTRI.TXT (nutrition facts) and
// REC_ASS.TXT (recipes); fixed-width records, no separators.

#include "cargabal/formats/Escritores.h"
#include "cargabal/registro/Mapeadores.h"

namespace cargabal {
namespace {

// 169 characters.
Registro produto(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  // Fields are laid down left to right in call order, so reordering these calls moves columns in
  // the file.
  return g.registro()
      .inteiro("Codigo", item.Codigo, 6)
      .codigo("Tipo", CodigoTipoVendaFilizola(item))
      .texto("Descricao", item.Descricao, 22)
      .decimal("ValorVenda", item.ValorVenda, 7, 2)
      .validadeEmDias("Validade", item.Validade, item.TipoValidade == tpvMeses, 3)
      .brancos(126)
      .decimal("Tara.Valor", item.Tara().Valor, 4, 3);  // grams
}

// 25 characters; one per product, so products of one sector repeat its name.
Registro setor(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int posicao) {
  // posicao is the item's 1-based place in the run, passed by GerarFilizola.
  return g.registro()
      .texto("Setor.Descricao", item.Setor().Descricao, 12)
      .inteiro("Codigo", item.Codigo, 6)
      .inteiro("Posicao", posicao, 4)
      .inteiro("Teclado.Tecla", item.Teclado().Tecla, 3);
}

// 131 characters: nutrients in tenths, each followed by four zeros.
Registro nutricional(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalNutricional& n = item.Nutricional();
  // Each nutrient is followed by four zeros, and four fixed asterisk blocks come before sodium.
  return g.registro()
      .inteiro("Codigo", item.Codigo, 6)
      .texto("Nutricional.Descricao", n.Descricao, 35)
      .inteiro("Nutricional.ValorEnergetico", n.ValorEnergetico, 5)
      .zeros(4)
      .decimal("Nutricional.Carboidrato", n.Carboidrato, 5, 1)
      .zeros(4)
      .decimal("Nutricional.Proteina", n.Proteina, 5, 1)
      .zeros(4)
      .decimal("Nutricional.GorduraTotal", n.GorduraTotal, 5, 1)
      .zeros(4)
      .decimal("Nutricional.GorduraSaturada", n.GorduraSaturada, 5, 1)
      .zeros(4)
      .decimal("Nutricional.GorduraTrans", n.GorduraTrans, 5, 1)
      .zeros(4)
      .decimal("Nutricional.Fibra", n.Fibra, 5, 1)
      .zeros(4)
      .constante(u"*****")
      .constante(u"****")
      .constante(u"*****")
      .constante(u"****")
      .decimal("Nutricional.Sodio", n.Sodio, 5, 1)
      .zeros(4);
}

// 865 characters.
Registro receita(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int32_t codigoTexto) {
  // The recipe text is padded or cut to 840 characters and closed by '@'.
  return g.registro()
      .brancos(12)
      .inteiro("Codigo", item.Codigo, 6)
      .inteiro("InformacaoExtra.Codigo", codigoTexto, 6)
      .texto("InformacaoExtra.Receita", item.InformacaoExtra().Receita, 840)
      .constante(u"@");
}

}  // namespace

// For each item a product line is always added. A sector line is added when the item has a sector
// name or a key above 0, and a nutrition line when its nutrition has a description. A recipe line
// goes in under the duplicate-line rule.
void GerarFilizola(ExecucaoCarga& g) {
  for (int i = 0; i < g.N; ++i) {
    TVektoCargaBalItem& item = g.Produtos.Items(i);
    g.adicionar(TipoArquivo::Produtos, i, produto(g, item));
    if (!item.Setor().Descricao.isEmpty() || item.Teclado().Tecla > 0)
      g.adicionar(TipoArquivo::Setores, i, setor(g, item, i + 1));
    if (!item.Nutricional().Descricao.isEmpty())
      g.adicionar(TipoArquivo::Nutricionais, i, nutricional(g, item));
    // Called for every item: it also clears the text code of items without a recipe.
    const int32_t codigoTexto = item.CodigoInformacaoExtra(modFilizola);
    // A recipe of fewer than three characters writes no line.
    if (item.InformacaoExtra().Receita.size() >= 3)
      g.adicionarSemRepetir(TipoArquivo::Receitas, i, receita(g, item, codigoTexto));
    // Reported after all of the item's lines, as the writers' contract requires.
    g.informarProduto(i);
  }
}

}  // namespace cargabal
