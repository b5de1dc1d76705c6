/*
 * Names ASCII control characters for reports. NomeControle maps codes 0 to 31 and 0x7F to their
 * short names, and ComControlesNomeados writes each one as <name> in a copy of the text, so "A\tB"
 * becomes "A<HT>B".
 */
#include "cli/TextoLegivel.h"

namespace cargabal::cli {

QString NomeControle(char16_t caractere) {
  static const char* const kNomes[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                         "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                         "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                         "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  if (caractere < 32) return QString::fromLatin1(kNomes[caractere]);
  if (caractere == 0x7F) return QStringLiteral("DEL");
  // Any other character gets an empty name, which ComControlesNomeados takes as "copy unchanged".
  return QString();
}

QString ComControlesNomeados(QStringView texto) {
  QString saida;
  saida.reserve(texto.size());
  for (QChar c : texto) {
    const QString nome = NomeControle(c.unicode());
    if (nome.isEmpty())
      saida.append(c);
    else
      saida.append(u'<' + nome + u'>');
  }
  return saida;
}

}  // namespace cargabal::cli
