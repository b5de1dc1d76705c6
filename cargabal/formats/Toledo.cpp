// Toledo: version 0 writes TXITENS.TXT alone, the text inside the item record. Versions 1 (Toledo MGV5
// Ver1), 2 (Toledo MGV5) and 3 (Toledo MGV6) write ITENSMGV.TXT and the side files it points into.

#include "cargabal/formats/Toledo.h"
#include "cargabal/Mapeadores.h"
#include "cargabal/formats/Escritores.h"

namespace cargabal {
namespace {

// 320 characters.
Registro itemToledo(const Geracao& g, const TVektoCargaBalItem& item) {
  return g.registro()
      .inteiro("Setor.Codigo", item.Setor().Codigo, 2)
      .inteiro("ModeloEtiqueta", item.ModeloEtiqueta, 2)
      .codigo("Tipo", CodigoTipoVenda(item.Tipo))
      .inteiro("Codigo", item.Codigo, 6)
      .decimal("ValorVenda", item.ValorVenda, 6, 2)
      .inteiro("Validade", item.Validade, 3)
      .texto("Descricao", item.Descricao, 50)
      .texto("InformacaoExtra.Receita", item.InformacaoExtra().Receita, 250);
}

// 113 characters. The text code is the product's own code, whether or not it has a text.
Registro itemMGV5Ver1(const Geracao& g, const TVektoCargaBalItem& item, int32_t /*codigoTexto*/) {
  Registro r = g.registro();
  r.inteiro("Setor.Codigo", item.Setor().Codigo, 2)
      .codigo("Tipo", CodigoTipoVenda(item.Tipo))
      .inteiro("Codigo", item.Codigo, 6)
      .decimal("ValorVenda", item.ValorVenda, 6, 2);
  toledo::ValidadeToledo(r, item.Validade);
  toledo::DescricaoToledo(r, item.Descricao)
      .inteiro("Codigo", item.Codigo, 6)
      .zeros(3)
      .inteiro("Nutricional.Codigo", item.Nutricional().Codigo, 4)
      .texto("ImpValidade", QString::number(item.ImpValidade), 1)
      .texto("ImpEmbalagem", QString::number(item.ImpEmbalagem), 1)
      .inteiro("CodigoFornecedor", item.CodigoFornecedor, 4)
      .textoEsquerda("Lote", item.Lote, 12)
      .zeros(11)
      .zeros(1)
      .zeros(2);
  return r;
}

// 45 characters: the classic facts only.
Registro nutricional(const Geracao& g, const TVektoCargaBalItem& item) {
  Registro r = g.registro();
  toledo::NutricionalClassico(r, item.Nutricional());
  return r;
}

void gerarTxItens(Geracao& g) {
  for (int i = 0; i < g.N; ++i) {
    g.adicionar(TipoArquivo::Produtos, i, itemToledo(g, g.Produtos.Items(i)));
    g.informarProduto(i);
  }
}

}  // namespace

void GerarToledo(Geracao& g) {
  switch (g.Versao) {
    case 0:
      gerarTxItens(g);
      return;
    case 1:
      toledo::GerarFamilia(g, {.item = itemMGV5Ver1,
                               .nutricional = nutricional,
                               .tara = toledo::TaraCurta,
                               .modeloTexto = std::nullopt,
                               .teclado = false,
                               .cabecalhosTeclado = false,
                               .camposExtras = false});
      return;
    case 2:
      toledo::GerarFamilia(g, {.item = toledo::ItemMGV5,
                               .nutricional = nutricional,
                               .tara = toledo::TaraCurta,
                               .modeloTexto = modToledoMGV5,
                               .teclado = true,
                               .cabecalhosTeclado = false,
                               .camposExtras = false});
      return;
    case 3:
      toledo::GerarFamilia(g, {.item = toledo::ItemMGV6,
                               .nutricional = nutricional,
                               .tara = toledo::TaraMGV6,
                               .modeloTexto = modToledoMGV6,
                               .teclado = true,
                               .cabecalhosTeclado = true,
                               .camposExtras = true});
      return;
    default:
      toledo::ApenasInformarProgresso(g);
      return;
  }
}

}  // namespace cargabal
