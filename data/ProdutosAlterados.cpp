#include "data/ProdutosAlterados.h"

#include <unordered_map>

#include "cargabal/modelo/Modelos.h"
#include "data/Carga.h"
#include "data/ModelosNaJanela.h"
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

std::unique_ptr<cargabal::TVektoCargaBalItens> MarcarCargaParcialPendente(
    TClientDataSet& cds, cargabal::TVektoCargaBalModelo modelo, const QString& pasta) {
  std::unique_ptr<cargabal::TVektoCargaBalItens> pendente =
      cargabal::RegistroEnviados::CargaParcialPendente(pasta, modelo);
  auto semLinha = std::make_unique<cargabal::TVektoCargaBalItens>();
  if (!pendente) return semLinha;
  const QString base = pasta.endsWith(u'/') ? pasta : pasta + u'/';
  const std::optional<cargabal::RegistroEnviados> registro =
      cargabal::RegistroEnviados::LerArquivo(base + cargabal::RegistroEnviados::NomeArquivo());
  std::unordered_map<int32_t, int> linhas;
  const int quantos = cds.RecordCount();
  cds.First();
  for (int i = 0; i < quantos; ++i) {
    linhas.emplace(cds.FieldAsInteger(QStringLiteral("COD")), i);
    cds.Next();
  }
  cds.First();
  for (int32_t i = 0; i < pendente->Count(); ++i) {
    const auto linha = linhas.find((*pendente)[i].Codigo);
    if (linha != linhas.end()) {
      cds.DefinirValor(linha->second, QStringLiteral("TARCALC_STATUSINSERCAO"), QStringLiteral("T"));
      continue;
    }
    // Sent with the values the record keeps for it (the load read back may carry less of them), so that
    // the record does not change and the product is no change when it comes back.
    const cargabal::ProdutoEnviado* enviado = registro ? registro->Buscar((*pendente)[i].Codigo) : nullptr;
    (enviado ? *enviado : cargabal::ProdutoEnviado::DoItem((*pendente)[i])).PreencherItem(semLinha->New());
  }
  return semLinha;
}
