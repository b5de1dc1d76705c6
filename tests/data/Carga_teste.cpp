/*
 * Checks three things: that a settings text picks a load model only on an exact match, which
 * models the window offers and how each one behaves there, and the folder a model's load is
 * written to under the executable's folder.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/Carga.h"
#include "data/ModelosNaJanela.h"

namespace {

using namespace cargabal;

TEST(Carga, FormatoDaConfiguracaoComparadoExatamente) {
  EXPECT_EQ(ModeloDoFormato(QStringLiteral("Toledo MGV5")), modToledoMGV5);
  EXPECT_EQ(ModeloDoFormato(QStringLiteral("Filizola")), modFilizola);
  // Any other text gives no model: an empty text, a change of case, a trailing space, an unknown
  // format and the enum's own identifier written as text all fail.
  for (const char* outro : {"", "toledo mgv5", "Toledo MGV5 ", "FILIZOLA", "Urano", "modFilizola"})
    EXPECT_FALSE(ModeloDoFormato(QString::fromLatin1(outro)).has_value()) << outro;
}

TEST(Carga, AJanelaOfereceToledoMGV5EFilizola) {
  EXPECT_EQ(ModelosDaJanela(), (std::vector<TVektoCargaBalModelo>{modToledoMGV5, modFilizola}));
  EXPECT_EQ(ArquivosDescartadosNaJanela(modFilizola),
            (QStringList{QStringLiteral("NUTRI.TXT"), QStringLiteral("REC_ASS.TXT"),
                         QStringLiteral("SETORTXT.TXT")}));
  EXPECT_TRUE(ArquivosDescartadosNaJanela(modToledoMGV5).isEmpty());
  EXPECT_TRUE(ArquivosDescartadosNaJanela(modToledoMGV6).isEmpty());
  EXPECT_TRUE(NaJanela(modToledoMGV5).limparStatusAoFim);
  EXPECT_FALSE(NaJanela(modFilizola).limparStatusAoFim);
  EXPECT_FALSE(NaJanela(modUrano).soArquivoDeItens);
}

TEST(Carga, PastaDaCargaAbaixoDoExecutavel) {
  const QString sep = QDir::separator();
  const QString base = QDir::toNativeSeparators(QStringLiteral("/loja/corvan"));
  struct Caso {
    TVektoCargaBalModelo modelo;
    const char* pasta;
  };
  for (const Caso& caso :
       {Caso{modToledoMGV5, "ToledoMGV5"}, Caso{modFilizola, "Filizola"}, Caso{modToledoMGV6, "ToledoMGV6"},
        Caso{modUranoS, "UranoS"}, Caso{modTriunfoRdc429, "TriunfoMGV5Ver2RDC429"}}) {
    const QString esperado =
        base + sep + QStringLiteral("Arquivos Balança") + sep + QString::fromLatin1(caso.pasta) + sep;
    // A trailing slash on the base changes nothing: both give, for Toledo MGV5,
    // /loja/corvan/Arquivos Balança/ToledoMGV5/ in native separators, always ending in a
    // separator.
    EXPECT_EQ(PastaCarga(QStringLiteral("/loja/corvan"), caso.modelo), esperado);
    EXPECT_EQ(PastaCarga(QStringLiteral("/loja/corvan/"), caso.modelo), esperado);
  }
}

}  // namespace
