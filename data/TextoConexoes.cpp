#include "data/TextoConexoes.h"

#include <QStringDecoder>
#include <optional>

#include "cargabal/registro/Windows1252.h"
#include "data/ErroBanco.h"

namespace {

[[noreturn]] void codificacaoInvalida(const QString& arquivo, const QString& motivo) {
  throw ErroBanco(QStringLiteral("O arquivo de conexões '%1' %2. Salve-o como UTF-8 ou ANSI (Windows-1252).")
                      .arg(arquivo, motivo));
}

// Text saved as UTF-16 without a mark has a NUL beside each of its first ASCII characters ("[L",
// "; "...), which no INI file in a one-byte encoding has.
bool pareceUtf16SemMarca(const QByteArray& bytes) {
  if (bytes.size() < 4) return false;
  const auto ascii = [&](int i) { return bytes[i] != 0 && static_cast<unsigned char>(bytes[i]) < 0x80; };
  const auto nulo = [&](int i) { return bytes[i] == 0; };
  return (ascii(0) && nulo(1) && ascii(2) && nulo(3)) || (nulo(0) && ascii(1) && nulo(2) && ascii(3));
}

}  // namespace

QString DecodificarArquivoConexoes(const QByteArray& bytes, const QString& arquivo) {
  // A byte-order mark names the encoding; only the UTF encodings have one.
  const std::optional<QStringConverter::Encoding> marcada = QStringConverter::encodingForData(bytes);
  if (marcada && *marcada != QStringConverter::Utf8) {
    QStringDecoder decodificador(*marcada);
    QString texto = decodificador.decode(bytes);
    // The decoder lets a half of a surrogate pair and a last unit cut short through.
    const bool utf32 = *marcada == QStringConverter::Utf32LE || *marcada == QStringConverter::Utf32BE;
    if (decodificador.hasError() || !texto.isValidUtf16() || bytes.size() % (utf32 ? 4 : 2) != 0)
      codificacaoInvalida(arquivo,
                          QStringLiteral("começa como texto %1, mas o resto não é válido nessa codificação")
                              .arg(QString::fromLatin1(QStringConverter::nameForEncoding(*marcada))));
    return texto;
  }
  if (pareceUtf16SemMarca(bytes))
    codificacaoInvalida(arquivo,
                        QStringLiteral("parece estar em UTF-16 sem a marca de ordem dos bytes (BOM)"));

  QStringDecoder utf8(QStringDecoder::Utf8);  // skips a UTF-8 mark
  QString texto = utf8.decode(bytes);
  if (!utf8.hasError()) return texto;
  if (marcada)
    codificacaoInvalida(arquivo, QStringLiteral("começa como texto UTF-8, mas o resto não é UTF-8 válido"));
  // Not UTF-8: a file saved by a Windows tool in the ANSI code page.
  return cargabal::DecodificarWindows1252(bytes);
}
