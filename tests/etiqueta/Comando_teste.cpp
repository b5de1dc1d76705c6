// `cargabal etiqueta`: options and refusals (a table of command lines), the files of each format, a
// failure that leaves the old file whole, and the program itself without a display.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include "ApoioCli.h"

namespace cargabal::teste {
namespace {

// One refused command line: its arguments, the exit code expected and a fragment standard error
// must hold.
struct CasoOpcoes {
  const char* nome;
  QStringList argumentos;  // after "etiqueta"; ITENS is the example document, SAIDA a file in a fresh folder
  // The table uses 2 for rejected options and 1 for failures reading the items or writing the
  // output.
  int codigo;
  const char* mensagem;  // held by standard error
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CasoOpcoes& caso, std::ostream* os) {
  *os << caso.nome;
}

class OpcoesEtiqueta : public testing::TestWithParam<CasoOpcoes> {};

TEST_P(OpcoesEtiqueta, RecusaComMensagemECodigo) {
  const CasoOpcoes& caso = GetParam();
  QTemporaryDir pasta;
  QStringList argumentos{QStringLiteral("etiqueta")};
  // Each argument is taken by value, so replace edits a copy and the shared table keeps its
  // placeholders for the other cases.
  for (QString a : caso.argumentos)
    argumentos
        << a.replace(QStringLiteral("ITENS"), Exemplo()).replace(QStringLiteral("SAIDA"), pasta.path());
  const Resultado r = Executar(argumentos);
  EXPECT_EQ(r.codigo, caso.codigo) << r.erros.toStdString();
  EXPECT_TRUE(r.erros.contains(QString::fromUtf8(caso.mensagem))) << r.erros.toStdString();
  // A refusal prints nothing on standard output.
  EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();
  // Nothing written, not even a temporary file.
  EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

const QString kModelo = QStringLiteral("--modelo=modToledoMGV5");
const QString kItens = QStringLiteral("--itens=ITENS");
// Shared arguments; ITENS and SAIDA are replaced in each run of RecusaComMensagemECodigo.
const QString kPng = QStringLiteral("--saida=SAIDA/e.png");

// The example document has five items, so --item=6 is past the end and --item counts from 1. The
// weight is refused at zero, with four decimals and at 1000, while 0,250 is accepted in
// PngESvgDoItemEscolhido, so a decimal comma is read. Exit 1 marks failures found after the
// options were accepted.
const CasoOpcoes kCasosOpcoes[] = {
    {"SemSaida", {kModelo, kItens}, 2, "falta a opção --saida"},
    {"SemModelo", {kItens, kPng}, 2, "falta a opção --modelo"},
    {"ModeloDesconhecido", {QStringLiteral("--modelo=Balanca"), kItens, kPng}, 2, "modelo desconhecido"},
    {"ExtensaoDesconhecida",
     {kModelo, kItens, QStringLiteral("--saida=SAIDA/e.jpg")},
     2,
     "--saida precisa terminar em .png, .pdf ou .svg"},
    {"ItemECodigo",
     {kModelo, kItens, kPng, QStringLiteral("--item=1"), QStringLiteral("--codigo=42")},
     2,
     "use --item ou --codigo, não os dois"},
    {"ItemZero", {kModelo, kItens, kPng, QStringLiteral("--item=0")}, 2, "--item espera a posição do item"},
    {"ItemAlemDoFim",
     {kModelo, kItens, kPng, QStringLiteral("--item=6")},
     2,
     "--item 6: a carga tem 5 itens"},
    {"CodigoAusente",
     {kModelo, kItens, kPng, QStringLiteral("--codigo=77")},
     2,
     "--codigo 77: nenhum item da lista tem esse código"},
    {"CodigoNaoNumerico",
     {kModelo, kItens, kPng, QStringLiteral("--codigo=abc")},
     2,
     "--codigo espera o código"},
    {"PesoTexto",
     {kModelo, kItens, kPng, QStringLiteral("--peso=meio")},
     2,
     "--peso espera o peso em quilogramas"},
    {"PesoZero",
     {kModelo, kItens, kPng, QStringLiteral("--peso=0,000")},
     2,
     "--peso espera o peso em quilogramas"},
    {"PesoQuatroCasas",
     {kModelo, kItens, kPng, QStringLiteral("--peso=0,5001")},
     2,
     "--peso espera o peso em quilogramas"},
    {"PesoGrandeDemais",
     {kModelo, kItens, kPng, QStringLiteral("--peso=1000")},
     2,
     "--peso espera o peso em quilogramas"},
    {"LeiauteDesconhecido",
     {kModelo, kItens, kPng, QStringLiteral("--codigo-barras=c3-t7")},
     2,
     "leiaute de código de barras desconhecido: \"c3-t7\" (leiautes: c4-t6, c4-p6"},
    {"OpcaoDesconhecida",
     {kModelo, kItens, kPng, QStringLiteral("--largura=3")},
     2,
     "opção desconhecida: --largura"},
    {"ItensInexistentes", {kModelo, QStringLiteral("--itens=SAIDA/nada.json"), kPng}, 1, "não existe"},
    {"PastaInexistente",
     {kModelo, kItens, QStringLiteral("--saida=SAIDA/nao/ha/e.png")},
     1,
     "Não foi possível gravar"},
};

// The generator names each instance after nome, which gtest needs to be a unique valid identifier.
INSTANTIATE_TEST_SUITE_P(Casos, OpcoesEtiqueta, testing::ValuesIn(kCasosOpcoes),
                         [](const testing::TestParamInfo<CasoOpcoes>& info) { return info.param.nome; });

TEST(ComandoEtiqueta, AjudaDizOComandoEOsLeiautes) {
  const Resultado r = Executar({QStringLiteral("etiqueta"), QStringLiteral("--help")});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_TRUE(
      r.saida.contains(QStringLiteral("cargabal etiqueta --modelo MODELO --itens ARQUIVO.json --saida")));
  // Each of the eight layouts must appear on a help line with exactly this indentation, followed
  // by " (2 ", so a change in how the help is laid out fails here.
  for (const char* leiaute : {"c4-t6", "c4-p6", "c5-t5", "c5-p5", "c5-t6", "c5-p6", "c6-t5", "c6-p5"})
    EXPECT_TRUE(r.saida.contains(QStringLiteral("               %1 (2 ").arg(QLatin1String(leiaute))))
        << leiaute;
}

TEST(ComandoEtiqueta, PdfTemUmaPaginaPorItem) {
  QTemporaryDir pasta;
  const QString pdf = pasta.filePath(QStringLiteral("etiquetas.pdf"));
  // The model is accepted as a separate argument and as a name with a blank, besides the
  // --modelo=modFilizola form used below.
  const Resultado r =
      Executar({QStringLiteral("etiqueta"), QStringLiteral("--modelo"), QStringLiteral("Toledo MGV7"),
                QStringLiteral("--itens"), Exemplo(), QStringLiteral("--saida"), pdf});
  ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
  // Without -q the program prints the path it wrote, in native separators.
  EXPECT_EQ(r.saida.trimmed(), QDir::toNativeSeparators(pdf));
  const QByteArray bytes = Ler(pdf);
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The pattern counts page objects: \b with (?!s) skips the /Pages node, so five means one page
  // per item of the example.
  EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))),
            5);

  // With --item only that item's page.
  const Resultado um =
      Executar({QStringLiteral("etiqueta"), QStringLiteral("--modelo=modFilizola"), QStringLiteral("--itens"),
                Exemplo(), QStringLiteral("--item=3"), QStringLiteral("--saida"), pdf, QStringLiteral("-q")});
  // The same PDF is overwritten; -q leaves standard output empty.
  ASSERT_EQ(um.codigo, 0) << um.erros.toStdString();
  EXPECT_TRUE(um.saida.isEmpty());
  EXPECT_EQ(QString::fromLatin1(Ler(pdf)).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))),
            1);
}

