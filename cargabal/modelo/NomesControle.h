#pragma once

#include <QString>
#include <QStringView>

namespace cargabal {

// The name of a control character (C0 U+0000 to U+001F, DEL, C1 U+0080 to U+009F): "STX", "LF", "DEL",
// "NEL"; empty for any other character. The Urano records carry these, and a terminal or a message box
// would act on them instead of showing them.
QString NomeControle(char16_t caractere);

// The text with each control character written as its name in angle brackets: "<STX>ABC<ETX>".
QString ComControlesNomeados(QStringView texto);

}  // namespace cargabal
