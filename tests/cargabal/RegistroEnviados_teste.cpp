// The record of what a folder's scales were sent (.cargabal-enviados) and the comparison with it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Apoio.h"
#include "cargabal/carga/AlteracoesEnviados.h"
#include "cargabal/carga/RegistroEnviados.h"
#include "cargabal/gravacao/TrocaCarga.h"
#include "cargabal/leitura/Leitura.h"

namespace cargabal::teste {
namespace {

ProdutoEnviado Produto(int32_t codigo, const QString& descricao, const char* preco, int16_t validade = 5,
                       const QString& setor = QStringLiteral("FRIOS")) {
  ProdutoEnviado p;
  p.Codigo = codigo;
  p.Descricao = descricao;
  p.ValorVenda = *Dinheiro::lerTexto(QString::fromLatin1(preco));
  p.Validade = validade;
  p.Tipo = tpvPeso;
  p.ModeloEtiqueta = 1;
  p.SetorCodigo = 1;
  p.SetorDescricao = setor;
  return p;
}

class Enviados : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pasta.isValid()); }
  void TearDown() override { TrocaCarga::AposPasso = nullptr; }

  QString base() const { return pasta.path() + u'/'; }
  QString registro() const { return base() + RegistroEnviados::NomeArquivo(); }

  // A run of the products into the folder.
  void gerar(const std::vector<ProdutoEnviado>& produtos, TVektoCargaBalModelo modelo = modToledoMGV5,
             bool registrar = true, bool parcial = false) {
    TVektoCargaBal bal;
    bal.Modelo = modelo;
    bal.RegistrarEnviados = registrar;
    bal.CargaParcial = parcial;
    for (const ProdutoEnviado& p : produtos) p.PreencherItem(bal.Produtos().New());
    bal.GerarArquivos(pasta.path());
  }

  QTemporaryDir pasta;
};

TEST_F(Enviados, ArquivoIdaEVoltaComTextosEscapados) {
  RegistroEnviados r;
  r.Atualizar(Produto(7, QStringLiteral("A\tB\\C\nD\rÇ"), "1.5"));
  r.Atualizar(Produto(3, QStringLiteral("PÃO"), "39.90", 0, QString()));
  const QByteArray texto = r.Serializar(modFilizola);
  EXPECT_TRUE(texto.startsWith("cargabal enviados 1\tmodFilizola\n3\ttpvPeso\t1\t39.90\t0\t1\tPÃO\t\n"))
      << texto.toStdString();
  EXPECT_TRUE(texto.endsWith("\nfim\t2\n"));
  const std::optional<RegistroEnviados> lido = RegistroEnviados::Interpretar(texto);
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->Produtos(), r.Produtos());
  EXPECT_TRUE(lido->DoArquivo());
}

TEST_F(Enviados, ArquivoDanificadoNaoContaComoRegistro) {
  RegistroEnviados r;
  r.Atualizar(Produto(1, QStringLiteral("A"), "1.00"));
  r.Atualizar(Produto(2, QStringLiteral("B"), "2.00"));
  const QByteArray bom = r.Serializar(modToledoMGV5);
  for (const QByteArray& ruim :
       {bom.left(bom.size() - 1), bom.left(bom.indexOf("2\t")), QByteArray(bom).replace("2.00", "dois"),
        QByteArray(bom).replace("fim\t2", "fim\t3"), QByteArray("outro arquivo\n"), QByteArray()})
    EXPECT_FALSE(RegistroEnviados::Interpretar(ruim)) << ruim.toStdString();
}

