// The label's picture: what it says (the strings painted, read through Qt) for items that a layout cuts,
// splits or reads otherwise, and its barcode read back from the PNG by zbarimg.

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "TextoPintado.h"
#include "cargabal/carga/TVektoCargaBal.h"
#include "etiqueta/ArquivoEtiqueta.h"
#include "etiqueta/ConteudoEtiqueta.h"
#include "etiqueta/PintorEtiqueta.h"

namespace cargabal::teste {
namespace {

using etiqueta::ConteudoEtiqueta;

// Reads a decimal with a point; the optional is dereferenced, so the text must parse.
Dinheiro Reais(const char* texto) {
  return *Dinheiro::lerTexto(QString::fromLatin1(texto));
}

// Baseline every label case starts from; a case's preencher changes only what it tests, so
// ALCATRA, 5 days and AÇOUGUE appear unless overridden.
void ItemPadrao(TVektoCargaBalItem& item) {
  item.Codigo = 42;
  item.Descricao = QStringLiteral("ALCATRA");
  item.ValorVenda = Reais("39.90");
  item.Validade = 5;
  item.Setor().Codigo = 1;
  item.Setor().Descricao = QStringLiteral("AÇOUGUE");
}

// Fills both the older nutrition fields and the 429 ones, so one item serves models that read
// either table. acucar, gordura and sodio feed the three Alto fields: the cases pass 1 to show an
// "ALTO EM" warning and 0 to leave it out. CodigoInfoNutr and n.Codigo hold the same value, 12.
void Nutricao(TVektoCargaBalItem& item, int acucar, int gordura, int sodio) {
  item.CodigoInfoNutr = 12;
  TVektoCargaBalNutricional& n = item.Nutricional();
  n.Codigo = 12;
  n.Qtd = 100;
  n.PartInteira = 1;
  n.PartDecimal = tpPara12;
  n.MedCaseira = tpXicara;
  n.ValorEnergetico = 250;
  n.Carboidrato = Reais("30.5");
  n.Sodio = Reais("380");
  n.QtdePorcEmb429 = 10;
  n.QtdePorcao429 = 100;
  n.PartIntMedidaCaseira429 = 1;
  n.PartDecMedidaCaseira429 = tpPara12_429;
  n.MedCaseira429 = tpXicara429;
  n.ValorEnergetico429 = 250;
  n.Carboidrato429 = Reais("30.5");
  n.AcucaresAdicionados429 = 1.5;
  n.Sodio429 = 380;
  n.AltoAcucar429 = acucar;
  n.AltoGordura429 = gordura;
  n.AltoSodio429 = sodio;
}

// Builds a one-item load for the model, applies the baseline and then the case's changes, and
// returns what MontarEtiquetas gives; the text cases leave opcoes empty.
std::vector<ConteudoEtiqueta> Montar(TVektoCargaBalModelo modelo,
                                     const std::function<void(TVektoCargaBalItem&)>& preencher,
                                     const etiqueta::OpcoesEtiqueta& opcoes = {}) {
  TVektoCargaBal carga;
  carga.Modelo = modelo;
  TVektoCargaBalItem& item = carga.Produtos().New();
  ItemPadrao(item);
  preencher(item);
  return etiqueta::MontarEtiquetas(carga, opcoes);
}

// Paints the label onto TextoPintado, which collects the strings drawn; end() closes the painter
// before they are read.
QStringList TextosPintados(const ConteudoEtiqueta& etiqueta) {
  TextoPintado dispositivo;
  QPainter pintor(&dispositivo);
  etiqueta::PintarEtiqueta(pintor, etiqueta);
  pintor.end();
  return dispositivo.textos();
}

struct CasoTexto {
  const char* nome;
  TVektoCargaBalModelo modelo;
  std::function<void(TVektoCargaBalItem&)> preencher;
  QStringList linhas;    // painted strings, exactly
  QStringList trechos;   // held by some painted string
  QStringList ausentes;  // held by no painted string
};

void PrintTo(const CasoTexto& caso, std::ostream* os) {
  *os << caso.nome;
}

class TextoDaEtiqueta : public testing::TestWithParam<CasoTexto> {};

TEST_P(TextoDaEtiqueta, PintaOQueABalancaRecebe) {
  const CasoTexto& caso = GetParam();
  const std::vector<ConteudoEtiqueta> etiquetas = Montar(caso.modelo, caso.preencher);
  ASSERT_EQ(etiquetas.size(), 1u);
  const QStringList textos = TextosPintados(etiquetas.front());
  const QString todos = textos.join(QStringLiteral(" | "));
  // A long text is painted in lines broken at blanks: joined again by blanks, it reads whole.
  const QString juntos = textos.join(u' ');
  const auto contem = [&](const QString& trecho) { return juntos.contains(trecho); };
  for (const QString& linha : caso.linhas)
    EXPECT_TRUE(textos.contains(linha)) << linha.toStdString() << "\n" << todos.toStdString();
  for (const QString& trecho : caso.trechos)
    EXPECT_TRUE(contem(trecho)) << trecho.toStdString() << "\n" << todos.toStdString();
  for (const QString& trecho : caso.ausentes)
    EXPECT_FALSE(contem(trecho)) << trecho.toStdString() << "\n" << todos.toStdString();
  // Every label says its design is an illustration.
  EXPECT_TRUE(contem(QStringLiteral("Desenho ilustrativo"))) << todos.toStdString();
}

// Filizola keeps 22 characters, so "QUEIJO MUÇARELA FATIADO" loses its final O with a note, while
// MGV5 keeps all 23 and adds none. MGV6 breaks after 25 characters even inside a word: "LINGUICA
// TOSCANA DEFUMADA" is 8+1+7+1+8 = 25, leaving "S ESPECIAL". For 12345.67, MGV6 keeps six digits
// and shows 1.234,56, while Urano shows it whole and only warns that the barcode's six digits
// cannot hold the total.
const CasoTexto kCasosTexto[] = {
    {"DescricaoCortadaFilizola",
     modFilizola,
     [](TVektoCargaBalItem& i) { i.Descricao = QStringLiteral("QUEIJO MUÇARELA FATIADO"); },
     {QStringLiteral("QUEIJO MUÇARELA FATIAD")},
     {QStringLiteral("Descrição cortada: \"QUEIJO MUÇARELA FATIADO\" → \"QUEIJO MUÇARELA FATIAD\"")},
     {}},
    {"DescricaoInteiraToledoMGV5",
     modToledoMGV5,
     [](TVektoCargaBalItem& i) { i.Descricao = QStringLiteral("QUEIJO MUÇARELA FATIADO"); },
     {QStringLiteral("QUEIJO MUÇARELA FATIADO")},
     {},
     {QStringLiteral("cortad"), QStringLiteral("Alterado pelo leiaute")}},
    {"PalavraPartidaToledoMGV6",
     modToledoMGV6,
     [](TVektoCargaBalItem& i) { i.Descricao = QStringLiteral("LINGUICA TOSCANA DEFUMADAS ESPECIAL"); },
     {QStringLiteral("LINGUICA TOSCANA DEFUMADA"), QStringLiteral("S ESPECIAL")},
     {QStringLiteral(
         "Descrição com palavra partida entre as linhas: \"LINGUICA TOSCANA DEFUMADA\" / \"S ESPECIAL\"")},
     {}},
    {"DescricaoDeCinquentaToledo",
     modToledo,
     [](TVektoCargaBalItem& i) {
       // The first 25 characters end at "E", the next 25 are " TEMPERADA COM ALHO E SAL", and "
       // GROSSO" past 50 is cut, which the note reports.
       i.Descricao = QStringLiteral("PICANHA BOVINA MATURADA E TEMPERADA COM ALHO E SAL GROSSO");
     },
     // The second line starts with the blank after the 25th character, as the scale prints it.
     {QStringLiteral("PICANHA BOVINA MATURADA E"), QStringLiteral(" TEMPERADA COM ALHO E SAL")},
     {QStringLiteral("Descrição cortada")},
     {}},
    {"ValidadeEspecialToledoMGV5",
     modToledoMGV5,
     [](TVektoCargaBalItem& i) { i.Validade = 998; },
     {},
     {QStringLiteral("Validade: código especial 998"), QStringLiteral("Validade lida como código especial")},
     {QStringLiteral("998 dias")}},
    {"ValidadeForaDaFaixaToledoMGV7",
     modToledoMGV7,
     [](TVektoCargaBalItem& i) { i.Validade = 995; },
     {},
     {QStringLiteral("Validade: 995 (a balança não aceita")},
     {}},
    {"ValidadeEmMesesURF32",
     modUranoURF32,
     [](TVektoCargaBalItem& i) {
       i.Validade = 6;
       i.TipoValidade = tpvMeses;
     },
     {QStringLiteral("Validade: 6 meses")},
     {},
     {}},
    {"ValidadeEmMesesSaiEmDiasUrano",
     modUrano,
     [](TVektoCargaBalItem& i) {
       // Urano prints the 6 as days with a warning note, while URF32 in the case above keeps the
       // months.
       i.Validade = 6;
       i.TipoValidade = tpvMeses;
     },
     {QStringLiteral("Validade: 6 dias")},
     // The label reads days; the note under it says the months were lost.
     {QStringLiteral("Validade em meses, lida pela balança como dias")},
     {QStringLiteral("Validade: 6 meses")}},
    {"AltoEmAcucarMGV7",
     modToledoMGV7,
     [](TVektoCargaBalItem& i) { Nutricao(i, 1, 0, 0); },
     {QStringLiteral("ALTO EM"), QStringLiteral("AÇÚCAR ADICIONADO"),
      QStringLiteral("INFORMAÇÃO NUTRICIONAL"), QStringLiteral("Açúcares adicionados (g)"),
      QStringLiteral("Porções por embalagem: 10")},
     {QStringLiteral("Porção: 100 g (1 1/2 xícara)")},
     {QStringLiteral("GORDURA SATURADA"), QStringLiteral("SÓDIO")}},
    {"AltoEmGorduraMGV7",
     modToledoMGV7,
     [](TVektoCargaBalItem& i) { Nutricao(i, 0, 1, 0); },
     {QStringLiteral("ALTO EM"), QStringLiteral("GORDURA SATURADA")},
     {},
     {QStringLiteral("AÇÚCAR ADICIONADO"), QStringLiteral("SÓDIO")}},
    {"AltoEmSodioTriunfo",
     modTriunfoRdc429,
     [](TVektoCargaBalItem& i) { Nutricao(i, 0, 0, 1); },
     {QStringLiteral("ALTO EM"), QStringLiteral("SÓDIO"), QStringLiteral("380")},
     {},
     {QStringLiteral("AÇÚCAR ADICIONADO"), QStringLiteral("GORDURA SATURADA")}},
    {"AltoEmTodosTriunfo",
     modTriunfoRdc429,
     [](TVektoCargaBalItem& i) { Nutricao(i, 1, 1, 1); },
     {QStringLiteral("ALTO EM"), QStringLiteral("AÇÚCAR ADICIONADO"), QStringLiteral("GORDURA SATURADA"),
      QStringLiteral("SÓDIO")},
     {},
     {}},
    {"SemAltoEmMGV7",
     modToledoMGV7,
     [](TVektoCargaBalItem& i) { Nutricao(i, 0, 0, 0); },
     {QStringLiteral("INFORMAÇÃO NUTRICIONAL")},
     {},
     {QStringLiteral("ALTO EM")}},
    {"TabelaAntigaMGV6",
     modToledoMGV6,
     [](TVektoCargaBalItem& i) { Nutricao(i, 1, 1, 1); },
     {QStringLiteral("INFORMAÇÃO NUTRICIONAL"), QStringLiteral("Valor energético (kcal)"),
      QStringLiteral("250"), QStringLiteral("30,5")},
     {},
     {QStringLiteral("ALTO EM"), QStringLiteral("Açúcares adicionados"),
      QStringLiteral("Porções por embalagem")}},
    {"TabelaAntigaURF32",
     modUranoURF32,
     [](TVektoCargaBalItem& i) { Nutricao(i, 1, 0, 0); },
     {QStringLiteral("INFORMAÇÃO NUTRICIONAL"), QStringLiteral("380")},
     {QStringLiteral("Porção: 100")},
     {QStringLiteral("ALTO EM"), QStringLiteral("xícara")}},
    // Urano carries no nutrition facts: no table.
    {"SemTabelaUrano",
     modUrano,
     [](TVektoCargaBalItem& i) { Nutricao(i, 1, 0, 0); },
     {QStringLiteral("ALCATRA")},
     {},
     {QStringLiteral("INFORMAÇÃO NUTRICIONAL"), QStringLiteral("ALTO EM")}},
    {"PrecoDeSeteDigitosToledoMGV6",
     modToledoMGV6,
     [](TVektoCargaBalItem& i) { i.ValorVenda = Reais("12345.67"); },
     {QStringLiteral("1.234,56")},
     {QStringLiteral("Preço cortado: \"12345.67\"")},
     {}},
    {"PrecoDeSeteDigitosUrano",
     modUrano,
     [](TVektoCargaBalItem& i) { i.ValorVenda = Reais("12345.67"); },
     {QStringLiteral("12.345,67")},
     {QStringLiteral("Código de barras: o total de R$ 12.345,67 não cabe em 6 dígitos")},
     {QStringLiteral("Preço cortado")}},
    {"SetorEReceitaToledoMGV5",
     modToledoMGV5,
     [](TVektoCargaBalItem& i) { i.InformacaoExtra().Receita = QStringLiteral("Assar por 40 minutos"); },
     {QStringLiteral("Setor: AÇOUGUE"), QStringLiteral("Assar por 40 minutos"),
      QStringLiteral("Validade: 5 dias")},
     {},
     {}},
    {"FornecedorEConservacaoMGV6",
     modToledoMGV6,
     [](TVektoCargaBalItem& i) {
       // Supplier and storage each get the item's code and the record's Codigo set to the same
       // number.
       i.CodigoFornecedor = 2;
       i.Fornecedor().Codigo = 2;
       i.Fornecedor().Descricao1 = QStringLiteral("FRIGORIFICO BOM BOI LTDA");
       i.CodigoConservacao = 3;
       i.Conservacao().Codigo = 3;
       i.Conservacao().Descricao1 = QStringLiteral("MANTER RESFRIADO DE 0 A 4 GRAUS");
     },
     {QStringLiteral("FRIGORIFICO BOM BOI LTDA"), QStringLiteral("MANTER RESFRIADO DE 0 A 4 GRAUS"),
      QStringLiteral("Fornecedor"), QStringLiteral("Conservação")},
     {},
     {}},
    {"RamuzaSemSetor",
     modRamuza,
     [](TVektoCargaBalItem&) {},
     {QStringLiteral("ALCATRA")},
     {},
     {QStringLiteral("AÇOUGUE")}},
};

// Instances are named after nome, so a failure names its model and case.
INSTANTIATE_TEST_SUITE_P(Casos, TextoDaEtiqueta, testing::ValuesIn(kCasosTexto),
                         [](const testing::TestParamInfo<CasoTexto>& info) { return info.param.nome; });

// TotalDoPeso multiplies price by weight and rounds to the cent with halves going up, as the exact
// products noted on each line show.
TEST(TotalDaEtiqueta, PrecoVezesPesoArredondadoAoCentavoMeioParaCima) {
  EXPECT_EQ(etiqueta::TotalDoPeso(Reais("39.90"), Reais("0.5")), Reais("19.95"));
  EXPECT_EQ(etiqueta::TotalDoPeso(Reais("39.90"), Reais("0.333")), Reais("13.29"));  // 13.2867
  EXPECT_EQ(etiqueta::TotalDoPeso(Reais("5.00"), Reais("0.001")), Reais("0.01"));    // 0.005: half up
  EXPECT_EQ(etiqueta::TotalDoPeso(Reais("4.99"), Reais("0.001")), Reais("0.00"));    // 0.00499
}

// Weights alternate 1 and 3 from the left, as in DigitosEsperados: for 400638133393 the 1-weighted
// digits sum 20 and the 3-weighted ones 23, so 20 + 69 = 89 and the check digit is (10 - 9) % 10 =
// 1.
TEST(CodigoBarras, DigitoVerificadorEan13) {
  EXPECT_EQ(etiqueta::DigitoVerificadorEan13(u"400638133393"), 1);
  EXPECT_EQ(etiqueta::DigitoVerificadorEan13(u"789100031550"), 7);
}

TEST(CodigoBarras, CodigoOuValorGrandeDemaisLevaOsUltimosDigitosEAvisa) {
  const auto& leiaute = *etiqueta::LeiauteCodigoBarrasPorNome(u"c4-t6");
  const etiqueta::CodigoBarrasEtiqueta codigo = etiqueta::MontarCodigoBarras(leiaute, 123456, 1234567);
  // Numbers too wide keep their last digits: code 123456 becomes 3456 in four places and value
  // 1234567 becomes 234567 in six, giving 2 3456 0 234567, and both cut flags are set; 42 and 1995
  // fit.
  EXPECT_EQ(codigo.digitos.left(12), QStringLiteral("234560234567"));
  EXPECT_TRUE(codigo.codigoCortado);
  EXPECT_TRUE(codigo.valorCortado);
  EXPECT_FALSE(etiqueta::MontarCodigoBarras(leiaute, 42, 1995).valorCortado);
}

// The digits a layout gives, computed here from its picture ("2 CCCC 0 TTTTTT D").
QString DigitosEsperados(const char* desenho, int64_t codigo, int64_t valor) {
  // Reads the widths from the picture rather than from the layout object: with blanks removed, the
  // C count is the code width, T plus P the value width, and each 0 one fixed zero. The leading 2
  // is written literally, and rightJustified does not truncate, so each case's numbers must fit.
  // For 2 CCCC 0 TTTTTT D with code 42 and value 1995 this gives 200420001995 plus check digit 2.
  QString digitos;
  const QString modelo = QString::fromLatin1(desenho).remove(u' ');
  const int largCodigo = static_cast<int>(modelo.count(u'C'));
  const int largValor = static_cast<int>(modelo.count(u'T') + modelo.count(u'P'));
  digitos = QStringLiteral("2") + QString::number(codigo).rightJustified(largCodigo, u'0') +
            QString(static_cast<int>(modelo.count(u'0')), u'0') +
            QString::number(valor).rightJustified(largValor, u'0');
  int soma = 0;
  for (int i = 0; i < 12; ++i) soma += digitos[i].digitValue() * (i % 2 ? 3 : 1);
  return digitos + QString::number((10 - soma % 10) % 10);
}

// One barcode case: layout name, the model drawn with it, item code, price and weight.
struct CasoCodigo {
  const char* nome;
  const char* leiaute;
  TVektoCargaBalModelo modelo;
  int32_t codigo;
  const char* preco;
  const char* peso;
  int64_t valor;  // what the code carries: the total in cents or the weight in grams
};

void PrintTo(const CasoCodigo& caso, std::ostream* os) {
  *os << caso.nome;
}

class CodigoDeBarrasLido : public testing::TestWithParam<CasoCodigo> {};

// Skips the whole case when zbarimg cannot be found. Otherwise the expected digits are compared
// twice: with what MontarEtiquetas put in the label, and with what zbarimg decodes from the
// written PNG.
TEST_P(CodigoDeBarrasLido, ZbarimgLeOsDigitosDoLeiaute) {
  const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  if (zbarimg.isEmpty())
    GTEST_SKIP() << "zbarimg (Debian zbar-tools) não está instalado: código de barras não lido";
  const CasoCodigo& caso = GetParam();
  etiqueta::OpcoesEtiqueta opcoes;
  opcoes.codigoBarras = etiqueta::LeiauteCodigoBarrasPorNome(QString::fromLatin1(caso.leiaute));
  // An unknown layout name gives a null pointer; the ASSERT keeps it from being dereferenced
  // below.
  ASSERT_NE(opcoes.codigoBarras, nullptr);
  opcoes.peso = Reais(caso.peso);
  const std::vector<ConteudoEtiqueta> etiquetas = Montar(
      caso.modelo,
      [&](TVektoCargaBalItem& i) {
        i.Codigo = caso.codigo;
        i.ValorVenda = Reais(caso.preco);
      },
      opcoes);
  const QString esperado = DigitosEsperados(opcoes.codigoBarras->desenho, caso.codigo, caso.valor);
  EXPECT_EQ(etiquetas.front().codigoBarras.digitos, esperado);

  QTemporaryDir pasta;
  const QString png = pasta.filePath(QStringLiteral("etiqueta.png"));
  etiqueta::GravarEtiquetas(etiquetas, png);
  QProcess leitor;
  // --raw prints only the decoded data and -q drops the summary, so the trimmed output is just the
  // digits.
  leitor.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), png});
  ASSERT_TRUE(leitor.waitForFinished(30000));
  EXPECT_EQ(QString::fromLatin1(leitor.readAllStandardOutput()).trimmed(), esperado)
      << leitor.readAllStandardError().toStdString();
  // The picture names its layout.
  EXPECT_TRUE(TextosPintados(etiquetas.front()).join(u'\n').contains(QLatin1String(caso.leiaute)));
}

