// Damaged loads are refused with file, line, column and reason; what is left out is told; loads edited by
// hand (LF alone) are read; `ler` and `converter` exit 0, 1 or 2 and write nothing when they refuse.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ApoioLeitura.h"
#include "cargabal/registro/Windows1252.h"
#include "cli/Comandos.h"

namespace cargabal::teste {
namespace {

struct Execucao {
  int codigo;
  QString saida;
  QString erros;
};

Execucao executar(const QStringList& argumentos) {
  Execucao r;
  QTextStream saida(&r.saida), erros(&r.erros);
  r.codigo = cli::ExecutarCargabal(argumentos, saida, erros);
  saida.flush();
  erros.flush();
  return r;
}

void gravar(const QString& caminho, const QByteArray& bytes) {
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(bytes);
}

// A Toledo MGV5 load of three items, written by the generator.
QMap<QString, QByteArray> cargaMGV5(const QString& pasta) {
  GeradorItens gerador(modToledoMGV5, 5);
  TVektoCargaBal carga;
  carga.Modelo = modToledoMGV5;
  carga.SetProdutos(gerador.itens(3));
  carga.GerarArquivos(pasta);
  return ArquivosDaPasta(pasta);
}

QByteArray trocar(QByteArray bytes, qsizetype posicao, const QByteArray& por) {
  return bytes.replace(posicao, por.size(), por);
}

struct Dano {
  const char* descricao;
  const char* arquivo;
  std::function<QByteArray(const QByteArray&)> danificar;
  const char* mensagem;  // what the refusal says
};

TEST(CargaDanificada, RecusadaComArquivoLinhaColunaEMotivo) {
  const Dano danos[] = {
      {"registro curto", "ITENSMGV.TXT", [](const QByteArray& b) { return QByteArray(b).remove(160, 1); },
       "ITENSMGV.TXT, linha 2, coluna 150: registro de 149 caracteres; o leiaute tem 150"},
      {"preço com letra", "ITENSMGV.TXT", [](const QByteArray& b) { return trocar(b, 11, "x"); },
       "ITENSMGV.TXT, linha 1, coluna 10: campo ValorVenda: "},
      {"tipo de venda fora do mapeador", "ITENSMGV.TXT",
       [](const QByteArray& b) { return trocar(b, 2, "9"); },
       "ITENSMGV.TXT, linha 1, coluna 3: campo Tipo: código \"9\" fora do mapeador"},
      {"zeros fixos alterados", "ITENSMGV.TXT", [](const QByteArray& b) { return trocar(b, 75, "7"); },
       "ITENSMGV.TXT, linha 1, coluna 76: esperados 4 zeros"},
      {"byte indefinido no Windows-1252", "ITENSMGV.TXT",
       [](const QByteArray& b) { return trocar(b, 20, "\x81"); },
       "ITENSMGV.TXT, linha 1, coluna 21: o byte 0X81 não é texto Windows-1252"},
      {"marca de ordem de bytes", "ITENSMGV.TXT", [](const QByteArray& b) { return "\xEF\xBB\xBF" + b; },
       "ITENSMGV.TXT, linha 1, coluna 1: o arquivo começa com uma marca de ordem de bytes (BOM)"},
  };
  for (const Dano& dano : danos) {
    SCOPED_TRACE(dano.descricao);
    QTemporaryDir pasta;
    const auto arquivos = cargaMGV5(pasta.path());
    gravar(pasta.filePath(dano.arquivo), dano.danificar(arquivos[dano.arquivo]));
    const QString json = pasta.filePath(QStringLiteral("itens.json"));
    const Execucao r =
        executar({QStringLiteral("ler"), QStringLiteral("--modelo"), QStringLiteral("modToledoMGV5"),
                  QStringLiteral("--pasta"), pasta.path(), QStringLiteral("--saida"), json});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erros.contains(QString::fromUtf8(dano.mensagem))) << r.erros.toStdString();
    EXPECT_FALSE(QFile::exists(json));
  }
}

TEST(CargaDanificada, SomaDeVerificacaoUranoQueNaoConfere) {
  QTemporaryDir pasta;
  TVektoCargaBal carga;
  carga.Modelo = modUrano;
  carga.SetProdutos(GeradorItens(modUrano, 3).itens(2));
  carga.GerarArquivos(pasta.path());
  QByteArray bytes = ArquivosDaPasta(pasta.path())[QStringLiteral("PRODUTOS.TXT")];
  bytes[10] = bytes[10] == 'A' ? 'B' : 'A';  // in the first description
  gravar(pasta.filePath(QStringLiteral("PRODUTOS.TXT")), bytes);
  const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"), QStringLiteral("Urano"),
                               QStringLiteral("--pasta"), pasta.path()});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(r.erros.contains(
      QStringLiteral("PRODUTOS.TXT, linha 1, coluna 43: campo SomaVerificacao: a soma de verificação")))
      << r.erros.toStdString();
  EXPECT_TRUE(r.saida.isEmpty());
}

