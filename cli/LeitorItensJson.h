#pragma once

#include <QByteArray>
#include <memory>

#include "cargabal/EVektoCargaBal.h"
#include "cargabal/TVektoCargaBalItens.h"

namespace cargabal::cli {

// A load-items document that breaks the contract. The message names the item (its position,
// counting from 1) and the property path: "Item 3, propriedade Nutricional.Sodio: ...".
class EItensJson : public ErroCargaBal {
 public:
  using ErroCargaBal::ErroCargaBal;
};

// Reads the document {"itens": [ {...}, ... ]} into a new item list, in document order.
//
// Each item and sub-record takes the property names of the model; a property left out keeps the
// value a new item has. Integers must be JSON integers within their property's range (int16 or
// int32); money is a string ("39.90", at most four decimals) or a number taken from its decimal text,
// never through a double; real values are numbers; enumerations are value names ("tpvPeso");
// QtdeAutomaticaPorcao429 is a boolean; texts are strings. A name repeated inside one object is
// refused rather than letting one of the two values win silently.
//
// Throws EItensJson at the first fault; nothing of a refused document is returned.
std::unique_ptr<TVektoCargaBalItens> LerItensJson(const QByteArray& documento);

}  // namespace cargabal::cli
