// Filizola read back: CADTXT.TXT gives the items; SETORTXT.TXT joins by the item's position, NUTRI.TXT
// (one line per item with a nutrition title, all kept) and REC_ASS.TXT (each distinct line once) by the
// product code.

#include "cargabal/leitura/Juntar.h"
#include "cargabal/leitura/Leitores.h"
#include "cargabal/registro/Mapeadores.h"

namespace cargabal::leitura {
namespace {

using Item = TVektoCargaBalItem;

// 169 characters.
void produto(Campos& r, Item& item) {
  item.Codigo = static_cast<int32_t>(r.inteiro("Codigo", 6));
  item.Tipo = r.mapeado("Tipo", 1, TipoVendaFilizolaDoCodigo);
  item.Descricao = r.texto("Descricao", 22);
  item.ValorVenda = r.decimal("ValorVenda", 7, 2);
  item.Validade = static_cast<int16_t>(r.inteiro("Validade", 3));
  r.brancos(126);
  item.Tara().Valor = r.decimal("Tara.Valor", 4, 3);  // grams
}

// 25 characters.
struct Setor {
  QString descricao;
  int32_t tecla = 0;
};
int64_t setor(Campos& r, Setor& s) {
  s.descricao = r.texto("Setor.Descricao", 12);
  r.inteiro("Codigo", 6);
  const int64_t posicao = r.inteiro("Posicao", 4);
  s.tecla = static_cast<int32_t>(r.inteiro("Teclado.Tecla", 3));
  return posicao;
}

// 131 characters.
int64_t nutricional(Campos& r, TVektoCargaBalNutricional& n) {
  const int64_t codigo = r.inteiro("Codigo", 6);
  n.Descricao = r.texto("Nutricional.Descricao", 35);
  n.ValorEnergetico = static_cast<int32_t>(r.inteiro("Nutricional.ValorEnergetico", 5));
  r.zeros(4);
  n.Carboidrato = r.decimal("Nutricional.Carboidrato", 5, 1);
  r.zeros(4);
  n.Proteina = r.decimal("Nutricional.Proteina", 5, 1);
  r.zeros(4);
  n.GorduraTotal = r.decimal("Nutricional.GorduraTotal", 5, 1);
  r.zeros(4);
  n.GorduraSaturada = r.decimal("Nutricional.GorduraSaturada", 5, 1);
  r.zeros(4);
  n.GorduraTrans = r.decimal("Nutricional.GorduraTrans", 5, 1);
  r.zeros(4);
  n.Fibra = r.decimal("Nutricional.Fibra", 5, 1);
  r.zeros(4);
  r.constante(u"*****").constante(u"****").constante(u"*****").constante(u"****");
  n.Sodio = r.decimal("Nutricional.Sodio", 5, 1);
  r.zeros(4);
  return codigo;
}

// 865 characters.
int64_t receita(Campos& r, TVektoCargaBalInformacaoExtra& t) {
  r.brancos(12);
  const int64_t codigo = r.inteiro("Codigo", 6);
  t.Codigo = static_cast<int32_t>(r.inteiro("InformacaoExtra.Codigo", 6));
  t.Receita = r.texto("InformacaoExtra.Receita", 840);
  r.constante(u"@");
  return codigo;
}

}  // namespace

void LerFilizola(Contexto& c) {
  LerItens(c, 169, produto);
  // The position has four digits: the sector lines of the items after the 9,999th carry it cut, and no
  // item of that position is left to take them.
  constexpr int kMaiorPosicao = 9999;
  if (const ArquivoLido* setores = c.arquivo(TipoArquivo::Setores);
      setores && c.itens.Count() > kMaiorPosicao)
    c.avisos.push_back({setores->nome, 0,
                        QStringLiteral("a carga tem %1 itens e este arquivo liga cada linha ao item pela "
                                       "posição, com quatro dígitos: as linhas dos itens depois do 9999º não "
                                       "se ligam a eles e ficam de fora (o setor e a tecla desses itens não "
                                       "voltam)")
                            .arg(c.itens.Count())});
  const auto codigos = CodigosDosItens(c, [](const Item& i) { return i.Codigo; });
  // The sector line carries the item's position, counting from 1.
  Juntar<Setor>(
      c, TipoArquivo::Setores, 25, PosicoesDosItens(c), setor,
      [](Item& i, const Setor& s) {
        i.Setor().Descricao = s.descricao;
        i.Teclado().Tecla = s.tecla;
      },
      false);
  Juntar<TVektoCargaBalNutricional>(
      c, TipoArquivo::Nutricionais, 131, codigos, nutricional,
      [](Item& i, const TVektoCargaBalNutricional& n) { i.Nutricional() = n; }, false);
  Juntar<TVektoCargaBalInformacaoExtra>(
      c, TipoArquivo::Receitas, 865, codigos, receita,
      [](Item& i, const TVektoCargaBalInformacaoExtra& t) { i.InformacaoExtra() = t; }, false);
}

const Propriedades kPropriedadesFilizola = Unir(
    {Lista({"Codigo", "Tipo", "Descricao", "ValorVenda", "Validade", "Tara.Valor", "Setor.Descricao",
            "Teclado.Tecla", "Nutricional.Descricao", "InformacaoExtra.Codigo", "InformacaoExtra.Receita"}),
     NutrientesClassicos()});

}  // namespace cargabal::leitura
