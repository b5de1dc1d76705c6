/*
 * Compares products with the record of what a folder's scales were last sent, measuring both sides
 * as the model's layout carries them. Projetar writes products as an in-memory load with
 * Simular(true). It then turns the records into bytes without the discarded files and reads them
 * back with LerCarga, giving the values the scale would hold. ComoABalancaRecebe groups products
 * into as few loads as their sector names allow, and falls back to one product per load.
 * CompararComEnviados projects only the changed pairs, drops pairs equal after projection, and
 * appends the record's products that are no longer present.
 */
#include "cargabal/carga/AlteracoesEnviados.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/leitura/Leitura.h"

namespace cargabal {
namespace {

// The products written as one load and read back; none when the load cannot be read back whole.
std::optional<std::vector<ProdutoEnviado>> Projetar(const std::vector<const ProdutoEnviado*>& produtos,
                                                    TVektoCargaBalModelo modelo,
                                                    const QStringList& descartados) {
  // A fresh generator each call, so no items or notes from another projection carry over.
  TVektoCargaBal gerador;
  gerador.Modelo = modelo;
  gerador.Produtos().Reservar(static_cast<int32_t>(produtos.size()));
  for (const ProdutoEnviado* p : produtos) p->PreencherItem(gerador.Produtos().New());
  try {
    const TVektoCargaBal::Simulacao simulacao = gerador.Simular(true);
    const leitura::CargaLida lida =
        leitura::LerCarga(modelo, leitura::BytesDosRegistros(simulacao.registros, descartados));
    // Read-back items are paired with inputs by position. Any difference in count, or any read
    // error, gives no result.
    if (lida.itens->Count() != static_cast<int32_t>(produtos.size())) return std::nullopt;
    std::vector<ProdutoEnviado> lidos;
    lidos.reserve(produtos.size());
    for (int32_t i = 0; i < lida.itens->Count(); ++i)
      lidos.push_back(ProdutoEnviado::DoItem(lida.itens->Items(i)));
    return lidos;
  } catch (const ErroCargaBal&) {
    return std::nullopt;
  }
}

// The values a change names are the same: the code aside, every value of the product.
bool MesmosNaBalanca(const ProdutoEnviado& antes, const ProdutoEnviado& agora) {
  // Codigo is left out: only the values a scale shows are compared.
  return antes.ValorVenda == agora.ValorVenda && antes.Descricao == agora.Descricao &&
         antes.Validade == agora.Validade && antes.SetorDescricao == agora.SetorDescricao &&
         antes.SetorCodigo == agora.SetorCodigo && antes.Tipo == agora.Tipo &&
         antes.ModeloEtiqueta == agora.ModeloEtiqueta;
}

}  // namespace

ProdutoEnviado ComoABalancaRecebe(const ProdutoEnviado& produto, TVektoCargaBalModelo modelo,
                                  const QStringList& descartados) {
  const std::optional<std::vector<ProdutoEnviado>> lido = Projetar({&produto}, modelo, descartados);
  return lido ? lido->front() : produto;
}

std::vector<ProdutoEnviado> ComoABalancaRecebe(const std::vector<ProdutoEnviado>& produtos,
                                               TVektoCargaBalModelo modelo, const QStringList& descartados) {
  // A side record is shared by the items of one code: each load takes one sector name per code.
  struct Lote {
    std::unordered_map<int32_t, QString> setores;
    std::vector<const ProdutoEnviado*> produtos;
    std::vector<size_t> indices;
  };
  std::vector<Lote> lotes;
  // First fit: a product joins the first batch where its sector code is absent or names the same
  // description. For example, A(1 "Carnes"), B(1 "Aves") and C(2 "Frios") give {A, C} and {B}.
  for (size_t i = 0; i < produtos.size(); ++i) {
    const ProdutoEnviado& p = produtos[i];
    Lote* destino = nullptr;
    for (Lote& lote : lotes) {
      const auto setor = lote.setores.find(p.SetorCodigo);
      if (setor == lote.setores.end() || setor->second == p.SetorDescricao) {
        destino = &lote;
        break;
      }
    }
    if (!destino) destino = &lotes.emplace_back();
    // emplace never overwrites, so a batch keeps the first description seen for a code.
    destino->setores.emplace(p.SetorCodigo, p.SetorDescricao);
    destino->produtos.push_back(&p);
    destino->indices.push_back(i);
  }
  // Starts as a copy, so the order is kept and every slot has a value even before the batches are
  // projected.
  std::vector<ProdutoEnviado> resultado = produtos;
  for (const Lote& lote : lotes) {
    if (const auto lidos = Projetar(lote.produtos, modelo, descartados)) {
      for (size_t k = 0; k < lote.indices.size(); ++k) resultado[lote.indices[k]] = (*lidos)[k];
    } else {
      // One by one: only a product the layout cannot take keeps its own values.
      for (const size_t i : lote.indices) resultado[i] = ComoABalancaRecebe(produtos[i], modelo, descartados);
    }
  }
  return resultado;
}

std::vector<AlteracaoProduto> CompararComEnviados(const std::vector<ProdutoEnviado>& atuais,
                                                  const RegistroEnviados& registro,
                                                  TVektoCargaBalModelo modelo,
                                                  const QStringList& descartados) {
  std::vector<AlteracaoProduto> alteracoes;
  // Stored as pairs, the sent state followed by the current one, so that projected pair k sits at
  // 2k and 2k+1.
  std::vector<ProdutoEnviado> candidatos;  // before and now of each product whose values differ
  std::unordered_set<int32_t> presentes;
  presentes.reserve(atuais.size());
  for (size_t i = 0; i < atuais.size(); ++i) {
    const ProdutoEnviado& agora = atuais[i];
    presentes.insert(agora.Codigo);
    const ProdutoEnviado* antes = registro.Buscar(agora.Codigo);
    AlteracaoProduto alteracao;
    alteracao.Codigo = agora.Codigo;
    alteracao.indice = static_cast<int>(i);
    alteracao.Descricao = agora.Descricao;
    if (!antes) {
      alteracao.situacao = AlteracaoProduto::Situacao::Novo;
      alteracoes.push_back(std::move(alteracao));
      continue;
    }
    // Equal values are equal on the scale; only values that differ go through the layout, all at once.
    if (*antes == agora) continue;
    alteracao.situacao = AlteracaoProduto::Situacao::Alterado;
    alteracoes.push_back(std::move(alteracao));
    candidatos.push_back(*antes);
    candidatos.push_back(agora);
  }
  // The number of projected values equals the number of candidates, so `k` walks both in step.
  const std::vector<ProdutoEnviado> naBalanca = ComoABalancaRecebe(candidatos, modelo, descartados);
  std::vector<AlteracaoProduto> mudaram;
  mudaram.reserve(alteracoes.size());
  size_t k = 0;
  for (AlteracaoProduto& a : alteracoes) {
    if (a.situacao == AlteracaoProduto::Situacao::Alterado) {
      a.antes = naBalanca[k];
      a.agora = naBalanca[k + 1];
      k += 2;
      // A product that differs only where the layout cannot carry the difference is not reported.
      if (MesmosNaBalanca(a.antes, a.agora)) continue;
    }
    mudaram.push_back(std::move(a));
  }
  // Removed products come after all others, in the record's order, and keep indice -1.
  for (const ProdutoEnviado& enviado : registro.Produtos()) {
    if (presentes.count(enviado.Codigo)) continue;
    AlteracaoProduto alteracao;
    alteracao.situacao = AlteracaoProduto::Situacao::Removido;
    alteracao.Codigo = enviado.Codigo;
    alteracao.Descricao = enviado.Descricao;
    mudaram.push_back(std::move(alteracao));
  }
  return mudaram;
}

}  // namespace cargabal
