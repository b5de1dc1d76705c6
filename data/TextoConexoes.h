#pragma once

#include <QByteArray>
#include <QString>

// The text of a connection file as a shop's editors save it: UTF-8 with or without a byte-order mark,
// UTF-16 (little or big endian) or UTF-32 with a byte-order mark (Windows Notepad's "Unicode"), or
// the Windows ANSI code page (Windows-1252) of older tools. A file that cannot be read as any of them
// (a byte-order mark followed by invalid text, or UTF-16 without a mark) throws ErroBanco naming the
// file, instead of being read as a text without the expected entries.
QString DecodificarArquivoConexoes(const QByteArray& bytes, const QString& arquivo);
