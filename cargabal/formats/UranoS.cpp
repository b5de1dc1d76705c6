// Urano S: PRODUTOS.TXT like the Urano load, with a wider product record whose checksum leaves
// out the two framing characters and is written in lower case. Every price with the point.

#include "cargabal/formats/Escritores.h"
#include "cargabal/formats/UranoRegistros.h"
#include "cargabal/registro/Mapeadores.h"
#include "cargabal/registro/Primitivas.h"

namespace cargabal {
namespace {

// 90 characters.
Registro produto(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  Registro r = g.registro();
  r.controle("DLE", kDLE)
      .controle("STX", kSTX)
      .inteiro("Codigo", item.Codigo, 6)
      .codigo("Tipo", CodigoTipoVendaUrano(item, g.Modelo))
      .texto("Descricao", item.Descricao, 30)
      .livre("ValorVenda", PrecoUrano(item.ValorVenda, u'.'))
      .validadeEmDias("Validade", item.Validade, item.TipoValidade == tpvMeses, 4)
      .constante(u"D0000")
      .brancos(28);
  const int32_t soma = SomarCaracteres(QStringView(r.linha()).sliced(2));  // the body only
  r.livre("SomaVerificacao", HexMinusculo(soma, 4)).controle("ETX", kETX);
  return r;
}

}  // namespace

void GerarUranoS(ExecucaoCarga& g) {
  GerarRegistrosUrano(g, produto, u'.');
}

}  // namespace cargabal
