// Two byte rules that the layouts' tests do not reach: the code points Windows-1252 leaves without a
// character, and the letter case of the four capitals that live outside the Latin-1 block.
#include <gtest/gtest.h>

#include "cargabal/ListaLinhas.h"
#include "cargabal/Windows1252.h"

using namespace cargabal;

namespace {

// 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code page; their code points travel as
// that same byte, both ways, so nothing in a field turns into "?" or changes width.
TEST(RegrasDeBytes, PontosSemCaractereSaoGravadosComoOProprioByte) {
  for (const char16_t unidade : {u'\u0081', u'\u008D', u'\u008F', u'\u0090', u'\u009D'}) {
    SCOPED_TRACE(static_cast<int>(unidade));
    EXPECT_TRUE(RepresentavelWindows1252(unidade));
    EXPECT_EQ(static_cast<unsigned char>(ByteWindows1252(unidade)), static_cast<unsigned>(unidade));
    QByteArray bytes;
    CodificarWindows1252(QStringView(&unidade, 1), bytes);
    ASSERT_EQ(bytes.size(), 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), static_cast<unsigned>(unidade));
    EXPECT_EQ(DecodificarWindows1252(bytes), QString(QChar(unidade)));
  }
  // Their neighbours with a character are not confused with them: 0x80 is the euro sign.
  EXPECT_EQ(static_cast<unsigned char>(ByteWindows1252(u'\u20AC')), 0x80u);
  EXPECT_FALSE(RepresentavelWindows1252(u'\u0080'));
}

// The duplicate-line rule ignores letter case in the code page, the capitals Š Œ Ž Ÿ (bytes 0x8A,
// 0x8C, 0x8E, 0x9F) with their small letters (0x9A, 0x9C, 0x9E, 0xFF) included.
TEST(RegrasDeBytes, RegraDeRepeticaoDobraSOeZYComAcento) {
  struct Caso {
    const char16_t* primeira;
    const char16_t* segunda;
  } casos[] = {
      {u"ŠOJA", u"šoja"}, {u"ŒUVRE", u"œuvre"}, {u"ŽITO", u"žito"},
      {u"AŸE", u"aÿe"},   {u"ÇÃO", u"ção"},  // the Latin-1 capitals, for comparison
  };
  for (const Caso& caso : casos) {
    const QString primeira = QString::fromUtf16(caso.primeira);
    const QString segunda = QString::fromUtf16(caso.segunda);
    SCOPED_TRACE(primeira.toStdString());
    ListaLinhas lista;
    EXPECT_TRUE(lista.adicionarSemRepetir(primeira));
    EXPECT_FALSE(lista.adicionarSemRepetir(segunda));
    EXPECT_EQ(lista.linhas(), std::vector<QString>{primeira});
  }
  // Letters that only look alike stay apart: S and Š, Y and Ÿ, × and x.
  ListaLinhas lista;
  for (const char16_t* linha : {u"SOJA", u"ŠOJA", u"AYE", u"AŸE", u"2×3", u"2x3"})
    EXPECT_TRUE(lista.adicionarSemRepetir(QString::fromUtf16(linha)));
  EXPECT_EQ(lista.tamanho(), 6);
}

}  // namespace
