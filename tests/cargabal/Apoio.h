#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "cargabal/carga/TVektoCargaBal.h"

namespace cargabal::teste {

// The side files of a Filizola load, which the window's loads leave out of the folder.
inline const QStringList kLateraisFilizola = {QStringLiteral("NUTRI.TXT"), QStringLiteral("REC_ASS.TXT"),
                                              QStringLiteral("SETORTXT.TXT")};

// Shows control characters by name and other non-ASCII characters as \uXXXX, so that a failing
// comparison of framed records can be read.
inline std::string Legivel(const QString& texto) {
  static const char* const kNomes[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                         "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                         "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                         "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  std::string saida;
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u < 32) {
      saida += '<';
      saida += kNomes[u];
      saida += '>';
    } else if (u < 127) {
      saida += static_cast<char>(u);
    } else {
      saida += QString(c).toStdString();
    }
  }
  return saida;
}

inline QByteArray LerArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) return QByteArray();
  return arquivo.readAll();
}

// The lines of a Windows-1252 load file, without their CR LF.
inline QStringList LinhasArquivo(const QString& caminho) {
  QString texto = QString::fromLatin1(LerArquivo(caminho));
  QStringList linhas = texto.split(QStringLiteral("\r\n"));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

// The bytes of a text in Windows-1252 (as a QString of Latin-1 code points per byte).
inline QString EmBytes(const QByteArray& bytes) {
  return QString::fromLatin1(bytes);
}

}  // namespace cargabal::teste

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* os) {
  *os << '"' << cargabal::teste::Legivel(texto) << '"';
}
inline void PrintTo(const QStringList& lista, std::ostream* os) {
  *os << "[";
  for (const QString& s : lista) *os << "\n  \"" << cargabal::teste::Legivel(s) << "\"";
  *os << "]";
}
QT_END_NAMESPACE
