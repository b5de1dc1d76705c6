#pragma once

#include <QByteArray>
#include <QString>

namespace cargabal {

// Load files are Windows-1252, one byte per character. A UTF-16 code unit that the code page
// cannot hold becomes one "?", so no field ever changes its width.
constexpr char kSubstituto = '?';

// The Windows-1252 byte of a code unit, or 0 when the code page has none (NUL itself maps to 0
// as well; callers that care test RepresentavelWindows1252).
char ByteWindows1252(char16_t unidade);
bool RepresentavelWindows1252(char16_t unidade);
bool RepresentavelWindows1252(QStringView texto);

// Appends the text's bytes to `destino`.
void CodificarWindows1252(QStringView texto, QByteArray& destino);
// Writes the text's bytes (one per code unit) at `saida`; returns the position after the last.
char* CodificarWindows1252(QStringView texto, char* saida);

// The text of Windows-1252 bytes.
QString DecodificarWindows1252(QByteArrayView bytes);

}  // namespace cargabal
