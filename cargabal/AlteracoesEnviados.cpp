/*
 * Compares the products about to be sent with the record of those sent before and yields one entry
 * per new, changed or removed product. A product whose values differ is passed, old and new,
 * through the scale's own layout: the single item is simulated into records, files in the
 * discarded list are skipped, the rest is encoded and read back. Only differences that survive
 * that round trip are reported, so a change the scale cannot hold is not shown.
 */
#include "cargabal/AlteracoesEnviados.h"

#include <unordered_set>

#include "cargabal/TVektoCargaBal.h"
#include "cargabal/Windows1252.h"
#include "cargabal/leitura/Leitura.h"

namespace cargabal {
namespace {

// Any dot in the money's text becomes a comma, as the change text shows prices.
QString TextoPreco(Dinheiro valor) {
  return valor.texto().replace(u'.', u',');
}

// An emptied field still shows as "(vazio)" rather than as nothing beside the arrow.
QString TextoOuVazio(const QString& texto) {
  return texto.isEmpty() ? QStringLiteral("(vazio)") : texto;
}

// The view from NomeDe is copied with its explicit length, since a string_view need not end in a
// null.
QString NomeTipo(TVektoCargaBalTipoVenda tipo) {
  const std::string_view nome = NomeDe(tipo);
  return QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
}

// "preço 39,90 → 41,50; descrição ALCATRA → ALCATRA BOVINA"; empty when nothing differs.
QString Diferencas(const ProdutoEnviado& antes, const ProdutoEnviado& agora) {
  // Each differing field adds one "label old → new" part, in a fixed order: price, description,
  // validity, sector, sector code, type, label.
  QStringList partes;
  const auto par = [&partes](const char* rotulo, const QString& de, const QString& para) {
    partes << QStringLiteral("%1 %2 → %3").arg(QString::fromUtf8(rotulo), de, para);
  };
  if (antes.ValorVenda != agora.ValorVenda)
    par("preço", TextoPreco(antes.ValorVenda), TextoPreco(agora.ValorVenda));
  if (antes.Descricao != agora.Descricao)
    par("descrição", TextoOuVazio(antes.Descricao), TextoOuVazio(agora.Descricao));
  if (antes.Validade != agora.Validade)
    par("validade", QString::number(antes.Validade), QString::number(agora.Validade));
  if (antes.SetorDescricao != agora.SetorDescricao)
    par("setor", TextoOuVazio(antes.SetorDescricao), TextoOuVazio(agora.SetorDescricao));
  if (antes.SetorCodigo != agora.SetorCodigo)
    par("código do setor", QString::number(antes.SetorCodigo), QString::number(agora.SetorCodigo));
  if (antes.Tipo != agora.Tipo) par("tipo", NomeTipo(antes.Tipo), NomeTipo(agora.Tipo));
  if (antes.ModeloEtiqueta != agora.ModeloEtiqueta)
    par("etiqueta", QString::number(antes.ModeloEtiqueta), QString::number(agora.ModeloEtiqueta));
  return partes.join(QStringLiteral("; "));
}

}  // namespace

// Falls back to the product exactly as given when the read-back does not yield exactly one item or
// an ErroCargaBal is thrown.
ProdutoEnviado ComoABalancaRecebe(const ProdutoEnviado& produto, TVektoCargaBalModelo modelo,
                                  const QStringList& descartados) {
  // One item alone: side records shared under one code (the sector) cannot mix two items' values.
  TVektoCargaBal gerador;
  gerador.Modelo = modelo;
  gerador.Produtos().Reservar(1);  // room for one item, not a block for thousands
  produto.PreencherItem(gerador.Produtos().New());
  try {
    const TVektoCargaBal::Simulacao simulacao = gerador.Simular(true);
    leitura::BytesCarga bytes;
    for (const RegistroRastreado& registro : simulacao.registros) {
      // Records of a discarded file never reach the scale, so fields carried only there drop out
      // of the comparison.
      if (descartados.contains(registro.arquivo, Qt::CaseInsensitive)) continue;
      // One byte buffer per record type, created on first use, each line encoded in Windows-1252
      // and ended by CRLF as the reader expects.
      std::optional<QByteArray>& arquivo = bytes[static_cast<size_t>(registro.tipo)];
      if (!arquivo) arquivo.emplace();
      CodificarWindows1252(registro.linha, *arquivo);
      arquivo->append("\r\n");
    }
    const leitura::CargaLida lida = leitura::LerCarga(modelo, bytes);
    if (lida.itens->Count() != 1) return produto;
    return ProdutoEnviado::DoItem(lida.itens->Items(0));
  } catch (const ErroCargaBal&) {
    return produto;
  }
}

std::vector<AlteracaoProduto> CompararComEnviados(const std::vector<ProdutoEnviado>& atuais,
                                                  const RegistroEnviados& registro,
                                                  TVektoCargaBalModelo modelo,
                                                  const QStringList& descartados) {
  std::vector<AlteracaoProduto> alteracoes;
  // Every current code, so the second loop can find the sent products that are gone.
  std::unordered_set<int32_t> presentes;
  presentes.reserve(atuais.size());
  for (size_t i = 0; i < atuais.size(); ++i) {
    const ProdutoEnviado& agora = atuais[i];
    presentes.insert(agora.Codigo);
    const ProdutoEnviado* antes = registro.Buscar(agora.Codigo);
    AlteracaoProduto alteracao;
    alteracao.Codigo = agora.Codigo;
    // Position in atuais; removed entries leave it at its default.
    alteracao.indice = static_cast<int>(i);
    alteracao.Descricao = agora.Descricao;
    if (!antes) {
      alteracao.situacao = AlteracaoProduto::Situacao::Novo;
      alteracao.texto = QStringLiteral("novo");
      alteracoes.push_back(std::move(alteracao));
      continue;
    }
    // Equal values are equal on the scale; only values that differ go through the layout.
    if (*antes == agora) continue;
    const QString texto = Diferencas(ComoABalancaRecebe(*antes, modelo, descartados),
                                     ComoABalancaRecebe(agora, modelo, descartados));
    // Values that differ can read back equal after the layout, for example when truncated alike;
    // no entry then.
    if (texto.isEmpty()) continue;
    alteracao.situacao = AlteracaoProduto::Situacao::Alterado;
    alteracao.texto = texto;
    alteracoes.push_back(std::move(alteracao));
  }
  // Removed entries come after all new and changed ones, in the record's own order.
  for (const ProdutoEnviado& enviado : registro.Produtos()) {
    if (presentes.count(enviado.Codigo)) continue;
    AlteracaoProduto alteracao;
    alteracao.situacao = AlteracaoProduto::Situacao::Removido;
    alteracao.Codigo = enviado.Codigo;
    alteracao.Descricao = enviado.Descricao;
    alteracao.texto = QStringLiteral("removido");
    alteracoes.push_back(std::move(alteracao));
  }
  return alteracoes;
}

}  // namespace cargabal
