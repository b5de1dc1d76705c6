// Two byte rules that the layouts' tests do not reach: the code points Windows-1252 leaves without a
// character, and the letter case of the four capitals that live outside the Latin-1 block.
#include <gtest/gtest.h>

#include "cargabal/gravacao/ListaLinhas.h"
#include "cargabal/registro/Windows1252.h"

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

// Every byte survives a read and a write: the five without a character come back as their code
// point, the other 27 of 0x80 to 0x9F as their character, the rest as Latin-1.
TEST(RegrasDeBytes, CadaByteVoltaIgual) {
  const QString semCaractere = QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
  int comCaractere = 0;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const QByteArray byte(1, static_cast<char>(b));
    const QString texto = DecodificarWindows1252(byte);
    ASSERT_EQ(texto.size(), 1);
    const char16_t u = texto[0].unicode();
    if (b < 0x80 || b >= 0xA0 || semCaractere.contains(QChar(b)))
      EXPECT_EQ(u, static_cast<char16_t>(b));
    else if (u > 0xFF)
      ++comCaractere;
    QByteArray volta;
    CodificarWindows1252(texto, volta);
    EXPECT_EQ(volta, byte);
  }
  EXPECT_EQ(comCaractere, 27);
}

// The rule with lines long enough for the sixteen-byte steps, the letter at every column (inside a
// step and in the tail), among many other lines.
TEST(RegrasDeBytes, RegraDeRepeticaoDobraSOeZYEmQualquerColuna) {
  const std::pair<char16_t, char16_t> pares[] = {{u'Š', u'š'}, {u'Œ', u'œ'}, {u'Ž', u'ž'}, {u'Ÿ', u'ÿ'}};
  ListaLinhas lista;
  const QString base = QStringLiteral("PRODUTO COM NOME LONGO PARA O TESTE 0123456789");
  std::vector<QString> primeiras;
  for (const auto& [maiuscula, minuscula] : pares) {
    for (qsizetype coluna = 0; coluna < base.size(); ++coluna) {
      QString linha = base;
      linha[coluna] = QChar(maiuscula);
      primeiras.push_back(linha);
      ASSERT_TRUE(lista.adicionarSemRepetir(linha)) << coluna;
    }
  }
  // Other lines between the first ones and their repetitions.
  for (int k = 0; k < 40000; ++k) lista.adicionar(QStringLiteral("%1 OUTRA LINHA QUALQUER DA CARGA").arg(k));
  for (const QString& primeira : primeiras) {
    QString minusculas = primeira.toLower();
    for (const auto& [maiuscula, minuscula] : pares) minusculas.replace(QChar(maiuscula), QChar(minuscula));
    SCOPED_TRACE(minusculas.toStdString());
    EXPECT_FALSE(lista.adicionarSemRepetir(minusculas));
  }
  EXPECT_EQ(lista.tamanho(), static_cast<int>(primeiras.size()) + 40000);
}

}  // namespace
