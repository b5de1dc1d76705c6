#pragma once

#include <QString>

#include "cargabal/TVektoCargaBalItem.h"

namespace cargabal {

// The code mappers: one enumeration value in, its file code out.

QString CodigoTipoVenda(TVektoCargaBalTipoVenda Tipo);  // "0", "1", "2", "5"

// The one-character sale kind of the layouts that know only weight and unit. An EAN-13 sale kind
// has no code there: the run refuses the item (EVektoCargaBal naming its code and the model)
// instead of writing a record whose columns shift.
QString CodigoTipoVendaFilizola(const TVektoCargaBalItem& item);                            // "P", "U"
QString CodigoTipoVendaUrano(const TVektoCargaBalItem& item, TVektoCargaBalModelo modelo);  // "P", "U"
QString CodigoTipoVendaURF32(const TVektoCargaBalItem& item);                               // "0", "6"
QString CodigoTipoVendaRamuza(const TVektoCargaBalItem& item);                              // "0", "1"

QString CodigoTipoValidade(TVektoCargaBalTipoValidade TipoValidade);          // "D", "M"
QString CodigoUndPorcao(TVektoCargaBalNutriUndPorcao UndPorcao);              // "0" to "2"
QString CodigoUndPorcao429(TVEKTOCargaBalNutriUndPorcao429 UndPorcao429);     // "0", "1"
QString CodigoPartDecimal(TVektoCargaBalNutriPartdecimal PartDecimal);        // "0" to "5"
QString CodigoPartDecimal429(TVektoCargaBalNutriPartdecimal429 PartDecimal);  // "0" to "5"
QString CodigoMedCaseira(TVektoCargaBalNutriMedCaseira MedCaseira);           // "00" to "26"
QString CodigoMedCaseira429(TVektoCargaBalNutriMedCaseira429 MedCaseira);     // "00" to "28"
QString CodigoBooleano(bool valor);                                           // "1", "0"

}  // namespace cargabal