TEST(CargaDanificada, SemArquivoPrincipal) {
  QTemporaryDir pasta;
  const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"),
                               QStringLiteral("modFilizola"), QStringLiteral("--pasta"), pasta.path()});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(r.erros.contains(QStringLiteral("CADTXT.TXT: arquivo não encontrado")))
      << r.erros.toStdString();
}

TEST(Ler, UsoIncorretoSai2) {
  EXPECT_EQ(
      executar({QStringLiteral("ler"), QStringLiteral("--modelo"), QStringLiteral("modFilizola")}).codigo, 2);
  EXPECT_EQ(executar({QStringLiteral("ler"), QStringLiteral("--modelo"), QStringLiteral("Nenhum"),
                      QStringLiteral("--pasta"), QStringLiteral(".")})
                .codigo,
            2);
  EXPECT_EQ(executar({QStringLiteral("converter"), QStringLiteral("--de"), QStringLiteral("modFilizola"),
                      QStringLiteral("--pasta"), QStringLiteral(".")})
                .codigo,
            2);
}

TEST(Ler, LinhasTerminadasSoEmLFSaoLidas) {
  QTemporaryDir pasta;
  const auto arquivos = cargaMGV5(pasta.path());
  const auto esperado = leitura::LerCarga(modToledoMGV5, pasta.path());
  for (auto it = arquivos.begin(); it != arquivos.end(); ++it)
    gravar(pasta.filePath(it.key()), QByteArray(it.value()).replace("\r\n", "\n"));
  const auto lida = leitura::LerCarga(modToledoMGV5, pasta.path());
  EXPECT_EQ(cli::EscreverItensJson(*lida.itens, *lida.propriedades),
            cli::EscreverItensJson(*esperado.itens, *esperado.propriedades));
}

TEST(Ler, UranoComLinhasSoEmLF) {
  QTemporaryDir pasta;
  TVektoCargaBal carga;
  carga.Modelo = modUrano;
  carga.SetProdutos(GeradorItens(modUrano, 9).itens(6));
  carga.GerarArquivos(pasta.path());
  const QByteArray crlf = ArquivosDaPasta(pasta.path())[QStringLiteral("PRODUTOS.TXT")];
  const auto esperado = leitura::LerCarga(modUrano, pasta.path());
  gravar(pasta.filePath(QStringLiteral("PRODUTOS.TXT")), QByteArray(crlf).replace("\r\n", "\n"));
  const auto lida = leitura::LerCarga(modUrano, pasta.path());
  EXPECT_EQ(cli::EscreverItensJson(*lida.itens, *lida.propriedades),
            cli::EscreverItensJson(*esperado.itens, *esperado.propriedades));
}

TEST(Ler, RegistrosSemItemEArquivosDeOutroModeloSaoAvisados) {
  QTemporaryDir pasta;
  const auto arquivos = cargaMGV5(pasta.path());
  // A department no item is in, and a Filizola product file left in the folder.
  gravar(pasta.filePath(QStringLiteral("DEPTO.TXT")),
         arquivos.value(QStringLiteral("DEPTO.TXT")) + "99SEM PRODUTOS" + QByteArray(28, ' ') + "\r\n");
  gravar(pasta.filePath(QStringLiteral("CADTXT.TXT")), QByteArray("x\r\n"));
  const int linhas = static_cast<int>(arquivos.value(QStringLiteral("DEPTO.TXT")).count('\n')) + 1;
  const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"),
                               QStringLiteral("modToledoMGV5"), QStringLiteral("--pasta"), pasta.path()});
  EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
  EXPECT_TRUE(r.erros.contains(
      QStringLiteral("DEPTO.TXT, linha %1: registro de código 99 a que nenhum item se liga").arg(linhas)))
      << r.erros.toStdString();
  EXPECT_TRUE(r.erros.contains(QStringLiteral("CADTXT.TXT: arquivo de outro modelo de balança")))
      << r.erros.toStdString();
  EXPECT_TRUE(r.saida.startsWith(QStringLiteral("{\n  \"itens\": [")));
}

