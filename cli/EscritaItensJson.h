#pragma once

#include <QByteArray>

#include "cargabal/TVektoCargaBalItens.h"
#include "cargabal/leitura/Leitura.h"

namespace cargabal::cli {

// The load-items document ({"itens": [...]}, UTF-8) of the items, with the properties in
// `propriedades` only: what `cargabal ler` writes and `cargabal gerar` reads. Money goes out as the
// exact decimal text ("39.90"), enumerations by their value names. A sub-record is left out of an item
// when every property of it that is written still holds the value a new item has.
QByteArray EscreverItensJson(const TVektoCargaBalItens& itens, const leitura::Propriedades& propriedades);

}  // namespace cargabal::cli
