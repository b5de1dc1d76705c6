// No text an item holds can end, split or add a record: control characters in any text field of any
// layout become blanks, the records keep their length and their single CR LF, and each change is noted.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <utility>
#include <vector>

#include "cargabal/registro/Primitivas.h"
#include "cargabal/registro/Registro.h"
#include "tests/cargabal/Apoio.h"

using namespace cargabal;

namespace {

// Every text the item holds, with the name its fields carry in the records.
std::vector<std::pair<QString, QString*>> Textos(TVektoCargaBalItem& i) {
  std::vector<std::pair<QString, QString*>> t = {
      {"Descricao", &i.Descricao},
      {"Lote", &i.Lote},
      {"EAN13Fornecedor", &i.EAN13Fornecedor},
      {"Setor.Descricao", &i.Setor().Descricao},
      {"Tara.Descricao", &i.Tara().Descricao},
      {"Nutricional.Descricao", &i.Nutricional().Descricao},
      {"InformacaoExtra.Observacao", &i.InformacaoExtra().Observacao},
      {"InformacaoExtra.Receita", &i.InformacaoExtra().Receita},
      {"Fornecedor.Observacao", &i.Fornecedor().Observacao},
      {"Fornecedor.Descricao1", &i.Fornecedor().Descricao1},
      {"Fornecedor.Descricao2", &i.Fornecedor().Descricao2},
      {"Fornecedor.Descricao3", &i.Fornecedor().Descricao3},
      {"Fornecedor.Descricao4", &i.Fornecedor().Descricao4},
      {"Fornecedor.Descricao5", &i.Fornecedor().Descricao5},
      {"Fracionador.Observacao", &i.Fracionador().Observacao},
      {"Fracionador.Descricao1", &i.Fracionador().Descricao1},
      {"Fracionador.Descricao2", &i.Fracionador().Descricao2},
      {"Fracionador.Descricao3", &i.Fracionador().Descricao3},
      {"Conservacao.Observacao", &i.Conservacao().Observacao},
      {"Conservacao.Descricao1", &i.Conservacao().Descricao1},
      {"Conservacao.Descricao2", &i.Conservacao().Descricao2},
      {"Conservacao.Descricao3", &i.Conservacao().Descricao3},
      {"Extra1.Observacao", &i.Extra1().Observacao},
      {"Extra2.Observacao", &i.Extra2().Observacao},
  };
  for (QString* linha :
       {&i.Extra1().Linha1, &i.Extra1().Linha2, &i.Extra1().Linha3, &i.Extra1().Linha4, &i.Extra1().Linha5})
    t.emplace_back(QStringLiteral("Extra1.Linha%1").arg(linha - &i.Extra1().Linha1 + 1), linha);
  for (QString* linha :
       {&i.Extra2().Linha1, &i.Extra2().Linha2, &i.Extra2().Linha3, &i.Extra2().Linha4, &i.Extra2().Linha5})
    t.emplace_back(QStringLiteral("Extra2.Linha%1").arg(linha - &i.Extra2().Linha1 + 1), linha);
  return t;
}

// Twelve characters (the narrowest text field holds them whole): NUL, CR, LF, TAB, DEL, ESC and two C1
// controls, one of them a byte Windows-1252 leaves undefined and would pass through.
QString Sujo() {
  QString t = QStringLiteral("A_B\r\nC\tD___E");
  t[1] = QChar(0x0000);
  t[8] = QChar(0x007F);
  t[9] = QChar(0x0085);
  t[10] = QChar(0x0081);
  return t;
}
QString Limpo() {
  return QStringLiteral("A B  C D   E");
}

// One item that writes a record into every file of every layout, every text set to `texto`.
void Preparar(TVektoCargaBal& bal, const QString& texto) {
  TVektoCargaBalItem& i = bal.Produtos().New();
  i.Codigo = 42;
  i.Validade = 5;
  i.Setor().Codigo = 1;
  i.Nutricional().Codigo = 1;
  i.Nutricional().Qtd = 100;
  i.Tara().Codigo = 1;
  i.Fornecedor().Codigo = 1;
  i.Fracionador().Codigo = 1;
  i.Conservacao().Codigo = 1;
  i.Extra1().Codigo = 1;
  i.Extra2().Codigo = 1;
  i.Teclado().Codigo_Teclado = 1;
  i.Teclado().Tecla = 1;
  for (auto& [nome, valor] : Textos(i)) *valor = texto;
}

std::map<QString, QByteArray> Gerar(TVektoCargaBal& bal, const QString& pasta) {
  std::map<QString, QByteArray> arquivos;
  bal.GerarArquivos(pasta);
  for (const QString& caminho : bal.ArquivosGerados())
    arquivos[QFileInfo(caminho).fileName()] = teste::LerArquivo(caminho);
  return arquivos;
}

// A preview field named after the text: a Toledo description shows as its two label lines.
QString NomeDoTexto(const QString& campo) {
  return campo.section(QStringLiteral(", linha"), 0, 0);
}

TEST(Controles, EmTodoCampoDeTextoDeTodoModeloViramBrancosENotas) {
  for (const DescritorModelo& d : Descritores()) {
    const TVektoCargaBalModelo modelo = d.modelo;
    SCOPED_TRACE(NomeArquivo(modelo, TipoArquivo::Produtos).toStdString() + " " + std::to_string(modelo));
    TVektoCargaBal sujo, limpo;
    sujo.Modelo = limpo.Modelo = modelo;
    Preparar(sujo, Sujo());
    Preparar(limpo, Limpo());
    QTemporaryDir pastaSuja, pastaLimpa;
    const auto arquivosSujos = Gerar(sujo, pastaSuja.path());
    const auto arquivosLimpos = Gerar(limpo, pastaLimpa.path());

    // The same bytes as items whose texts hold blanks in place of the controls: every record keeps
    // its length, its checksum is that of the blanks, and the only CR LF of a line is its end.
    ASSERT_FALSE(arquivosLimpos.empty());
    EXPECT_TRUE(limpo.Notas().empty());
    for (const auto& [nome, bytes] : arquivosLimpos) {
      SCOPED_TRACE(nome.toStdString());
      ASSERT_TRUE(arquivosSujos.count(nome));
      EXPECT_EQ(arquivosSujos.at(nome), bytes);
      const QStringList linhas = teste::LinhasArquivo(pastaSuja.filePath(nome));
      EXPECT_EQ(bytes.count('\r'), linhas.size());
      EXPECT_EQ(bytes.count("\r\n"), linhas.size());
      EXPECT_FALSE(bytes.contains('\0'));
      EXPECT_FALSE(bytes.contains('\t'));
      EXPECT_FALSE(bytes.contains('\x85'));
      EXPECT_FALSE(bytes.contains('\x81'));
    }
    EXPECT_EQ(arquivosSujos.size(), arquivosLimpos.size());

    // One note per text field written, each showing the value and the blanks the file receives.
    TVektoCargaBalItem& item = sujo.Produtos().Items(0);
    QStringList nomesTextos;
    for (const auto& [nome, valor] : Textos(item)) nomesTextos << nome;
    int camposDeTexto = 0;
    for (const RegistroRastreado& r : limpo.Simular(true).registros)
      for (const CampoRegistro& campo : r.campos)
        if (nomesTextos.contains(campo.nome) || (campo.nome.endsWith(QStringLiteral("linha 1 da etiqueta")) &&
                                                 nomesTextos.contains(NomeDoTexto(campo.nome))))
          ++camposDeTexto;
    EXPECT_GT(camposDeTexto, 0);
    EXPECT_EQ(static_cast<int>(sujo.Notas().size()), camposDeTexto);
    for (const NotaTruncamento& nota : sujo.Notas()) {
      SCOPED_TRACE(nota.arquivo.toStdString() + " " + nota.campo.toStdString());
      EXPECT_EQ(nota.motivo, MotivoNota::CaractereControle);
      EXPECT_EQ(nota.valor, Sujo());
      EXPECT_TRUE(nota.gravado.startsWith(Limpo()) || nota.gravado.endsWith(Limpo()));
      EXPECT_TRUE(nomesTextos.contains(nota.campo));
    }
    EXPECT_TRUE(TemAlteracao(sujo.Notas()));
  }
}

// A control character past the cut never reaches the file and is not noted; one inside it is noted
// besides the cut.
TEST(Controles, SoOQueChegaAoArquivoENotado) {
  Registro depois;
  depois.texto("Descricao", QStringLiteral("ABC\r\n"), 3);
  EXPECT_EQ(depois.linha(), QStringLiteral("ABC"));
  ASSERT_EQ(depois.notas().size(), 1u);
  EXPECT_EQ(depois.notas()[0].motivo, MotivoNota::TextoCortado);

  Registro dentro;
  dentro.texto("Descricao", QStringLiteral("A\nBCD"), 3);
  EXPECT_EQ(dentro.linha(), QStringLiteral("A B"));
  ASSERT_EQ(dentro.notas().size(), 2u);
  EXPECT_EQ(dentro.notas()[0].motivo, MotivoNota::TextoCortado);
  EXPECT_EQ(dentro.notas()[0].gravado, QStringLiteral("A B"));
  EXPECT_EQ(dentro.notas()[1].motivo, MotivoNota::CaractereControle);

  // The framing characters a layout writes stay; a fill is never touched.
  Registro moldura;
  moldura.controle("STX", 0x02).textoEsquerda("Lote", QStringLiteral("\t1"), 4).controle("ETX", 0x03);
  EXPECT_EQ(moldura.linha(), QStringLiteral("\x02"
                                            "00 1\x03"));
  ASSERT_EQ(moldura.notas().size(), 1u);
  EXPECT_EQ(moldura.notas()[0].gravado, QStringLiteral("00 1"));
}

TEST(Controles, QuaisCaracteresSaoDeControle) {
  struct Caso {
    char16_t caractere;
    bool controle;
  };
  for (const Caso& c : {Caso{0x00, true},
                        {0x09, true},
                        {0x0A, true},
                        {0x0D, true},
                        {0x1F, true},
                        {0x20, false},
                        {0x7E, false},
                        {0x7F, true},
                        {0x80, true},
                        {0x85, true},
                        {0x9F, true},
                        {0xA0, false},
                        {0xE7, false},
                        {0x2028, false},
                        {0xFFFF, false}}) {
    SCOPED_TRACE(static_cast<int>(c.caractere));
    EXPECT_EQ(CaractereDeControle(c.caractere), c.controle);
    // In every position of a long text: the fast path tests eight characters at a time.
    for (int posicao : {0, 7, 8, 15, 16, 29}) {
      QString texto(30, u'x');
      texto[posicao] = QChar(c.caractere);
      const qsizetype trocados = TrocarControlesPorBrancos(texto.data(), texto.size());
      EXPECT_EQ(trocados, c.controle ? 1 : 0) << posicao;
      EXPECT_EQ(texto[posicao], c.controle ? QChar(u' ') : QChar(c.caractere)) << posicao;
    }
  }
}

}  // namespace
