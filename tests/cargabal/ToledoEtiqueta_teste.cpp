// What the Toledo family's notes tell about the label: the supplier EAN-13 without its check digit,
// the description printed on two lines of 25 characters, and the shelf lives the scale does not read
// as days. The files themselves are those of any field of that width.

#include <gtest/gtest.h>

#include <optional>

#include "cargabal/formats/Toledo.h"
#include "tests/cargabal/ToledoApoio.h"

using namespace cargabal;
using namespace cargabal::teste::toledo;

namespace {

const TVektoCargaBalModelo kFamilia[] = {modToledoMGV5Ver1, modToledoMGV5, modToledoMGV6, modToledoMGV7,
                                         modTriunfoRdc429};

// The notes of the item record of one item.
NotasTruncamento NotasDoItem(TVektoCargaBalModelo modelo,
                             const std::function<void(TVektoCargaBalItem&)>& preparar,
                             QString* linha = nullptr) {
  TVektoCargaBal bal;
  bal.Modelo = modelo;
  TVektoCargaBalItem& i = bal.Produtos().New();
  i.Codigo = 1;
  i.Descricao = QStringLiteral("ALCATRA");
  preparar(i);
  auto simulacao = bal.Simular(true);
  if (linha)
    for (const RegistroRastreado& r : simulacao.registros)
      if (r.tipo == TipoArquivo::Produtos) *linha = r.linha;
  return simulacao.notas;
}

TEST(ToledoEtiqueta, DigitoVerificadorDoEan13) {
  EXPECT_EQ(toledo::DigitoVerificadorEan13(u"789123456789"), 5);
  EXPECT_EQ(toledo::DigitoVerificadorEan13(u"789100000001"), 4);
  EXPECT_EQ(toledo::DigitoVerificadorEan13(u"400638133393"), 1);
  EXPECT_EQ(toledo::DigitoVerificadorEan13(u"000000000000"), 0);
}

TEST(ToledoEtiqueta, EanDoFornecedor) {
  struct Caso {
    const char* ean;
    const char* gravado;  // the last 12 characters of the item record
    std::optional<MotivoNota> motivo;
  };
  const Caso casos[] = {
      {"7891234567895", "789123456789", std::nullopt},  // the right check digit: the layout drops it
      {"4006381333931", "400638133393", std::nullopt},
      {"7891234567890", "789123456789", MotivoNota::EanDigitoVerificador},
      // Written whole, but read by the scale as the start of another EAN-13.
      {"789123456789", "789123456789", MotivoNota::EanCurto},
      {"12345670", "000012345670", MotivoNota::EanCurto},
      {"789", "000000000789", std::nullopt},
      {"78912345678952", "789123456789", MotivoNota::EanMalFormado},
      {"789123456789A", "789123456789", MotivoNota::EanMalFormado},
      {"78912345678X5", "78912345678X", MotivoNota::EanMalFormado},
  };
  for (TVektoCargaBalModelo modelo : {modToledoMGV5, modToledoMGV6, modToledoMGV7, modTriunfoRdc429}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(NomeDe(modelo)) + " " + c.ean);
      QString linha;
      const NotasTruncamento notas = NotasDoItem(
          modelo, [&](TVektoCargaBalItem& i) { i.EAN13Fornecedor = QString::fromLatin1(c.ean); }, &linha);
      EXPECT_EQ(linha.size(), 150);
      EXPECT_EQ(linha.right(12), QString::fromLatin1(c.gravado));
      if (!c.motivo) {
        EXPECT_TRUE(notas.empty());
        continue;
      }
      ASSERT_EQ(notas.size(), 1u);
      EXPECT_EQ(notas[0].campo, QStringLiteral("EAN13Fornecedor"));
      EXPECT_EQ(notas[0].valor, QString::fromLatin1(c.ean));
      EXPECT_EQ(notas[0].gravado, QString::fromLatin1(c.gravado));
      EXPECT_EQ(notas[0].motivo, *c.motivo);
      EXPECT_TRUE(TemAlteracao(notas));
    }
  }
}