TEST(ComandoEtiqueta, PngESvgDoItemEscolhido) {
  QTemporaryDir pasta;
  const QString png = pasta.filePath(QStringLiteral("e.png"));
  // The upper-case extension is still accepted.
  const QString svg = pasta.filePath(QStringLiteral("e.SVG"));
  ASSERT_EQ(Executar({QStringLiteral("etiqueta"), QStringLiteral("--modelo=modUrano"),
                      QStringLiteral("--itens"), Exemplo(), QStringLiteral("--codigo=2210"),
                      QStringLiteral("--peso=0,250"), QStringLiteral("--saida"), png})
                .codigo,
            0);
  const QImage imagem(png);
  EXPECT_FALSE(imagem.isNull());
  // 800 pixels at two per unit means a label 400 units wide.
  EXPECT_EQ(imagem.width(), 800);  // two pixels per label unit
  // The layout is named in capitals here, yet the SVG must hold it in lower case.
  ASSERT_EQ(
      Executar({QStringLiteral("etiqueta"), QStringLiteral("--modelo=modUrano"), QStringLiteral("--itens"),
                Exemplo(), QStringLiteral("--codigo-barras=C5-P5"), QStringLiteral("--saida"), svg})
          .codigo,
      0);
  const QString texto = QString::fromUtf8(Ler(svg));
  EXPECT_TRUE(texto.contains(QStringLiteral("<svg"))) << texto.left(200).toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("ALCATRA")));  // the first item by default
  EXPECT_TRUE(texto.contains(QStringLiteral("c5-p5")));
}

