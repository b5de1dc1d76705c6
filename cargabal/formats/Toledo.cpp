// Toledo: version 0 writes TXITENS.TXT alone, the text inside the item record. The Toledo MGV family
// (Toledo MGV5 Ver1, MGV5, MGV6, MGV7 and Triunfo MGV5 Ver2 RDC429) writes ITENSMGV.TXT and the side
// files it points into, as the model's profile says.

#include "cargabal/formats/Toledo.h"
#include "cargabal/formats/Escritores.h"
#include "cargabal/registro/Mapeadores.h"

namespace cargabal {
namespace {

// 320 characters.
Registro itemToledo(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  return g.registro()
      .inteiro("Setor.Codigo", item.Setor().Codigo, 2)
      .inteiro("ModeloEtiqueta", item.ModeloEtiqueta, 2)
      .codigo("Tipo", CodigoTipoVenda(item.Tipo))
      .inteiro("Codigo", item.Codigo, 6)
      .decimal("ValorVenda", item.ValorVenda, 6, 2)
      .validadeEmDias("Validade", item.Validade, item.TipoValidade == tpvMeses, 3)
      .texto("Descricao", item.Descricao, 50)
      .texto("InformacaoExtra.Receita", item.InformacaoExtra().Receita, 250);
}

void gerarTxItens(ExecucaoCarga& g) {
  for (int i = 0; i < g.N; ++i) {
    g.adicionar(TipoArquivo::Produtos, i, itemToledo(g, g.Produtos.Items(i)));
    g.informarProduto(i);
  }
}

}  // namespace

namespace toledo {

// 113 characters.
Registro ItemMGV5Ver1(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int32_t /*codigoTexto*/) {
  Registro r = g.registro();
  CamposIniciaisItem(r, item)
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

}  // namespace toledo

// The layout version is the model's (Descritor): version 0 for Toledo, the family's own version for a
// member of the family. Any other version adds no line; the items are still reported one by one.
void GerarToledo(ExecucaoCarga& g) {
  const DescritorModelo& modelo = Descritor(g.Modelo);
  if (!modelo.perfilToledo && g.Versao == 0) return gerarTxItens(g);
  if (modelo.perfilToledo && g.Versao == modelo.versao) return toledo::GerarFamilia(g, modelo);
  toledo::ApenasInformarProgresso(g);
}

}  // namespace cargabal
