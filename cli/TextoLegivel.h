#pragma once

#include <QString>
#include <QStringView>

namespace cargabal::cli {

// The name of a control character (U+0000 to U+001F and U+007F): "STX", "LF", "DEL"; empty for any
// other character. The Urano records carry these, and a terminal would act on them instead of showing them.
QString NomeControle(char16_t caractere);

// The text with each control character written as its name in angle brackets: "<STX>ABC<ETX>".
QString ComControlesNomeados(QStringView texto);

}  // namespace cargabal::cli