TEST(ToledoEtiqueta, DescricaoNasDuasLinhas) {
  struct Caso {
    QString descricao;
    bool partida;
    bool cortada;
  };
  const Caso casos[] = {
      {QStringLiteral("PRESUNTO COZIDO SADIA FATIADO"), true, false},       // "...SADIA FAT" / "IADO"
      {QStringLiteral("PRESUNTO COZIDO SADIA 1234 G"), true, false},        // digits split too
      {QStringLiteral("PRESUNTO COZIDO DA SADIA FATIADO"), false, false},   // character 25 is a blank
      {QStringLiteral("PRESUNTO COZIDO DA SADIAS FATIADO"), false, false},  // character 26 is a blank
      {QStringLiteral("PRESUNTO COZIDO DA SADIAS"), false, false},          // exactly 25
      {QStringLiteral("PRESUNTO COZIDO SADIA FATÍADO"), true, false},       // accented letters are letters
      {QStringLiteral("PRESUNTO COZIDO SADIA FA-TIADO"), false, false},
      {QString(50, u'A'), true, false},
      {QString(51, u'A'), true, true},
  };
  for (TVektoCargaBalModelo modelo : kFamilia) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(NomeDe(modelo)) + " " + c.descricao.toStdString());
      QString linha;
      const NotasTruncamento notas = NotasDoItem(
          modelo, [&](TVektoCargaBalItem& i) { i.Descricao = c.descricao; }, &linha);
      // The file holds the description as any 50-character field does.
      EXPECT_EQ(linha.mid(18, 50), c.descricao.left(50).leftJustified(50));
      size_t esperadas = 0;
      if (c.cortada) {
        ASSERT_GT(notas.size(), esperadas);
        EXPECT_EQ(notas[esperadas].motivo, MotivoNota::TextoCortado);
        ++esperadas;
      }
      if (c.partida) {
        ASSERT_GT(notas.size(), esperadas);
        const NotaTruncamento& n = notas[esperadas];
        EXPECT_EQ(n.motivo, MotivoNota::PalavraPartida);
        EXPECT_EQ(n.campo, QStringLiteral("Descricao"));
        EXPECT_EQ(n.valor, c.descricao);
        EXPECT_EQ(n.gravado, linha.mid(18, 50));
        ++esperadas;
      }
      EXPECT_EQ(notas.size(), esperadas);
      // A split word alone changes nothing the scale receives.
      EXPECT_EQ(TemAlteracao(notas), c.cortada);
    }
  }
  // Toledo's TXITENS.TXT record is not a two-line label.
  EXPECT_TRUE(NotasDoItem(modToledo, [](TVektoCargaBalItem& i) {
                i.Descricao = QStringLiteral("PRESUNTO COZIDO SADIA FATIADO");
              }).empty());
}

TEST(ToledoEtiqueta, PreviaMostraAsDuasLinhasDaEtiqueta) {
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV6;
  TVektoCargaBalItem& i = bal.Produtos().New();
  i.Codigo = 1;
  i.Descricao = QStringLiteral("PRESUNTO COZIDO SADIA FATIADO");
  const auto simulacao = bal.Simular(true);
  ASSERT_FALSE(simulacao.registros.empty());
  const RegistroRastreado& r = simulacao.registros[0];
  std::vector<std::pair<QString, QString>> linhas;
  for (const CampoRegistro& campo : r.campos)
    if (campo.nome.startsWith(QStringLiteral("Descricao")))
      linhas.emplace_back(campo.nome, r.linha.mid(campo.inicio, campo.largura));
  const std::vector<std::pair<QString, QString>> esperadas = {
      {QStringLiteral("Descricao, linha 1 da etiqueta"), QStringLiteral("PRESUNTO COZIDO SADIA FAT")},
      {QStringLiteral("Descricao, linha 2 da etiqueta"), T(u"IADO", 25)},
  };
  EXPECT_EQ(linhas, esperadas);
}

TEST(ToledoEtiqueta, ValidadeQueABalancaNaoLeComoDias) {
  struct Caso {
    int validade;
    const char* gravado;
    std::optional<MotivoNota> motivo;
  };
  const Caso casos[] = {
      {0, "000", std::nullopt},
      {990, "990", std::nullopt},
      {991, "991", MotivoNota::ValidadeForaDaFaixa},
      {997, "997", MotivoNota::ValidadeForaDaFaixa},
      {998, "998", MotivoNota::ValidadeEspecial},
      {999, "999", MotivoNota::ValidadeEspecial},
      {1000, "100", MotivoNota::DigitosPerdidos},  // already a cut, and only that
  };
  for (TVektoCargaBalModelo modelo : kFamilia) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(NomeDe(modelo)) + " " + std::to_string(c.validade));
      QString linha;
      const NotasTruncamento notas = NotasDoItem(
          modelo, [&](TVektoCargaBalItem& i) { i.Validade = static_cast<int16_t>(c.validade); }, &linha);
      EXPECT_EQ(linha.mid(15, 3), QString::fromLatin1(c.gravado));
      if (!c.motivo) {
        EXPECT_TRUE(notas.empty());
        continue;
      }
      ASSERT_EQ(notas.size(), 1u);
      EXPECT_EQ(notas[0].campo, QStringLiteral("Validade"));
      EXPECT_EQ(notas[0].valor, QString::number(c.validade));
      EXPECT_EQ(notas[0].gravado, QString::fromLatin1(c.gravado));
      EXPECT_EQ(notas[0].motivo, *c.motivo);
      EXPECT_TRUE(TemAlteracao(notas));
    }
  }
  // Other layouts take other ranges: Toledo's TXITENS.TXT is left as it was.
  EXPECT_TRUE(NotasDoItem(modToledo, [](TVektoCargaBalItem& i) { i.Validade = 998; }).empty());
}

}  // namespace
