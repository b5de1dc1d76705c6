#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "cargabal/modelo/TVektoCargaBalItem.h"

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

// The inverses, for reading a load back: the value whose code is `codigo`, none when no value has it.
std::optional<TVektoCargaBalTipoVenda> TipoVendaDoCodigo(QStringView codigo);
std::optional<TVektoCargaBalTipoVenda> TipoVendaFilizolaDoCodigo(QStringView codigo);
std::optional<TVektoCargaBalTipoVenda> TipoVendaUranoDoCodigo(QStringView codigo);
std::optional<TVektoCargaBalTipoVenda> TipoVendaURF32DoCodigo(QStringView codigo);
std::optional<TVektoCargaBalTipoVenda> TipoVendaRamuzaDoCodigo(QStringView codigo);
std::optional<TVektoCargaBalTipoValidade> TipoValidadeDoCodigo(QStringView codigo);
std::optional<TVektoCargaBalNutriUndPorcao> UndPorcaoDoCodigo(QStringView codigo);
std::optional<TVEKTOCargaBalNutriUndPorcao429> UndPorcao429DoCodigo(QStringView codigo);
std::optional<TVektoCargaBalNutriPartdecimal> PartDecimalDoCodigo(QStringView codigo);
std::optional<TVektoCargaBalNutriPartdecimal429> PartDecimal429DoCodigo(QStringView codigo);
std::optional<TVektoCargaBalNutriMedCaseira> MedCaseiraDoCodigo(QStringView codigo);
std::optional<TVektoCargaBalNutriMedCaseira429> MedCaseira429DoCodigo(QStringView codigo);
std::optional<bool> BooleanoDoCodigo(QStringView codigo);

}  // namespace cargabal
