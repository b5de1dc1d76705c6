/*
 * Names control characters from two fixed 32-entry tables and rewrites a text with those names in
 * angle brackets, so that the characters show up as text.
 */
#include "cargabal/modelo/NomesControle.h"

namespace cargabal {

QString NomeControle(char16_t caractere) {
  // Indexed by the code point itself, U+0000 to U+001F.
  static const char* const kNomesC0[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                           "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                           "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                           "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  static const char* const kNomesC1[32] = {"PAD", "HOP", "BPH", "NBH", "IND", "NEL", "SSA", "ESA",
                                           "HTS", "HTJ", "VTS", "PLD", "PLU", "RI",  "SS2", "SS3",
                                           "DCS", "PU1", "PU2", "STS", "CCH", "MW",  "SPA", "EPA",
                                           "SOS", "SGC", "SCI", "CSI", "ST",  "OSC", "PM",  "APC"};
  // char16_t is unsigned, so this single test covers exactly U+0000 to U+001F.
  if (caractere < 32) return QString::fromLatin1(kNomesC0[caractere]);
  if (caractere == 0x7F) return QStringLiteral("DEL");
  // C1 is indexed from U+0080: U+0085 gives index 5, "NEL".
  if (caractere >= 0x80 && caractere < 0xA0) return QString::fromLatin1(kNomesC1[caractere - 0x80]);
  return QString();
}

QString ComControlesNomeados(QStringView texto) {
  QString saida;
  saida.reserve(texto.size());
  for (QChar c : texto) {
    // Each UTF-16 unit is tested alone; surrogate halves lie above U+D7FF and are copied
    // unchanged.
    const QString nome = NomeControle(c.unicode());
    if (nome.isEmpty())
      saida.append(c);
    else
      saida.append(u'<' + nome + u'>');
  }
  return saida;
}

}  // namespace cargabal
