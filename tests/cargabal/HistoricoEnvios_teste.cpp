// The history of what a load folder's scales were sent (.cargabal-historico).

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "Apoio.h"
#include "cargabal/carga/HistoricoEnvios.h"
#include "cargabal/leitura/Leitura.h"

namespace cargabal::teste {
namespace {

// Every test uses its own temporary folder, and the history file sits at its root.
class Historico : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pasta.isValid()); }
  QString base() const { return pasta.path() + u'/'; }
  QString arquivo() const { return base() + HistoricoEnvios::NomeArquivo(); }

  QTemporaryDir pasta;
  // A fixed "now" keeps the ages in days and seconds the same on every run.
  const QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(22, 0));
};

// A run that writes a load gets one entry: who, when, what it wrote, the products with old and new values.
TEST_F(Historico, UmaEntradaPorCargaGravada) {
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV5;
  // Without this flag the run would not record what it sent.
  bal.RegistrarEnviados = true;
  bal.Historico = {{QStringLiteral("programa"), QStringLiteral("janela")},
                   {QStringLiteral("modo"), QStringLiteral("Todos")}};
  TVektoCargaBalItem& item = bal.Produtos().New();
  item.Codigo = 1001;
  item.Descricao = QStringLiteral("ALCATRA");
  item.ValorVenda = *Dinheiro::lerTexto(QStringLiteral("39.90"));
  bal.GerarArquivos(pasta.path());
  item.ValorVenda = *Dinheiro::lerTexto(QStringLiteral("41.50"));
  // A second run after a price change gives a second entry whose "antes" is the price from the
  // first run.
  bal.GerarArquivos(pasta.path());

  const std::vector<QJsonObject> entradas = HistoricoEnvios::Ler(base());
  ASSERT_EQ(entradas.size(), 2u);
  const QJsonObject& e = entradas[1];
  for (const char* campo : {"quando", "usuario", "computador", "programa", "modo", "modelo", "arquivos"})
    EXPECT_TRUE(e.contains(QString::fromLatin1(campo))) << campo;
  EXPECT_EQ(e.value(QStringLiteral("modelo")).toString(), QStringLiteral("modToledoMGV5"));
  EXPECT_EQ(e.value(QStringLiteral("programa")).toString(), QStringLiteral("janela"));
  const QJsonObject primeiroArquivo = e.value(QStringLiteral("arquivos")).toArray().first().toObject();
  EXPECT_GT(primeiroArquivo.value(QStringLiteral("bytes")).toInteger(), 0);
  const QJsonObject produto = e.value(QStringLiteral("produtos")).toArray().first().toObject();
  EXPECT_EQ(produto.value(QStringLiteral("codigo")).toInteger(), 1001);
  EXPECT_EQ(produto.value(QStringLiteral("antes")).toObject().value(QStringLiteral("valorVenda")).toString(),
            QStringLiteral("39.90"));
  EXPECT_EQ(produto.value(QStringLiteral("depois")).toObject().value(QStringLiteral("valorVenda")).toString(),
            QStringLiteral("41.50"));
  // The first send of a product has no earlier value, so "antes" is null.
  const QJsonObject primeiro = entradas[0].value(QStringLiteral("produtos")).toArray().first().toObject();
  EXPECT_TRUE(primeiro.value(QStringLiteral("antes")).isNull());
  // Cita matches only the product codes listed in the entry.
  EXPECT_TRUE(HistoricoEnvios::Cita(e, 1001));
  EXPECT_FALSE(HistoricoEnvios::Cita(e, 1002));
}

// Entries older than the days kept leave; the file never passes its bound; a damaged file is kept aside
// and a new one started.
TEST_F(Historico, PodaPorIdadeLimiteEArquivoDanificado) {
  LimitesHistorico limites;
  // Entries older than 90 days are pruned, and the file is kept under 4000 bytes.
  limites.dias = 90;
  limites.bytes = 4000;
  auto registrar = [&](const QDateTime& quando, int produtos = 1) {
    QJsonArray lista;
    for (int i = 0; i < produtos; ++i) lista.append(QJsonObject{{QStringLiteral("codigo"), i}});
    HistoricoEnvios::Registrar(base(), {{QStringLiteral("produtos"), lista}}, limites, quando);
  };
  auto quando = [](const QJsonObject& entrada) {
    return QDateTime::fromString(entrada.value(QStringLiteral("quando")).toString(), Qt::ISODate);
  };
  // The entry from 100 days back is past the 90 days kept and is pruned once newer entries arrive;
  // the one from 10 days back stays.
  registrar(agora.addDays(-100));
  registrar(agora.addDays(-10));
  registrar(agora);
  std::vector<QJsonObject> entradas = HistoricoEnvios::Ler(base());
  ASSERT_EQ(entradas.size(), 2u);
  EXPECT_EQ(quando(entradas[0]), agora.addDays(-10));

  // Sixty entries of five products each would pass 4000 bytes, so the oldest leave and the newest
  // stays last.
  for (int i = 0; i < 60; ++i) registrar(agora.addSecs(i), 5);
  EXPECT_LE(QFile(arquivo()).size(), limites.bytes);
  entradas = HistoricoEnvios::Ler(base());
  ASSERT_GT(entradas.size(), 5u);
  EXPECT_LT(entradas.size(), 60u);
  EXPECT_EQ(quando(entradas.back()), agora.addSecs(59));
  // One entry too large for its share of the bound keeps its first products only.
  registrar(agora.addSecs(100), 1000);
  EXPECT_LE(QFile(arquivo()).size(), limites.bytes);
  // The oversized entry records how many products it omitted.
  EXPECT_GT(HistoricoEnvios::Ler(base()).back().value(QStringLiteral("produtosOmitidos")).toInteger(), 0);

  {
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::Append));
    // A line that is not a valid entry makes the whole file damaged for Ler.
    f.write("editado à mão\n");
  }
  QByteArray danificado;
  {
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    danificado = f.readAll();
  }
  EXPECT_THROW(HistoricoEnvios::Ler(base()), leitura::ECargaDanificada);
  // Recording after the damage starts a new file with one entry and moves the old bytes,
  // unchanged, to ".danificado".
  registrar(agora.addSecs(200));
  ASSERT_EQ(HistoricoEnvios::Ler(base()).size(), 1u);
  QFile aParte(arquivo() + QStringLiteral(".danificado"));
  ASSERT_TRUE(aParte.open(QIODevice::ReadOnly));
  EXPECT_EQ(aParte.readAll(), danificado);
}

}  // namespace
}  // namespace cargabal::teste
