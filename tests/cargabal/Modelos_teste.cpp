// One descriptor per scale model: every writer fills only the kinds its model names, the file names
// of a model are distinct, and the window offers the two formats it always offered.
#include <gtest/gtest.h>

#include <set>

#include "cargabal/carga/ExecucaoCarga.h"
#include "cargabal/modelo/Modelos.h"

namespace cargabal::teste {
namespace {

void itemCompleto(TVektoCargaBalItem& item, int k) {
  item.Codigo = k;
  item.Descricao = QStringLiteral("PRODUTO %1").arg(k);
  item.Setor() = {k, QStringLiteral("SETOR %1").arg(k)};
  item.Nutricional().Codigo = k;
  item.Nutricional().Qtd = 100;
  item.Nutricional().Descricao = QStringLiteral("PORCAO");
  item.Tara().Codigo = k;
  item.Fornecedor().Codigo = static_cast<int16_t>(k);
  item.Fracionador().Codigo = static_cast<int16_t>(k);
  item.Conservacao().Codigo = static_cast<int16_t>(k);
  item.Extra1().Codigo = static_cast<int16_t>(k);
  item.Extra2().Codigo = static_cast<int16_t>(k);
  item.InformacaoExtra().Receita = QStringLiteral("RECEITA DO PRODUTO %1").arg(k);
  item.Teclado().Tecla = k;
}

TEST(Modelos, CadaEscritorSoPreencheOsArquivosDoSeuModelo) {
  for (const DescritorModelo& d : Descritores()) {
    SCOPED_TRACE(d.texto);
    EXPECT_EQ(&Descritor(d.modelo), &d);
    EXPECT_EQ(TextoModelo(d.modelo), QString::fromUtf8(d.texto));
    TVektoCargaBalItens itens;
    for (int k = 1; k <= 3; ++k) itemCompleto(itens.New(), k);
    ExecucaoCarga g(itens, d.modelo, d.versao, {}, false);
    d.escritor(g);
    std::set<QString> nomes;
    for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
      const auto tipo = static_cast<TipoArquivo>(k);
      const QString nome = NomeArquivo(d.modelo, tipo);
      if (nome.isEmpty())
        EXPECT_TRUE(g.lista(tipo).vazia()) << k;
      else
        EXPECT_TRUE(nomes.insert(nome).second) << nome.toStdString();
    }
    EXPECT_FALSE(g.lista(TipoArquivo::Produtos).vazia());
  }
}

TEST(Modelos, PerfilDaFamiliaToledo) {
  for (const DescritorModelo& d : Descritores()) {
    SCOPED_TRACE(d.texto);
    EXPECT_EQ(d.perfilToledo.has_value(), NomeArquivo(d.modelo, TipoArquivo::Produtos) == u"ITENSMGV.TXT");
  }
  EXPECT_EQ(Descritor(modToledoMGV5Ver1).codigoTexto, RegraCodigoTexto::DoItem);
  EXPECT_EQ(Descritor(modToledoMGV7).perfilToledo->nutricional, PerfilToledo::Nutricional::MGV7);
  EXPECT_EQ(Descritor(modTriunfoRdc429).perfilToledo->tara, PerfilToledo::Tara::Curta);
  // A number that no model has (12: inside the enumeration's range of values, so that the cast
  // itself is defined) has no descriptor.
  const auto nenhum = static_cast<TVektoCargaBalModelo>(12);
  EXPECT_EQ(Descritor(nenhum).escritor, nullptr);
  EXPECT_TRUE(TextoModelo(nenhum).isEmpty());
  EXPECT_TRUE(NomeDe(nenhum).empty());
}

TEST(Modelos, AJanelaOfereceToledoMGV5EFilizola) {
  EXPECT_EQ(ModelosDaJanela(), (std::vector<TVektoCargaBalModelo>{modToledoMGV5, modFilizola}));
  EXPECT_EQ(ArquivosDescartadosNaJanela(modFilizola),
            (QStringList{QStringLiteral("NUTRI.TXT"), QStringLiteral("REC_ASS.TXT"),
                         QStringLiteral("SETORTXT.TXT")}));
  EXPECT_TRUE(ArquivosDescartadosNaJanela(modToledoMGV5).isEmpty());
  EXPECT_TRUE(Descritor(modToledoMGV5).janela.limparStatusAoFim);
  EXPECT_FALSE(Descritor(modFilizola).janela.limparStatusAoFim);
}

}  // namespace
}  // namespace cargabal::teste
