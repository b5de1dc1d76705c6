#pragma once

#include <QByteArray>
#include <QString>

#include "cargabal/leitura/Leitura.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal::cli {

// The load-items document ({"itens": [...]}, UTF-8) of the items, with the properties in
// `propriedades` only: what `cargabal ler` writes and `cargabal gerar` reads. Money goes out as the
// exact decimal text ("39.90"), enumerations by their value names. Every carried property of the item
// itself is written; of a sub-record only those that differ from a new item's (the reader of the
// document gives the others that value), and a sub-record with none is left out.
QByteArray EscreverItensJson(const TVektoCargaBalItens& itens, const leitura::Propriedades& propriedades);

// Every property that some model's layout carries: the document of items that no single load limits
// (`exportar --itens-saida`), which `verificar`, `previa` and `gerar` read for any model.
const leitura::Propriedades& PropriedadesDeTodosOsModelos();

// Writes the document to `caminho` whole or not at all (a temporary file, renamed over it); throws
// ErroCargaBal naming the file when it cannot.
void GravarDocumentoItens(const QString& caminho, const QByteArray& documento);

}  // namespace cargabal::cli
