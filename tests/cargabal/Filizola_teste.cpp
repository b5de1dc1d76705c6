// The Filizola records: CADTXT.TXT, SETORTXT.TXT, NUTRI.TXT and REC_ASS.TXT.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "cargabal/carga/TVektoCargaBal.h"
#include "tests/cargabal/Apoio.h"

using namespace cargabal;
using cargabal::teste::LinhasArquivo;

namespace {

// Parses a decimal literal by dereferencing the result, so only texts that parse may be passed.
Dinheiro D(const char16_t* texto) {
  return *Dinheiro::lerTexto(QString::fromUtf16(texto));
}

// Each test fills one load and one temporary folder; gerar writes every file of the load and reads
// back only the one it names.
class Filizola : public ::testing::Test {
 protected:
  TVektoCargaBalItem& item(int32_t codigo, const QString& descricao) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    i.Codigo = codigo;
    i.Descricao = descricao;
    return i;
  }
  // Every call writes the whole load again into the same folder, so a loop that clears the
  // products and calls it again reads only the newest lines.
  QStringList gerar(const char* arquivo) {
    bal.GerarArquivos(pasta.path());
    return LinhasArquivo(pasta.path() + QDir::separator() + QString::fromLatin1(arquivo));
  }
  QStringList nomesGerados() const {
    QStringList nomes;
    for (const QString& c : bal.ArquivosGerados()) nomes << QFileInfo(c).fileName();
    return nomes;
  }
  QTemporaryDir pasta;
  TVektoCargaBal bal;
};

TEST_F(Filizola, LinhaDeProdutoDoExemplo) {
  TVektoCargaBalItem& i = item(42, QStringLiteral("ALCATRA"));
  i.ValorVenda = D(u"39.90");
  i.Validade = 5;
  const QStringList linhas = gerar("CADTXT.TXT");
  ASSERT_EQ(linhas.size(), 1);
  // A line has 169 characters: a six-digit code 000042, sale type P, the description padded to 22,
  // the price 39.90 as 0003990 in seven digits, validade 005, 126 blanks, and tara 0000.
  const QString esperada = QStringLiteral("000042P") + QStringLiteral("ALCATRA") + QString(15, u' ') +
                           QStringLiteral("0003990005") + QString(126, u' ') + QStringLiteral("0000");
  EXPECT_EQ(linhas[0], esperada);
  EXPECT_EQ(linhas[0].size(), 169);
  EXPECT_EQ(nomesGerados(), QStringList{QStringLiteral("CADTXT.TXT")});
}

TEST_F(Filizola, CamposDoProdutoCortadosEPreenchidos) {
  struct Caso {
    int32_t codigo;
    TVektoCargaBalTipoVenda tipo;
    const char16_t* descricao;
    const char16_t* preco;
    int16_t validade;
    const char16_t* tara;
    const char16_t* esperado;  // the columns that are not blanks: 1-39 and 166-169
  } casos[] = {
      {42, tpvPeso, u"ALCATRA", u"12.349", 5, u"0.0155", u"000042PALCATRA               0001234005|0015"},
      {1234567, tpvUnidade, u"DESCRICAO COM TRINTA CARACTERES", u"123456.78", 1234, u"12.5",
       u"123456UDESCRICAO COM TRINTA C1234567123|1250"},
      {7, tpvPeso, u"PÃO", u"0", 0, u"0", u"000007PPÃO                   0000000000|0000"},
      {-5, tpvPeso, u"", u"-1.5", -2, u"-0.001", u"0000-5P                      000-1500-2|00-1"},
  };
  // Clearing the products first leaves one item, so each case yields exactly one line.
  for (const Caso& c : casos) {
    bal.Produtos().Clear();
    TVektoCargaBalItem& i = item(c.codigo, QString::fromUtf16(c.descricao));
    i.Tipo = c.tipo;
    i.ValorVenda = D(c.preco);
    i.Validade = c.validade;
    i.Tara().Valor = D(c.tara);
    const QStringList linhas = gerar("CADTXT.TXT");
    ASSERT_EQ(linhas.size(), 1);
    ASSERT_EQ(linhas[0].size(), 169) << linhas[0].toStdString();
    // Joins columns 1-39 and 166-169 with a '|'. For example, price 12.349 gives 0001234 (the
    // third decimal is dropped) and tara 0.0155 gives 0015, while in the second row the code
    // 1234567 keeps 123456, validade 1234 keeps 123, and the description stops at 22 characters.
    EXPECT_EQ(linhas[0].left(39) + u'|' + linhas[0].right(4), QString::fromUtf16(c.esperado));
    EXPECT_EQ(linhas[0].mid(39, 126), QString(126, u' '));
  }
}