// The header's fields after the model: an older record (none) still reads, fields this version does not
// know are skipped, a file entry that cannot be read makes the record damaged.
TEST_F(Enviados, CabecalhoComTipoDaCargaEArquivos) {
  const QByteArray corpo = "1\ttpvPeso\t1\t1.00\t5\t1\tA\tFRIOS\nfim\t1\n";
  const QByteArray sha(64, 'a');
  struct Caso {
    QByteArray cabecalho;
    bool valido;
    std::optional<TVektoCargaBalModelo> modelo;
    TipoCargaEnviada tipo;
    size_t arquivos;
  };
  for (const Caso& c : {
           Caso{"cargabal enviados 1\tmodFilizola", true, modFilizola, TipoCargaEnviada::Desconhecida, 0},
           Caso{"cargabal enviados 1", true, std::nullopt, TipoCargaEnviada::Desconhecida, 0},
           Caso{"cargabal enviados 1\tmodToledoMGV5\tcarga=completa\tfuturo=1", true, modToledoMGV5,
                TipoCargaEnviada::Completa, 0},
           Caso{"cargabal enviados 1\tmodToledoMGV5\tcarga=parcial\tarquivo=ITENSMGV.TXT:302:" + sha +
                    "\tarquivo=SETORTXT.TXT:9:" + sha,
                true, modToledoMGV5, TipoCargaEnviada::Parcial, 2},
           Caso{"cargabal enviados 1\tmodToledoMGV5\tcarga=parcial\tarquivo=ITENSMGV.TXT:x:" + sha, false,
                std::nullopt, TipoCargaEnviada::Desconhecida, 0},
           Caso{"cargabal enviados 10\tmodToledoMGV5", false, std::nullopt, TipoCargaEnviada::Desconhecida,
                0},
       }) {
    const std::optional<RegistroEnviados> r = RegistroEnviados::Interpretar(c.cabecalho + '\n' + corpo);
    ASSERT_EQ(r.has_value(), c.valido) << c.cabecalho.toStdString();
    if (!r) continue;
    EXPECT_EQ(r->Modelo(), c.modelo) << c.cabecalho.toStdString();
    EXPECT_EQ(r->TipoCarga(), c.tipo) << c.cabecalho.toStdString();
    EXPECT_EQ(r->Arquivos().size(), c.arquivos) << c.cabecalho.toStdString();
    ASSERT_EQ(r->Produtos().size(), 1u);
  }
}

// A record of another format tells nothing of what this format's scales hold: every product is new.
TEST_F(Enviados, RegistroDeOutroModeloNaoEhConfiavel) {
  gerar({Produto(1, QStringLiteral("ALCATRA"), "39.90")}, modFilizola);
  EXPECT_EQ(RegistroEnviados::Carregar(base(), modFilizola).Produtos().size(), 1u);
  EXPECT_TRUE(RegistroEnviados::Carregar(base(), modToledoMGV5).Produtos().empty());
  const auto alteracoes =
      CompararComEnviados({Produto(1, QStringLiteral("ALCATRA"), "39.90")},
                          RegistroEnviados::Carregar(base(), modToledoMGV5), modToledoMGV5);
  ASSERT_EQ(alteracoes.size(), 1u);
  EXPECT_EQ(alteracoes[0].situacao, AlteracaoProduto::Situacao::Novo);
}