// Items that do not fit come back as the scale received them: cut, never refused.
TEST(Ler, ItensQueNaoCabemVoltamComoABalancaRecebeu) {
  QTemporaryDir pasta;
  TVektoCargaBal carga;
  carga.Modelo = modToledoMGV6;
  TVektoCargaBalItem& item = carga.Produtos().New();
  item.Codigo = 1234567;
  item.Descricao = QString(60, u'D');
  item.ValorVenda = Dinheiro::deDezMilesimos(123456789);  // 12345.6789
  item.Validade = 1200;
  item.Setor().Codigo = 123;
  item.Setor().Descricao = QStringLiteral("FRIOS");
  carga.GerarArquivos(pasta.path());
  const auto lida = leitura::LerCarga(modToledoMGV6, pasta.path());
  ASSERT_EQ(lida.itens->Count(), 1);
  const TVektoCargaBalItem& lido = lida.itens->Items(0);
  EXPECT_EQ(lido.Codigo, 123456);
  EXPECT_EQ(lido.Descricao, QString(50, u'D'));
  EXPECT_EQ(lido.ValorVenda, Dinheiro::deDezMilesimos(12345600));  // the first six digits of 1234567 cents
  EXPECT_EQ(lido.Validade, 120);
  EXPECT_EQ(lido.Setor().Codigo, 12);
  // The department line (code 12) is the item's.
  EXPECT_EQ(lido.Setor().Descricao, QStringLiteral("FRIOS"));
  EXPECT_TRUE(lida.avisos.empty());
}

// Codes shared by side records that differ: each line goes to the first item of its code that can have
// it, so that writing the items again gives the same file.
TEST(Ler, CodigoDividoPorDoisRegistrosDiferentes) {
  QTemporaryDir pasta;
  TVektoCargaBal carga;
  carga.Modelo = modToledoMGV5;
  const char* const descricoes[] = {"FRIOS", "FRIOS", "LATICINIOS", "FRIOS"};
  for (int i = 0; i < 4; ++i) {
    TVektoCargaBalItem& item = carga.Produtos().New();
    item.Codigo = i + 1;
    item.Setor().Codigo = 4;
    item.Setor().Descricao = QString::fromLatin1(descricoes[i]);
  }
  carga.GerarArquivos(pasta.path());
  const auto arquivos = ArquivosDaPasta(pasta.path());
  auto lida = leitura::LerCarga(modToledoMGV5, pasta.path());
  QStringList lidas;
  for (int i = 0; i < 4; ++i) lidas << lida.itens->Items(i).Setor().Descricao;
  EXPECT_EQ(lidas, QStringList({"FRIOS", "LATICINIOS", "LATICINIOS", "LATICINIOS"}));
  QTemporaryDir denovo;
  TVektoCargaBal outra;
  outra.Modelo = modToledoMGV5;
  outra.SetProdutos(std::move(lida.itens));
  outra.GerarArquivos(denovo.path());
  EXPECT_EQ(ArquivosDaPasta(denovo.path()), arquivos);
}

TEST(Ler, SaidaEmArquivoJsonUtf8) {
  QTemporaryDir pasta;
  TVektoCargaBal carga;
  carga.Modelo = modFilizola;
  TVektoCargaBalItem& item = carga.Produtos().New();
  item.Codigo = 7;
  item.Descricao = QStringLiteral("AÇÚCAR \"BOM\" \\ 1€");
  item.ValorVenda = Dinheiro::deDezMilesimos(12300);
  carga.GerarArquivos(pasta.path());
  const QString json = pasta.filePath(QStringLiteral("saida.json"));
  const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"), QStringLiteral("Filizola"),
                               QStringLiteral("--pasta"), pasta.path(), QStringLiteral("--saida"), json});
  EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
  QFile arquivo(json);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(arquivo.readAll().toStdString(),
            "{\n  \"itens\": [\n    {\"Codigo\": 7, \"Descricao\": \"AÇÚCAR \\\"BOM\\\" \\\\ 1€\", "
            "\"ValorVenda\": \"1.23\", "
            "\"Tipo\": \"tpvPeso\", \"Validade\": 0}\n  ]\n}\n");
}

}  // namespace
}  // namespace cargabal::teste
