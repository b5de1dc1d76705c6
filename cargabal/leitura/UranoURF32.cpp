// Urano URF32 read back: PRODUTOS.TXT gives the items; INFORMACOESNUTRICIONAIS.TXT has one line per item,
// in item order; RECEITAS.TXT (each distinct line once) goes to the items that PRODUTOSRECEITAS.TXT
// links to it, line for line. PRODUTOSINFORMACOESNUTRICIONAIS.TXT follows from the portions and is
// checked, not kept.

#include <QRegularExpression>

#include "cargabal/leitura/Juntar.h"
#include "cargabal/leitura/Leitores.h"
#include "cargabal/registro/Mapeadores.h"

namespace cargabal::leitura {
namespace {

using Item = TVektoCargaBalItem;

// The price field read back: blanks on the left, the integer digits with a comma between groups of
// three, a comma and two decimals ("1,234,50").
Dinheiro precoURF32(Campos& r) {
  const int coluna = r.posicao() + 1;
  QString digitos = r.textoEsquerda("ValorVenda", 9, u' ');
  const auto falhar = [&] {
    r.falharCampo("ValorVenda", coluna, QStringLiteral("\"%1\" não é um preço").arg(digitos));
  };
  // A price too long for the field keeps its first nine characters ("6,804,510" of "6,804,510,00"): the
  // integer digits kept, their last group completed with zeros and no cents, write those characters again.
  static const QRegularExpression kCortado(QStringLiteral("^-?\\d{1,3}(,\\d{3})*(,\\d?)?$"));
  const bool comCentavos = digitos.size() >= 4 && digitos[digitos.size() - 3] == u',';
  if (!comCentavos && digitos.size() == 9 && kCortado.match(digitos).hasMatch()) {
    QString inteiro = digitos;
    inteiro += QString(3 - (digitos.size() - digitos.lastIndexOf(u',') - 1), u'0');
    inteiro.remove(u',');
    if (std::optional<Dinheiro> valor = Dinheiro::lerTexto(inteiro)) return *valor;
  }
  if (digitos.size() < 4 || digitos[digitos.size() - 3] != u',') falhar();
  digitos.remove(u',');
  std::optional<Dinheiro> valor =
      Dinheiro::lerTexto(digitos.left(digitos.size() - 2) + u'.' + digitos.right(2));
  if (!valor) falhar();
  return *valor;
}

// 43 characters.
void produto(Campos& r, Item& item) {
  item.Codigo = static_cast<int32_t>(r.inteiro("Codigo", 6, u' '));
  r.constante(u"*");
  item.Tipo = r.mapeado("Tipo", 1, TipoVendaURF32DoCodigo);
  item.Descricao = r.texto("Descricao", 20);
  item.ValorVenda = precoURF32(r);
  item.Validade = static_cast<int16_t>(r.inteiro("Validade", 5, u' '));
  item.TipoValidade = r.mapeado("TipoValidade", 1, TipoValidadeDoCodigo);
}

// 57 characters.
int64_t nutricional(Campos& r, TVektoCargaBalNutricional& n) {
  const int64_t codigo = r.inteiro("Codigo", 5, u' ');
  n.Qtd = static_cast<int32_t>(r.inteiro("Nutricional.Qtd", 6));
  n.ValorEnergetico = static_cast<int32_t>(r.inteiro("Nutricional.ValorEnergetico", 5));
  n.Carboidrato = r.decimal("Nutricional.Carboidrato", 6, 1);
  n.Proteina = r.decimal("Nutricional.Proteina", 6, 1);
  n.GorduraTotal = r.decimal("Nutricional.GorduraTotal", 6, 1);
  n.GorduraSaturada = r.decimal("Nutricional.GorduraSaturada", 6, 1);
  n.GorduraTrans = r.decimal("Nutricional.GorduraTrans", 6, 1);
  n.Fibra = r.decimal("Nutricional.Fibra", 6, 1);
  n.Sodio = r.decimal("Nutricional.Sodio", 5, 2);
  return codigo;
}

// 11 characters: the product, then the table or recipe.
struct Ligacao {
  int64_t produto = 0;
  int64_t registro = 0;
};
int64_t ligacao(Campos& r, Ligacao& l) {
  l.produto = r.inteiro("Codigo", 6, u' ');
  l.registro = r.inteiro("Codigo", 5, u' ');
  return l.produto;
}

// 259 characters.
struct Receita {
  int64_t codigo = 0;
  QString texto;
};
void receita(Campos& r, Receita& t) {
  t.codigo = r.inteiro("Codigo", 4);
  r.brancos(1);
  t.texto = r.texto("InformacaoExtra.Receita", 254);
}

}  // namespace

void LerUranoURF32(Contexto& c) {
  LerItens(c, 43, produto);
  const auto codigos = CodigosDosItens(c, [](const Item& i) { return i.Codigo; });

  // Nutrition: the line of each item, in order; the table number repeats the product code (cut to five
  // digits). Vincular numbers the lines by their position here.
  Juntar<TVektoCargaBalNutricional>(
      c, TipoArquivo::Nutricionais, 57, std::vector<int64_t>(codigos.size(), 1),
      [](Campos& r, TVektoCargaBalNutricional& n) {
        nutricional(r, n);
        return int64_t{1};
      },
      [](Item& i, const TVektoCargaBalNutricional& n) { i.Nutricional() = n; }, false);
  if (const ArquivoLido* ligacoes = c.arquivo(TipoArquivo::ProdutosNutricionais)) {
    std::vector<Ligacao> lidas = LerRegistros<Ligacao>(ligacoes, 11, ligacao);
    std::vector<int64_t> codigoDaLinha;
    codigoDaLinha.reserve(lidas.size());
    for (const Ligacao& l : lidas) codigoDaLinha.push_back(l.produto);
    std::vector<int64_t> comPorcao(codigos.size(), 0);
    for (size_t i = 0; i < codigos.size(); ++i)
      if (c.itens.Items(static_cast<int>(i)).Nutricional().Qtd > 0) comPorcao[i] = codigos[i];
    Vincular(comPorcao, codigoDaLinha, *ligacoes, c.avisos, false);
  }

  // Recipes: the k-th link line was written together with the k-th recipe line.
  const std::vector<Receita> receitas = LerRegistros<Receita>(c.arquivo(TipoArquivo::Receitas), 259, receita);
  const ArquivoLido* ligacoesReceitas = c.arquivo(TipoArquivo::ProdutosReceitas);
  const std::vector<Ligacao> ligadas = LerRegistros<Ligacao>(ligacoesReceitas, 11, ligacao);
  std::vector<int64_t> produtoDaLinha;
  for (size_t k = 0; k < ligadas.size(); ++k) {
    if (k >= receitas.size()) {
      c.avisos.push_back({ligacoesReceitas->nome, static_cast<int>(k) + 1,
                          QStringLiteral("ligação sem receita correspondente; deixada de fora")});
      produtoDaLinha.push_back(0);
      continue;
    }
    produtoDaLinha.push_back(ligadas[k].produto);
  }
  for (size_t k = ligadas.size(); k < receitas.size(); ++k)
    c.avisos.push_back({NomeArquivo(c.modelo, TipoArquivo::Receitas), static_cast<int>(k) + 1,
                        QStringLiteral("receita a que nenhum produto se liga; deixada de fora")});
  if (ligacoesReceitas) {
    const std::vector<int> linhaDoItem =
        Vincular(codigos, produtoDaLinha, *ligacoesReceitas, c.avisos, false);
    for (size_t i = 0; i < linhaDoItem.size(); ++i)
      if (linhaDoItem[i] >= 0)
        c.itens.Items(static_cast<int>(i)).InformacaoExtra().Receita = receitas[linhaDoItem[i]].texto;
  }
}

const Propriedades kPropriedadesUranoURF32 =
    Unir({Lista({"Codigo", "Tipo", "Descricao", "ValorVenda", "Validade", "TipoValidade", "Nutricional.Qtd",
                 "InformacaoExtra.Receita"}),
          NutrientesClassicos()});

}  // namespace cargabal::leitura
