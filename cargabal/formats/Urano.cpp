// Urano: PRODUTOS.TXT of framed records (kind character, STX, fields, checksum, ETX), one product
// record per item followed by its nutrition and recipe records. Prices with the comma.

#include "cargabal/formats/Escritores.h"
#include "cargabal/formats/UranoRegistros.h"

namespace cargabal {
namespace {

// 47 characters.
Registro produto(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  Registro r = g.registro();
  r.controle("LF", kLF).controle("STX", kSTX);
  IdentificacaoUrano(r, g, item, u',', true);
  SomaVerificacaoUrano(r).controle("ETX", kETX);
  return r;
}

}  // namespace

void GerarUrano(ExecucaoCarga& g) {
  GerarRegistrosUrano(g, produto, u',');
}

}  // namespace cargabal
