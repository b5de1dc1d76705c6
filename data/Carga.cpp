#include "data/Carga.h"

#include <QDir>

#include "cargabal/modelo/Modelos.h"
#include "data/ModelosNaJanela.h"
#include "data/TClientDataSet.h"

std::optional<cargabal::TVektoCargaBalModelo> ModeloDoFormato(const QString& formato) {
  for (const cargabal::TVektoCargaBalModelo modelo : cargabal::ModelosDaJanela())
    if (formato == cargabal::TextoModelo(modelo)) return modelo;
  return std::nullopt;
}

QString PastaCarga(const QString& pastaExecutavel, cargabal::TVektoCargaBalModelo modelo) {
  const QString nome = cargabal::NomePastaModelo(modelo);
  QString pasta = QDir::fromNativeSeparators(pastaExecutavel);
  while (pasta.size() > 1 && pasta.endsWith(u'/')) pasta.chop(1);
  return QDir::toNativeSeparators(pasta + QStringLiteral("/Arquivos Balança/") + nome + u'/');
}

QString FiltroDescricao(const QString& texto) {
  QString literal = texto + u'%';
  literal.replace(u'\'', QStringLiteral("''"));
  return QStringLiteral("PRODUTO_NOME LIKE'") + literal + u'\'';
}

void AdicionarItens(TClientDataSet& cds, cargabal::TVektoCargaBalItens& itens, bool somenteMarcados) {
  cds.First();
  const int quantos = cds.RecordCount();
  for (int i = 1; i <= quantos; ++i) {
    if (!somenteMarcados ||
        cds.FieldAsString(QStringLiteral("TARCALC_STATUSINSERCAO")) == QStringLiteral("T"))
      PreencherItem(cds, i, itens.New());
    cds.Next();
  }
}

void PreencherItem(const TClientDataSet& cds, int posicao, cargabal::TVektoCargaBalItem& item) {
  item.ModeloEtiqueta = 1;
  item.Tipo = cargabal::tpvPeso;
  item.Codigo = cds.FieldAsInteger(QStringLiteral("COD"));
  item.Descricao = cds.FieldAsString(QStringLiteral("PRODUTO_NOME"));
  item.ValorVenda = cds.FieldAsMoney(QStringLiteral("PRECO"));
  item.Validade = static_cast<int16_t>(cds.FieldAsInteger(QStringLiteral("VALIDADE")));
  item.InformacaoExtra().Receita = QStringLiteral("Receita do item %1").arg(posicao);
  item.Setor().Codigo = 1;
  item.Setor().Descricao = cds.FieldAsString(QStringLiteral("SETOR_NOME"));
}
