#pragma once

#include <QByteArray>

#include "cargabal/leitura/Leitura.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal::cli {

// The load-items document ({"itens": [...]}, UTF-8) of the items, with the properties in
// `propriedades` only: what `cargabal ler` writes and `cargabal gerar` reads. Money goes out as the
// exact decimal text ("39.90"), enumerations by their value names. Every carried property of the item
// itself is written; of a sub-record only those that differ from a new item's (the reader of the
// document gives the others that value), and a sub-record with none is left out.
QByteArray EscreverItensJson(const TVektoCargaBalItens& itens, const leitura::Propriedades& propriedades);

}  // namespace cargabal::cli
