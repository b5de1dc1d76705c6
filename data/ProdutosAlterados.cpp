#include "data/ProdutosAlterados.h"

#include <unordered_map>

#include "cargabal/modelo/Modelos.h"
#include "data/Carga.h"
#include "data/ModelosNaJanela.h"

std::vector<cargabal::ProdutoEnviado> ProdutosEnviaveis(const std::vector<Produto>& produtos) {
  std::vector<cargabal::ProdutoEnviado> enviaveis;
  enviaveis.reserve(produtos.size());
  // One item filled again for every row: the rows' values as "Gerar" would put them in the load.
  cargabal::TVektoCargaBalItem item;
  for (size_t i = 0; i < produtos.size(); ++i) {
    PreencherItem(produtos[i], static_cast<int>(i) + 1, item);
    enviaveis.push_back(cargabal::ProdutoEnviado::DoItem(item));
  }
  return enviaveis;
}

std::vector<cargabal::AlteracaoProduto> ProdutosAlterados(const std::vector<Produto>& produtos,
                                                          cargabal::TVektoCargaBalModelo modelo,
                                                          const QString& pasta) {
  const QStringList descartados = cargabal::ArquivosDescartadosNaJanela(modelo);
  const cargabal::RegistroEnviados registro =
      cargabal::RegistroEnviados::Carregar(pasta, modelo, descartados);
  return cargabal::CompararComEnviados(ProdutosEnviaveis(produtos), registro, modelo, descartados);
}

std::unique_ptr<cargabal::TVektoCargaBalItens> MarcarCargaParcialPendente(
    const std::vector<Produto>& produtos, std::vector<char>& marcas, cargabal::TVektoCargaBalModelo modelo,
    const QString& pasta) {
  std::unique_ptr<cargabal::TVektoCargaBalItens> pendente =
      cargabal::RegistroEnviados::CargaParcialPendente(pasta, modelo);
  auto semLinha = std::make_unique<cargabal::TVektoCargaBalItens>();
  if (!pendente) return semLinha;
  const QString base = pasta.endsWith(u'/') ? pasta : pasta + u'/';
  const std::optional<cargabal::RegistroEnviados> registro =
      cargabal::RegistroEnviados::LerArquivo(base + cargabal::RegistroEnviados::NomeArquivo());
  std::unordered_map<int32_t, size_t> linhas;
  for (size_t i = 0; i < produtos.size(); ++i) linhas.emplace(produtos[i].codigo, i);
  marcas.resize(produtos.size(), 0);
  for (int32_t i = 0; i < pendente->Count(); ++i) {
    const auto linha = linhas.find((*pendente)[i].Codigo);
    if (linha != linhas.end()) {
      marcas[linha->second] = 1;
      continue;
    }
    // Sent with the values the record keeps for it (the load read back may carry less of them), so that
    // the record does not change and the product is no change when it comes back.
    const cargabal::ProdutoEnviado* enviado = registro ? registro->Buscar((*pendente)[i].Codigo) : nullptr;
    (enviado ? *enviado : cargabal::ProdutoEnviado::DoItem((*pendente)[i])).PreencherItem(semLinha->New());
  }
  return semLinha;
}
