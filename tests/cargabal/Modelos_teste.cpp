// One descriptor per scale model: each is complete (writer, reader, properties, end of records), the
// lists of every model come from them, every writer fills only the kinds its model names, the file
// names of a model are distinct.
#include <gtest/gtest.h>

#include <set>

#include "cargabal/formats/Escritores.h"
#include "cargabal/gravacao/TrocaCarga.h"
#include "cargabal/leitura/Leitura.h"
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
    Gerar(d.escritor, g);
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
  EXPECT_EQ(Descritor(nenhum).escritor, Escritor::Nenhum);
  EXPECT_TRUE(TextoModelo(nenhum).isEmpty());
  EXPECT_TRUE(NomeDe(nenhum).empty());
}

// What a new model must bring: the compiler refuses a descriptor without its parts (Descritor); this
// checks the parts do their work, and that what lists every model (the cleaning of temporary files,
// the readers' choice of files) knows it.
TEST(Modelos, CadaDescritorEstaCompletoEAsListasDeModelosVemDele) {
  ASSERT_EQ(Descritores().size(), NomesEnumeracao<TVektoCargaBalModelo>::kNomes.size());
  for (size_t ordinal = 0; ordinal < Descritores().size(); ++ordinal) {
    const DescritorModelo& d = Descritores()[ordinal];
    SCOPED_TRACE(d.texto);
    EXPECT_TRUE(descritores::Completo(d, ordinal));
    EXPECT_NE(d.leitor, Leitor::Nenhum);
    EXPECT_NE(d.registros, FimDeRegistros::Nenhum);
    EXPECT_NE(d.propriedades, ConjuntoPropriedades::Nenhum);
    const leitura::Propriedades& propriedades = leitura::PropriedadesDoModelo(d.modelo);
    for (const char* p : {"Codigo", "ValorVenda", "Tipo"}) EXPECT_TRUE(propriedades.count(p)) << p;
    for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
      const QString nome = NomeArquivo(d.modelo, static_cast<TipoArquivo>(k));
      if (nome.isEmpty()) continue;
      EXPECT_TRUE(TrocaCarga::EhTemporarioDoPrograma(u'.' + nome + QStringLiteral(".a1B2c3")))
          << nome.toStdString();
    }
  }
  // A load of one model with no item record: each reader refuses it by the name of its model's item file.
  for (const DescritorModelo& d : Descritores()) {
    try {
      leitura::LerCarga(d.modelo, leitura::BytesCarga{});
      ADD_FAILURE() << d.texto;
    } catch (const leitura::ECargaDanificada& erro) {
      EXPECT_TRUE(erro.mensagem().contains(NomeArquivo(d.modelo, TipoArquivo::Produtos))) << d.texto;
    }
  }
}

}  // namespace
}  // namespace cargabal::teste
