// Toledo read back: TXITENS.TXT alone, one 320-character record per item with its text inside.

#include "cargabal/leitura/Juntar.h"
#include "cargabal/leitura/Leitores.h"
#include "cargabal/registro/Mapeadores.h"

namespace cargabal::leitura {
namespace {

// 320 characters.
void itemToledo(Campos& r, TVektoCargaBalItem& item) {
  item.Setor().Codigo = static_cast<int32_t>(r.inteiro("Setor.Codigo", 2));
  item.ModeloEtiqueta = static_cast<int16_t>(r.inteiro("ModeloEtiqueta", 2));
  item.Tipo = r.mapeado("Tipo", 1, TipoVendaDoCodigo);
  item.Codigo = static_cast<int32_t>(r.inteiro("Codigo", 6));
  item.ValorVenda = r.decimal("ValorVenda", 6, 2);
  item.Validade = static_cast<int16_t>(r.inteiro("Validade", 3));
  item.Descricao = r.texto("Descricao", 50);
  item.InformacaoExtra().Receita = r.texto("InformacaoExtra.Receita", 250);
}

}  // namespace

void LerToledo(Contexto& c) {
  LerItens(c, 320, itemToledo);
  // The Toledo load names a tare file but writes none.
  if (const ArquivoLido* taras = c.arquivo(TipoArquivo::Taras))
    c.avisos.push_back(
        {taras->nome, 0, QStringLiteral("a carga Toledo não tem taras; arquivo deixado de fora")});
}

const Propriedades kPropriedadesToledo =
    Lista({"Setor.Codigo", "ModeloEtiqueta", "Tipo", "Codigo", "ValorVenda", "Validade", "Descricao",
           "InformacaoExtra.Receita"});

}  // namespace cargabal::leitura
