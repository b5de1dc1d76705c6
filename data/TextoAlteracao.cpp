/*
 * Builds the operator's text for one product's change: a fixed word for a new or removed product,
 * otherwise each field that differs as "label old → new", checked in a fixed order from price to
 * label model and joined by "; ". The helpers format each kind of value: prices with a decimal
 * comma, empty texts as "(vazio)", and sale types by their enum name.
 */
#include "data/TextoAlteracao.h"

#include <QStringList>
#include <string_view>

#include "cargabal/modelo/Enumeracoes.h"

namespace cargabal {
namespace {

QString TextoPreco(Dinheiro valor) {
  // Swaps the decimal point of Dinheiro's text for a comma, so "39.90" reads "39,90".
  return valor.texto().replace(u'.', u',');
}

QString TextoOuVazio(const QString& texto) {
  // Keeps an emptied field visible: "ALCATRA → (vazio)" rather than a bare arrow.
  return texto.isEmpty() ? QStringLiteral("(vazio)") : texto;
}

QString NomeTipo(TVektoCargaBalTipoVenda tipo) {
  const std::string_view nome = NomeDe(tipo);
  return QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
}

}  // namespace

QString Diferencas(const ProdutoEnviado& antes, const ProdutoEnviado& agora) {
  QStringList partes;
  // Each differing field adds one "label old → new" piece; the labels are UTF-8 literals because
  // of their accents.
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
  // With no field differing nothing is appended, so the result is empty.
  return partes.join(QStringLiteral("; "));
}

QString TextoAlteracao(const AlteracaoProduto& alteracao) {
  switch (alteracao.situacao) {
    case AlteracaoProduto::Situacao::Novo:
      return QStringLiteral("novo");
    case AlteracaoProduto::Situacao::Removido:
      return QStringLiteral("removido");
    case AlteracaoProduto::Situacao::Alterado:
      break;
  }
  // Only Alterado reaches here; the other two cases return a fixed word.
  return Diferencas(alteracao.antes, alteracao.agora);
}

}  // namespace cargabal
