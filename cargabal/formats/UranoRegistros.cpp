/*
 * Builds the records shared by the Urano and Urano S loads. Each record opens with a kind
 * character and STX, then takes the identification columns from IdentificacaoUrano, and closes
 * with the checksum and ETX. The checksum sums the line built so far, so it must come after every
 * other column. GerarRegistrosUrano runs the per-item loop: it takes the product record from the
 * caller and adds the nutrition and recipe records to the same Produtos file under the item's
 * index.
 */
#include "cargabal/formats/UranoRegistros.h"

#include "cargabal/registro/Mapeadores.h"
#include "cargabal/registro/Primitivas.h"

namespace cargabal {

QString PrecoUrano(Dinheiro valor, QChar separador) {
  const int64_t centavos = valor.escaladoMeioPar(2);
  // The magnitude is taken in unsigned arithmetic, so even the most negative cent count negates
  // without overflow.
  uint64_t magnitude = centavos < 0 ? 0 - static_cast<uint64_t>(centavos) : centavos;
  // Filled from the right: two decimals, the separator, then at least six integer digits.
  char16_t texto[32];
  int inicio = 32;
  for (int k = 0; k < 2; ++k, magnitude /= 10) texto[--inicio] = u'0' + magnitude % 10;
  texto[--inicio] = separador.unicode();
  // The loop goes past six digits while digits remain: 123456789 cents gives 1234567,89, seven
  // integer digits and one column wider.
  for (int k = 0; k < 6 || magnitude != 0; ++k, magnitude /= 10) texto[--inicio] = u'0' + magnitude % 10;
  if (centavos < 0) texto[--inicio] = u'-';
  return QString(reinterpret_cast<const QChar*>(texto + inicio), 32 - inicio);
}

Registro& IdentificacaoUrano(Registro& r, const ExecucaoCarga& g, const TVektoCargaBalItem& item,
                             QChar separador, bool registroDoProduto) {
  return r.inteiro("Codigo", item.Codigo, 5)
      .codigo("Tipo", CodigoTipoVendaUrano(item, g.Modelo))
      .texto("Descricao", item.Descricao, 20)
      .livre("ValorVenda", PrecoUrano(item.ValorVenda, separador))
      .validadeEmDias("Validade", item.Validade, registroDoProduto && item.TipoValidade == tpvMeses, 4)
      .constante(u"D");
}

Registro& SomaVerificacaoUrano(Registro& r) {
  // Any column added after this call would be left out of the sum.
  return r.livre("SomaVerificacao", HexMaiusculo(SomarCaracteres(r.linha()), 4));
}

Registro RegistroNutricionalUrano(const ExecucaoCarga& g, const TVektoCargaBalItem& item, QChar separador) {
  Registro r = g.registro();
  r.controle("VT", kVT).controle("STX", kSTX);
  // registroDoProduto stays false here, so a shelf life in months is not noted again on this
  // record.
  IdentificacaoUrano(r, g, item, separador);
  r.brancos(209);
  SomaVerificacaoUrano(r).controle("ETX", kETX);
  return r;
}

Registro RegistroReceitaUrano(const ExecucaoCarga& g, const TVektoCargaBalItem& item, QChar separador) {
  Registro r = g.registro();
  r.controle("FF", kFF).controle("STX", kSTX);
  IdentificacaoUrano(r, g, item, separador);
  // The recipe takes the place of the nutrition columns when the item has nutrition facts.
  if (item.Nutricional().Qtd <= 0) r.brancos(209);
  r.texto("InformacaoExtra.Receita", item.InformacaoExtra().Receita, 615);
  SomaVerificacaoUrano(r).controle("ETX", kETX);
  return r;
}

void GerarRegistrosUrano(ExecucaoCarga& g, RegistroProdutoUrano produto, QChar separador) {
  // Each item's records go in the order product, nutrition, recipe, all tagged with the item's
  // index i.
  for (int i = 0; i < g.N; ++i) {
    const TVektoCargaBalItem& item = g.Produtos.Items(i);
    g.adicionar(TipoArquivo::Produtos, i, produto(g, item));
    if (item.Nutricional().Qtd > 0)
      g.adicionar(TipoArquivo::Produtos, i, RegistroNutricionalUrano(g, item, separador));
    if (!item.InformacaoExtra().Receita.isEmpty())
      g.adicionar(TipoArquivo::Produtos, i, RegistroReceitaUrano(g, item, separador));
    // Progress is reported once per item, after all of its records are added.
    g.informarProduto(i);
  }
}

}  // namespace cargabal