// A sector line has a 12-character description, a six-digit code, a four-digit position and a
// three-digit key. The position counts items with no line too, so C is 0003, and key 1234 keeps
// 123.
TEST_F(Filizola, SetorPorItemComDescricaoOuTecla) {
  item(10, QStringLiteral("A")).Setor().Descricao = QStringLiteral("AÇOUGUE");
  item(11, QStringLiteral("B"));  // no sector, no key: no line
  item(12, QStringLiteral("C")).Teclado().Tecla = 7;
  TVektoCargaBalItem& d = item(13, QStringLiteral("D"));
  d.Setor().Descricao = QStringLiteral("HORTIFRÚTI E VERDURAS");
  d.Teclado().Tecla = 1234;
  const QStringList linhas = gerar("SETORTXT.TXT");
  const QStringList esperadas = {
      QStringLiteral("AÇOUGUE     0000100001000"),
      QStringLiteral("            0000120003007"),
      QStringLiteral("HORTIFRÚTI E0000130004123"),
  };
  EXPECT_EQ(linhas, esperadas);
}

TEST_F(Filizola, NutricionalSoComTitulo) {
  TVektoCargaBalItem& a = item(42, QStringLiteral("A"));
  TVektoCargaBalNutricional& n = a.Nutricional();
  n.Descricao = QStringLiteral("PORÇÃO 100 g");
  n.ValorEnergetico = 250;
  n.Carboidrato = D(u"30.59");
  n.Proteina = D(u"8.2");
  n.GorduraTotal = D(u"12");
  n.GorduraSaturada = D(u"4.5");
  n.GorduraTrans = D(u"0");
  n.Fibra = D(u"2.1");
  n.Sodio = D(u"380");
  n.Qtd = 100;  // not written in this layout
  TVektoCargaBalItem& b = item(43, QStringLiteral("B"));
  b.Nutricional().Sodio = D(u"10");  // values but no title: no line
  const QStringList linhas = gerar("NUTRI.TXT");
  ASSERT_EQ(linhas.size(), 1);
  // The code takes six digits and the title is padded to 35, followed by the fixed block of
  // numeric fields; the whole line must come to 131 characters.
  const QString esperada = QStringLiteral("000042") + QStringLiteral("PORÇÃO 100 g").leftJustified(35) +
                           QStringLiteral("00250000000305000000082000000120000000045000000000000000021000") +
                           QStringLiteral("0*********") + QStringLiteral("*********03800") +
                           QStringLiteral("0000");
  EXPECT_EQ(linhas[0], esperada);
  EXPECT_EQ(linhas[0].size(), 131);
}

// A recipe line has 12 blanks, the item code and the text code (six digits each), the text padded
// or cut to 840, and a closing '@', for 865 characters.
TEST_F(Filizola, ReceitaComCodigoDeTextoSemRepetir) {
  item(1, QStringLiteral("A")).InformacaoExtra().Receita = QStringLiteral("Sal");
  TVektoCargaBalItem& curta = item(2, QStringLiteral("B"));
  curta.InformacaoExtra().Receita = QStringLiteral("ab");
  curta.InformacaoExtra().Codigo = 55;
  // Same product code and the same text but for case, so this recipe is dropped.
  TVektoCargaBalItem& repetida = item(1, QStringLiteral("A de novo"));
  repetida.InformacaoExtra().Receita = QStringLiteral("SAL");  // equal but for case: dropped
  TVektoCargaBalItem& outra = item(3, QStringLiteral("C"));
  outra.InformacaoExtra().Receita = QStringLiteral("Sal");  // same text, other product: kept
  outra.InformacaoExtra().Codigo = 900;
  // 900 characters are cut to the 840 the line holds.
  item(4, QStringLiteral("D")).InformacaoExtra().Receita = QString(900, u'x');

  const QStringList linhas = gerar("REC_ASS.TXT");
  // Three lines come from products 1, 3 and 4; the two-character recipe of product 2 yields none.
  ASSERT_EQ(linhas.size(), 3);
  EXPECT_EQ(linhas[0], QString(12, u' ') + QStringLiteral("000001000001Sal") + QString(837, u' ') + u'@');
  EXPECT_EQ(linhas[1], QString(12, u' ') + QStringLiteral("000003000900Sal") + QString(837, u' ') + u'@');
  EXPECT_EQ(linhas[2], QString(12, u' ') + QStringLiteral("000004000004") + QString(840, u'x') + u'@');
  for (const QString& l : linhas) EXPECT_EQ(l.size(), 865);
  // The short recipe gets no line and its text code is reset to 0.
  EXPECT_EQ(curta.InformacaoExtra().Codigo, 0);
  // A text code left at 0 takes the item code, 1.
  EXPECT_EQ(bal.Produtos()[0].InformacaoExtra().Codigo, 1);
}

TEST_F(Filizola, OrdemDeGravacaoDosQuatroArquivos) {
  TVektoCargaBalItem& i = item(1, QStringLiteral("A"));
  i.Setor().Descricao = QStringLiteral("S");
  i.Nutricional().Descricao = QStringLiteral("N");
  i.InformacaoExtra().Receita = QStringLiteral("Receita");
  bal.GerarArquivos(pasta.path());
  // The recipe file is written before the nutritional one, not in the order the records appear on
  // the item.
  EXPECT_EQ(nomesGerados(), (QStringList{QStringLiteral("CADTXT.TXT"), QStringLiteral("SETORTXT.TXT"),
                                         QStringLiteral("REC_ASS.TXT"), QStringLiteral("NUTRI.TXT")}));
}

}  // namespace