// The partial load the folder holds as written is read back; after a full load, with its files taken,
// or replaced, there is none; partly taken, it is damaged.
TEST_F(Enviados, CargaParcialPendente) {
  const std::vector<ProdutoEnviado> produtos{Produto(1, QStringLiteral("ALCATRA"), "39.90"),
                                             Produto(2, QStringLiteral("PICANHA"), "59.90")};
  gerar(produtos, modToledoMGV5, true, true);
  const std::optional<RegistroEnviados> r = RegistroEnviados::LerArquivo(registro());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->TipoCarga(), TipoCargaEnviada::Parcial);
  ASSERT_GE(r->Arquivos().size(), 2u);  // items and sectors
  auto pendente = RegistroEnviados::CargaParcialPendente(base(), modToledoMGV5);
  ASSERT_TRUE(pendente);
  EXPECT_EQ(pendente->Count(), 2);
  EXPECT_FALSE(RegistroEnviados::CargaParcialPendente(base(), modFilizola));

  // Part of it taken: damaged, nothing guessed.
  const QString primeiro = base() + r->Arquivos()[0].Nome;
  ASSERT_TRUE(QFile::remove(primeiro));
  EXPECT_THROW(RegistroEnviados::CargaParcialPendente(base(), modToledoMGV5), leitura::ECargaDanificada);
  // All taken, or all replaced by other bytes: the scale's software imported it.
  for (const ArquivoEnviado& a : r->Arquivos()) QFile::remove(base() + a.Nome);
  EXPECT_FALSE(RegistroEnviados::CargaParcialPendente(base(), modToledoMGV5));
  gerar(produtos, modToledoMGV5, true, true);
  for (const ArquivoEnviado& a : r->Arquivos()) {
    QFile f(base() + a.Nome);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\r\n");
  }
  EXPECT_FALSE(RegistroEnviados::CargaParcialPendente(base(), modToledoMGV5));
  // A full load: nothing pending.
  gerar(produtos);
  EXPECT_EQ(RegistroEnviados::LerArquivo(registro())->TipoCarga(), TipoCargaEnviada::Completa);
  EXPECT_FALSE(RegistroEnviados::CargaParcialPendente(base(), modToledoMGV5));
}

// Every run updates the products it wrote; the others stay, as the scales keep them.
TEST_F(Enviados, CargaParcialAtualizaSoSeusProdutos) {
  gerar({Produto(1, QStringLiteral("ALCATRA"), "39.90"), Produto(2, QStringLiteral("PICANHA"), "59.90")});
  gerar({Produto(2, QStringLiteral("PICANHA"), "61.00"), Produto(3, QStringLiteral("COSTELA"), "25.00")});
  const std::optional<RegistroEnviados> r = RegistroEnviados::LerArquivo(registro());
  ASSERT_TRUE(r);
  ASSERT_EQ(r->Produtos().size(), 3u);
  EXPECT_EQ(r->Buscar(1)->ValorVenda.texto(), QStringLiteral("39.90"));
  EXPECT_EQ(r->Buscar(2)->ValorVenda.texto(), QStringLiteral("61.00"));
  EXPECT_EQ(r->Buscar(3)->Descricao, QStringLiteral("COSTELA"));
  // Not a load file: the list of the load's files leaves it out.
  TVektoCargaBal bal;
  Produto(4, QStringLiteral("X"), "1.00").PreencherItem(bal.Produtos().New());
  bal.RegistrarEnviados = true;
  bal.GerarArquivos(pasta.path());
  EXPECT_TRUE(bal.ArquivosGerados().contains(base() + QStringLiteral("CADTXT.TXT")));
  EXPECT_FALSE(bal.ArquivosGerados().contains(registro()));
  EXPECT_TRUE(QFile::exists(registro()));
}

// A run that is not asked to keep a record leaves none in a folder without one, and updates the one
// a folder has: whoever writes there changes what the scales hold.
TEST_F(Enviados, RegistroSoOndeForPedidoOuJaExistir) {
  gerar({Produto(1, QStringLiteral("A"), "1.00")}, modToledoMGV5, false);
  EXPECT_FALSE(QFile::exists(registro()));
  gerar({Produto(1, QStringLiteral("A"), "1.00")}, modToledoMGV5, true);
  gerar({Produto(1, QStringLiteral("A"), "2.00")}, modToledoMGV5, false);
  EXPECT_EQ(RegistroEnviados::LerArquivo(registro())->Buscar(1)->ValorVenda.texto(), QStringLiteral("2.00"));
}