TEST(ComandoEtiqueta, ItensRecusadosDeixamOArquivoAnteriorInteiro) {
  QTemporaryDir pasta;
  const QString png = pasta.filePath(QStringLiteral("e.png"));
  QFile antigo(png);
  ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
  antigo.write("anterior");
  antigo.close();
  const QString itens = pasta.filePath(QStringLiteral("itens.json"));
  QFile documento(itens);
  ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
  // Codigo is given as a string, so the items document is refused before anything is drawn.
  documento.write(R"({"itens": [{"Codigo": "42"}]})");
  documento.close();
  const Resultado r = Executar({QStringLiteral("etiqueta"), QStringLiteral("--modelo=modFilizola"),
                                QStringLiteral("--itens"), itens, QStringLiteral("--saida"), png});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(r.erros.contains(QStringLiteral("Codigo"))) << r.erros.toStdString();
  // The old file keeps its bytes and the folder holds only it and the JSON, so no partial or
  // temporary file remains.
  EXPECT_EQ(Ler(png), QByteArray("anterior"));
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The program draws without a display: it starts Qt's offscreen platform itself.
TEST(ComandoEtiqueta, ProgramaSemTela) {
  QTemporaryDir pasta;
  const QString png = pasta.filePath(QStringLiteral("e.png"));
  // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM leaves the child with no display and no
  // platform choice, so it has to pick one itself.
  QProcess programa;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.remove(QStringLiteral("DISPLAY"));
  ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
  ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
  programa.setProcessEnvironment(ambiente);
  // CARGABAL_PROGRAMA comes from the build as the program's path; -q goes before the subcommand.
  programa.start(
      QStringLiteral(CARGABAL_PROGRAMA),
      {QStringLiteral("-q"), QStringLiteral("etiqueta"), QStringLiteral("--modelo"),
       QStringLiteral("Toledo MGV6"), QStringLiteral("--itens"), Exemplo(), QStringLiteral("--saida"), png});
  // Waits up to 60 seconds, so a hang fails the test instead of blocking the run.
  ASSERT_TRUE(programa.waitForFinished(60000));
  EXPECT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
  EXPECT_FALSE(QImage(png).isNull());
}

}  // namespace
}  // namespace cargabal::teste
