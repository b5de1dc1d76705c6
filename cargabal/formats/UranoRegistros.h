// What the Urano and Urano S loads share: the framing characters, the price pattern, the columns
// that identify the product in every record, the checksum, and the nutrition and recipe records.

#pragma once

#include <QString>

#include "cargabal/formats/ExecucaoCarga.h"

namespace cargabal {

inline constexpr char16_t kSTX = 0x02;
inline constexpr char16_t kETX = 0x03;
inline constexpr char16_t kLF = 0x0A;   // Urano product record
inline constexpr char16_t kVT = 0x0B;   // nutrition record
inline constexpr char16_t kFF = 0x0C;   // recipe record
inline constexpr char16_t kDLE = 0x10;  // Urano S product record

// At least six integer digits, the separator, two decimals, halves to the even cent: 12.345 gives
// 000012,34. A negative price takes a "-" in front, so that price and the later columns grow
// by one, as they do for a price of 1000000 or more. The separator is fixed by the layout,
// never by the machine's regional settings.
QString PrecoUrano(Dinheiro valor, QChar separador);

// Columns 3 to 42 of every Urano record (40 characters with a price below 1000000). The shelf life
// goes out in days ("D"); one the item gives in months is noted once, on the product record
// (`registroDoProduto`), though every record of the item repeats it.
Registro& IdentificacaoUrano(Registro& r, const ExecucaoCarga& g, const TVektoCargaBalItem& item,
                             QChar separador, bool registroDoProduto = false);

// The checksum of the whole line so far, control characters included: upper-case hexadecimal,
// at least four digits.
Registro& SomaVerificacaoUrano(Registro& r);

// 256 characters; the nutrition values themselves are not part of the layout.
Registro RegistroNutricionalUrano(const ExecucaoCarga& g, const TVektoCargaBalItem& item, QChar separador);
// 871 characters, or 662 when the item also has a nutrition record.
Registro RegistroReceitaUrano(const ExecucaoCarga& g, const TVektoCargaBalItem& item, QChar separador);

using RegistroProdutoUrano = Registro (*)(const ExecucaoCarga& g, const TVektoCargaBalItem& item);

// The loop of both writers: per item its product record, then the nutrition record when it has
// nutrition facts and the recipe record when it has a recipe, then the progress report.
void GerarRegistrosUrano(ExecucaoCarga& g, RegistroProdutoUrano produto, QChar separador);

}  // namespace cargabal