// The record is one more file of the whole-load replacement: a run that fails leaves it as it was.
TEST_F(Enviados, FalhaDaGeracaoDeixaORegistroComoEstava) {
  gerar({Produto(1, QStringLiteral("A"), "1.00")});
  const QByteArray antes = LerArquivo(registro());
  const QByteArray cargaAntes = LerArquivo(base() + QStringLiteral("ITENSMGV.TXT"));
  TrocaCarga::AposPasso = [] { throw EErroGravacao(QStringLiteral("falha simulada")); };
  EXPECT_THROW(gerar({Produto(1, QStringLiteral("A"), "9.00"), Produto(2, QStringLiteral("B"), "2.00")}),
               EErroGravacao);
  TrocaCarga::AposPasso = nullptr;
  EXPECT_EQ(LerArquivo(registro()), antes);
  EXPECT_EQ(LerArquivo(base() + QStringLiteral("ITENSMGV.TXT")), cargaAntes);
  for (const QString& nome : QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(TrocaCarga::EhTemporarioDoPrograma(nome, {RegistroEnviados::NomeArquivo()}))
        << nome.toStdString();
}

// A killed run's temporary record file is the program's own: the next run removes it.
TEST_F(Enviados, TemporarioDoRegistroEhDoPrograma) {
  const QStringList registro{RegistroEnviados::NomeArquivo()};
  EXPECT_TRUE(TrocaCarga::EhTemporarioDoPrograma(QStringLiteral("..cargabal-enviados.a1B2c3"), registro));
  EXPECT_TRUE(TrocaCarga::EhTemporarioDoPrograma(QStringLiteral("..cargabal-enviados.anterior"), registro));
  EXPECT_FALSE(TrocaCarga::EhTemporarioDoPrograma(RegistroEnviados::NomeArquivo(), registro));
  EXPECT_FALSE(TrocaCarga::EhTemporarioDoPrograma(QStringLiteral("..cargabal-enviados.a1B2c3")));
}

// Without a record file the folder's load, read back, tells what the scales hold; what the layout cut
// (a Filizola description has 22 characters) is no change.
TEST_F(Enviados, SemRegistroUsaACargaDaPasta) {
  const ProdutoEnviado longo = Produto(1, QStringLiteral("QUEIJO MUÇARELA FATIADO EM CUBOS"), "41.50");
  const ProdutoEnviado curto = Produto(2, QStringLiteral("ALCATRA"), "39.90");
  gerar({longo, curto}, modFilizola, false);
  ASSERT_FALSE(QFile::exists(registro()));
  const QStringList descartados = kLateraisFilizola;
  const RegistroEnviados r = RegistroEnviados::Carregar(pasta.path(), modFilizola, descartados);
  EXPECT_FALSE(r.DoArquivo());
  ASSERT_EQ(r.Produtos().size(), 2u);
  EXPECT_EQ(r.Buscar(1)->Descricao, QStringLiteral("QUEIJO MUÇARELA FATIAD"));
  EXPECT_TRUE(CompararComEnviados({longo, curto}, r, modFilizola, descartados).empty());

  ProdutoEnviado caro = curto;
  caro.ValorVenda = *Dinheiro::lerTexto(u"41.50");
  const auto alteracoes = CompararComEnviados({longo, caro}, r, modFilizola, descartados);
  ASSERT_EQ(alteracoes.size(), 1u);
  EXPECT_EQ(alteracoes[0].Codigo, 2);
  EXPECT_EQ(alteracoes[0].indice, 1);
  EXPECT_EQ(alteracoes[0].situacao, AlteracaoProduto::Situacao::Alterado);
  EXPECT_EQ(alteracoes[0].antes.ValorVenda.texto(), QStringLiteral("39.90"));
  EXPECT_EQ(alteracoes[0].agora.ValorVenda.texto(), QStringLiteral("41.50"));

  // A run that keeps a record starts it from that load: the products it did not write stay.
  gerar({caro}, modFilizola, true);
  const std::optional<RegistroEnviados> depois = RegistroEnviados::LerArquivo(registro());
  ASSERT_TRUE(depois);
  EXPECT_EQ(depois->Produtos().size(), 2u);
}

TEST_F(Enviados, SemCargaNemRegistroTudoENovo) {
  const RegistroEnviados r = RegistroEnviados::Carregar(pasta.path(), modToledoMGV5);
  EXPECT_TRUE(r.Produtos().empty());
  const auto alteracoes = CompararComEnviados({Produto(5, QStringLiteral("A"), "1.00")}, r, modToledoMGV5);
  ASSERT_EQ(alteracoes.size(), 1u);
  EXPECT_EQ(alteracoes[0].situacao, AlteracaoProduto::Situacao::Novo);
}

// Each kind of change, with the values before and now; removed products are listed, never dropped.
TEST_F(Enviados, CadaAlteracaoDescrita) {
  RegistroEnviados r;
  r.Atualizar(Produto(1, QStringLiteral("ALCATRA"), "39.90"));
  r.Atualizar(Produto(2, QStringLiteral("PICANHA"), "59.90"));
  r.Atualizar(Produto(3, QStringLiteral("COSTELA"), "25.00"));
  r.Atualizar(Produto(4, QStringLiteral("MAMINHA"), "45.00"));
  r.Atualizar(Produto(9, QStringLiteral("FRALDINHA"), "30.00"));
  const std::vector<ProdutoEnviado> atuais = {
      Produto(1, QStringLiteral("ALCATRA"), "39.90"),
      Produto(2, QStringLiteral("PICANHA BOVINA"), "59.90"),
      Produto(3, QStringLiteral("COSTELA"), "25.00", 5, QStringLiteral("AÇOUGUE")),
      Produto(4, QStringLiteral("MAMINHA"), "45.00", 7),
      Produto(8, QStringLiteral("CUPIM"), "28.00"),
  };
  const auto alteracoes = CompararComEnviados(atuais, r, modToledoMGV5);
  ASSERT_EQ(alteracoes.size(), 5u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(alteracoes[k].situacao, AlteracaoProduto::Situacao::Alterado) << k;
  EXPECT_EQ(alteracoes[0].antes.Descricao, QStringLiteral("PICANHA"));
  EXPECT_EQ(alteracoes[0].agora.Descricao, QStringLiteral("PICANHA BOVINA"));
  EXPECT_EQ(alteracoes[1].antes.SetorDescricao, QStringLiteral("FRIOS"));
  EXPECT_EQ(alteracoes[1].agora.SetorDescricao, QStringLiteral("AÇOUGUE"));
  EXPECT_EQ(alteracoes[2].antes.Validade, 5);
  EXPECT_EQ(alteracoes[2].agora.Validade, 7);
  EXPECT_EQ(alteracoes[3].situacao, AlteracaoProduto::Situacao::Novo);
  EXPECT_EQ(alteracoes[3].indice, 4);
  EXPECT_EQ(alteracoes[4].situacao, AlteracaoProduto::Situacao::Removido);
  EXPECT_EQ(alteracoes[4].Codigo, 9);
  EXPECT_EQ(alteracoes[4].Descricao, QStringLiteral("FRALDINHA"));
  EXPECT_EQ(alteracoes[4].indice, -1);
}

// A Filizola load of the window leaves the sector file out: a new sector name is no change there.
TEST_F(Enviados, ValoresQueOLeiauteNaoLevaNaoContam) {
  RegistroEnviados r;
  r.Atualizar(Produto(1, QStringLiteral("ALCATRA"), "39.90"));
  const std::vector<ProdutoEnviado> atuais = {
      Produto(1, QStringLiteral("ALCATRA"), "39.90", 5, QStringLiteral("AÇOUGUE"))};
  EXPECT_TRUE(CompararComEnviados(atuais, r, modFilizola, kLateraisFilizola).empty());
  EXPECT_EQ(CompararComEnviados(atuais, r, modToledoMGV5).size(), 1u);
}

}  // namespace
}  // namespace cargabal::teste