// Each of the eight layouts is read once, each with another model. Total layouts carry cents:
// 39.90 × 0.5 = 19.95 gives 1995 and 59.90 × 3.333 = 199.6467 gives 19965. Weight layouts carry
// grams: 1.234 kg gives 1234, and 999.999 kg fills all six places of c5-p6.
const CasoCodigo kCasosCodigo[] = {
    {"TotalC4T6", "c4-t6", modToledoMGV5, 42, "39.90", "0.5", 1995},
    {"PesoC4P6", "c4-p6", modFilizola, 1234, "10.00", "1.234", 1234},
    {"TotalC5T5", "c5-t5", modUrano, 12345, "7.49", "2", 1498},
    {"PesoC5P5", "c5-p5", modToledoMGV7, 54321, "20.00", "0.75", 750},
    {"TotalC5T6", "c5-t6", modUranoURF32, 2210, "59.90", "3.333", 19965},
    {"PesoC5P6", "c5-p6", modRamuza, 99999, "1.00", "999.999", 999999},
    {"TotalC6T5", "c6-t5", modToledoMGV6, 123456, "12.34", "0.1", 123},
    {"PesoC6P5", "c6-p5", modTriunfoRdc429, 654321, "3.00", "0.001", 1},
};

INSTANTIATE_TEST_SUITE_P(Casos, CodigoDeBarrasLido, testing::ValuesIn(kCasosCodigo),
                         [](const testing::TestParamInfo<CasoCodigo>& info) { return info.param.nome; });

}  // namespace
}  // namespace cargabal::teste

// Declared in Qt's namespace so gtest finds it by argument-dependent lookup and prints a QString
// in failures as quoted UTF-8 text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* os) {
  *os << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE
