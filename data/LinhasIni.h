#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The lines of an INI file as the Windows profile functions read them; the window's settings file
// (ArquivoIni) and the connection file "dbxconnections.ini" (TSQLConnection) are both read by these
// rules, from the text DecodificarArquivoConexoes makes of the file's bytes.

// "[name]", blanks allowed around the line and the name: the section's name.
bool NomeSecaoIni(QStringView linha, QString* nome);
// "key = value": the key and the value without the blanks around them, and a value wrapped in a
// matching pair of quotes without them. Lines that begin with ";" or "#" are comments.
bool ChaveValorIni(QStringView linha, QString* chave, QString* valor);
// Section and key names compare without regard to letter case.
bool MesmoNomeIni(QStringView a, QStringView b);

// The lines of the INI file `caminho` (byte-order mark and carriage returns dropped). Reading never
// fails: a missing or unreadable file has no lines, and one that cannot be decoded is read as UTF-8.
QStringList LinhasArquivoIni(const QString& caminho);
// The value of `chave` in the section `secao` of those lines; empty when the section or the key is missing.
QString ValorIni(const QStringList& linhas, QStringView secao, QStringView chave);
