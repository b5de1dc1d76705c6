/*
 * Turns product rows into scale load items. ModeloDoFormato maps a format text to one of the
 * window's models, and PastaCarga builds that model's load folder under the executable's folder.
 * AdicionarItens fills one new item per selected product through PreencherItem. CasaDescricao
 * tests a product name against a LIKE text that gets an implied trailing "%".
 */
#include "data/Carga.h"

#include <QDir>

#include "cargabal/modelo/Modelos.h"
#include "data/ModelosNaJanela.h"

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

void PreencherItem(const Produto& produto, int posicao, cargabal::TVektoCargaBalItem& item) {
  item.ModeloEtiqueta = 1;
  item.Tipo = cargabal::tpvPeso;
  item.Codigo = produto.codigo;
  item.Descricao = produto.nome;
  item.ValorVenda = produto.preco;
  item.Validade = static_cast<int16_t>(produto.validade);
  item.InformacaoExtra().Receita = QStringLiteral("Receita do item %1").arg(posicao);
  item.Setor().Codigo = 1;
  item.Setor().Descricao = produto.setorNome;
}

void AdicionarItens(const std::vector<Produto>& produtos, const std::vector<char>& marcas,
                    cargabal::TVektoCargaBalItens& itens) {
  for (size_t i = 0; i < produtos.size(); ++i)
    if (marcas.empty() || (i < marcas.size() && marcas[i] != 0))
      PreencherItem(produtos[i], static_cast<int>(i) + 1, itens.New());
}

bool CasaDescricao(const QString& nome, const QString& texto) {
  // Without "%" or "_", LIKE 'texto%' is a plain prefix test.
  if (!texto.contains(u'%') && !texto.contains(u'_')) return nome.startsWith(texto);
  // LIKE 'texto%': "%" any run of characters, "_" exactly one; a "%" remembers where to retry.
  const QString padrao = texto + u'%';
  qsizetype n = 0, p = 0, coringa = -1, retomada = 0;
  while (n < nome.size()) {
    if (p < padrao.size() && padrao[p] == u'%') {
      // Remembers the "%" itself and the name position where its run began; a later mismatch comes
      // back to it.
      coringa = p++;
      retomada = n;
    } else if (p < padrao.size() && (padrao[p] == u'_' || padrao[p] == nome[n])) {
      ++n;
      ++p;
    } else if (coringa >= 0) {
      // Backtracking: the "%" swallows one more character and matching restarts after it. Example:
      // name "ABXC", pattern "A%C%" skips "B" and then "X" before "C" matches.
      p = coringa + 1;
      n = ++retomada;
    } else {
      return false;
    }
  }
  while (p < padrao.size() && padrao[p] == u'%') ++p;
  return p == padrao.size();
}
