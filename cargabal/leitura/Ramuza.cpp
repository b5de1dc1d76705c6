// Ramuza read back: RAMUZA_ORIGINAL.TXT, one 192-character line per item.

#include "cargabal/leitura/Juntar.h"
#include "cargabal/leitura/Leitores.h"
#include "cargabal/registro/Mapeadores.h"

namespace cargabal::leitura {
namespace {

// One nutrition group: its number, the portion (which every group repeats) and a three-character value.
Campos& grupo(Campos& r, const char16_t* numero, TVektoCargaBalNutricional& n) {
  // The group number is checked as fixed text, so a group out of its place is a fault that names
  // its column.
  r.constante(numero);
  // The column is taken before the read, so a differing portion is reported where the portion
  // starts and not after it.
  const int coluna = r.posicao() + 1;
  // The item holds one portion, read from group 01 into Nutricional.Qtd, and every later group
  // must repeat it because nothing could keep a different one. Returning r lets the caller read
  // the group's value right after.
  if (r.inteiro("Nutricional.Qtd", 5) != n.Qtd)
    r.falharCampo("Nutricional.Qtd", coluna, QStringLiteral("a porção difere da do primeiro grupo"));
  return r;
}

// 192 characters.
void produto(Campos& r, TVektoCargaBalItem& item) {
  TVektoCargaBalNutricional& n = item.Nutricional();
  r.inteiro("Sequencia", 4);
  r.constante(u"A").constante(u"0");
  item.Codigo = static_cast<int32_t>(r.inteiro("Codigo", 6));
  item.ValorVenda = r.decimal("ValorVenda", 6, 2);
  item.Tipo = r.mapeado("Tipo", 1, TipoVendaRamuzaDoCodigo);
  item.Validade = static_cast<int16_t>(r.inteiro("Validade", 3));
  r.zeros(13);
  // Four decimals, so "01500" reads as 0.1500.
  item.Tara().Valor = r.decimal("Tara.Valor", 5, 4);  // ten-thousandths of a kilogram
  item.ModeloEtiqueta = static_cast<int16_t>(r.inteiro("ModeloEtiqueta", 2));
  r.constante(u"01");
  n.Qtd = static_cast<int32_t>(r.inteiro("Nutricional.Qtd", 5));
  // Group 01 carries the energy as a whole number. Groups 02 to 08 put two decimals in their three
  // characters, so "125" reads as 1.25.
  n.ValorEnergetico = static_cast<int32_t>(r.inteiro("Nutricional.ValorEnergetico", 3));
  n.Carboidrato = grupo(r, u"02", n).decimal("Nutricional.Carboidrato", 3, 2);
  n.Proteina = grupo(r, u"03", n).decimal("Nutricional.Proteina", 3, 2);
  n.GorduraTotal = grupo(r, u"04", n).decimal("Nutricional.GorduraTotal", 3, 2);
  n.GorduraSaturada = grupo(r, u"05", n).decimal("Nutricional.GorduraSaturada", 3, 2);
  n.GorduraTrans = grupo(r, u"06", n).decimal("Nutricional.GorduraTrans", 3, 2);
  n.Fibra = grupo(r, u"07", n).decimal("Nutricional.Fibra", 3, 2);
  n.Sodio = grupo(r, u"08", n).decimal("Nutricional.Sodio", 3, 2);
  // Each group is 2 + 5 + 3 = 10 characters, so the four empty ones take 40.
  r.zeros(40);  // groups 9 to 12
  r.constante(u"##");
  item.Descricao = r.texto("Descricao", 24);
  r.constante(u"####");
}

}  // namespace

void LerRamuza(Contexto& c) {
  // 192 is the sum of produto's reads: 52 before group 02, seven groups of 10, the 40 zeros, and
  // 30 for the marks and the description.
  LerItens(c, 192, produto);
}

const Propriedades kPropriedadesRamuza =
    Unir({Lista({"Codigo", "ValorVenda", "Tipo", "Validade", "Tara.Valor", "ModeloEtiqueta", "Descricao",
                 "Nutricional.Qtd"}),
          NutrientesClassicos()});

}  // namespace cargabal::leitura
