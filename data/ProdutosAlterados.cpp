#include "data/ProdutosAlterados.h"

#include "cargabal/modelo/Modelos.h"
#include "data/Carga.h"
#include "data/TClientDataSet.h"

std::vector<cargabal::ProdutoEnviado> ProdutosDoConjunto(TClientDataSet& cds) {
  std::vector<cargabal::ProdutoEnviado> produtos;
  const int quantos = cds.RecordCount();
  produtos.reserve(static_cast<size_t>(quantos));
  // One item filled again for every row: the rows' values as "Gerar" would put them in the load.
  cargabal::TVektoCargaBalItem item;
  cds.First();
  for (int i = 1; i <= quantos; ++i) {
    PreencherItem(cds, i, item);
    produtos.push_back(cargabal::ProdutoEnviado::DoItem(item));
    cds.Next();
  }
  cds.First();
  return produtos;
}

std::vector<cargabal::AlteracaoProduto> ProdutosAlterados(TClientDataSet& cds,
                                                          cargabal::TVektoCargaBalModelo modelo,
                                                          const QString& pasta) {
  const QStringList descartados = cargabal::ArquivosDescartadosNaJanela(modelo);
  const cargabal::RegistroEnviados registro =
      cargabal::RegistroEnviados::Carregar(pasta, modelo, descartados);
  return cargabal::CompararComEnviados(ProdutosDoConjunto(cds), registro, modelo, descartados);
}
