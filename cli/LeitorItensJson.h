#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal::cli {

// A load-items document that breaks the contract. The message names the item (its position,
// counting from 1) and the property path: "Item 3, propriedade Nutricional.Sodio: ...".
class EItensJson : public ErroCargaBal {
 public:
  using ErroCargaBal::ErroCargaBal;
};

// The largest items document read, and the most items a load may have. Memory for a load is about
// the document's bytes while it is read, plus, for every item, its size with its sub-records
// (sizeof(TVektoCargaBalItem)) and two bytes per character of its texts: a document past these limits
// is refused before it can exhaust the memory of a shop's computer.
constexpr qsizetype kTamanhoMaximoDocumento = qsizetype(1) << 30;  // 1 GiB
constexpr int kMaximoItens = 1'000'000;

// Reads the document {"itens": [ {...}, ... ]} into a new item list, in document order.
//
// Each item and sub-record takes the property names of the model; a property left out keeps the
// value a new item has. Integers must be JSON integers within their property's range (int16 or
// int32); money is a string ("39.90", at most four decimals) or a number taken from its decimal text,
// never through a double; real values are numbers; enumerations are value names ("tpvPeso");
// QtdeAutomaticaPorcao429 is a boolean; texts are strings. A name repeated inside one object is
// refused rather than letting one of the two values win silently.
//
// The document is read with simdjson straight into the items. A syntax fault is told with its line
// and column (characters from 1) and, where it lies inside an item, the item and the property.
// Throws EItensJson at the first fault; nothing of a refused document is returned. The reading is
// fastest when SIMDJSON_PADDING bytes after the end of the text can be read (`folga`, the room left
// there: LerDocumento leaves it); otherwise the document is copied once.
std::unique_ptr<TVektoCargaBalItens> LerItensJson(QByteArrayView documento, qsizetype folga);
// The same with the array's spare capacity as the room.
std::unique_ptr<TVektoCargaBalItens> LerItensJson(const QByteArray& documento);

}  // namespace cargabal::cli
