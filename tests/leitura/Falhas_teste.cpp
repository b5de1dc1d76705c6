// Damaged loads are refused with file, line, column and reason; what is left out is told; loads edited by
// hand (LF alone) are read; `ler` and `converter` exit 0, 1 or 2 and write nothing when they refuse.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "ApoioLeitura.h"
#include "cargabal/carga/RegistroEnviados.h"
#include "cargabal/gravacao/ArquivoDaPasta.h"
#include "cargabal/registro/Windows1252.h"
#include "cli/Comandos.h"

namespace cargabal::teste {
namespace {

// Result of one in-process run of the command line: the exit code plus everything written to
// standard output and standard error.
struct Execucao {
  int codigo;
  QString saida;
  QString erros;
};

// Runs the command line in process rather than as a child, with both streams captured into the
// strings of the returned value. The flushes push anything the QTextStreams still buffer into
// those strings before they are copied out.
Execucao executar(const QStringList& argumentos) {
  Execucao r;
  QTextStream saida(&r.saida), erros(&r.erros);
  r.codigo = cli::ExecutarCargabal(argumentos, saida, erros);
  saida.flush();
  erros.flush();
  return r;
}

// If the open fails, ASSERT_TRUE in a void helper returns only from this helper. The calling test
// goes on and fails later on the file's contents.
void gravar(const QString& caminho, const QByteArray& bytes) {
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(bytes);
}

// A Toledo MGV5 load of three items, written by the generator.
QMap<QString, QByteArray> cargaMGV5(const QString& pasta) {
  // The fixed seed 5 makes the three items the same bytes on each run, so every damage below lands
  // on the same field.
  GeradorItens gerador(modToledoMGV5, 5);
  TVektoCargaBal carga;
  carga.Modelo = modToledoMGV5;
  carga.SetProdutos(gerador.itens(3));
  carga.GerarArquivos(pasta);
  return ArquivosDaPasta(pasta);
}

// Overwrites por.size() bytes starting at posicao, so the length of the data and of every line
// stays the same. For example, trocar(b, 2, "9") changes only the third byte.
QByteArray trocar(QByteArray bytes, qsizetype posicao, const QByteArray& por) {
  return bytes.replace(posicao, por.size(), por);
}

// One way of damaging one load file. danificar maps the generated bytes to the damaged ones, and
// mensagem is a fragment that the refusal on standard error must contain.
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
      {"Ctrl-Z do DOS no fim", "ITENSMGV.TXT", [](const QByteArray& b) { return b + "\x1A"; },
       "ITENSMGV.TXT, linha 4, coluna 1: o arquivo termina com o byte 0x1A (Ctrl-Z"},
  };
  // Each case builds a fresh folder and load, so one damage never adds to another.
  for (const Dano& dano : danos) {
    SCOPED_TRACE(dano.descricao);
    QTemporaryDir pasta;
    const auto arquivos = cargaMGV5(pasta.path());
    // The damaged bytes are made from the untouched copy kept in arquivos and written over the
    // generated file.
    gravar(pasta.filePath(dano.arquivo), dano.danificar(arquivos[dano.arquivo]));
    const QString json = pasta.filePath(QStringLiteral("itens.json"));
    const Execucao r =
        executar({QStringLiteral("ler"), QStringLiteral("--modelo"), QStringLiteral("modToledoMGV5"),
                  QStringLiteral("--pasta"), pasta.path(), QStringLiteral("--saida"), json});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erros.contains(QString::fromUtf8(dano.mensagem))) << r.erros.toStdString();
    // A refused read must leave no output file at the --saida path.
    EXPECT_FALSE(QFile::exists(json));
  }
}

// No writer puts a control character into a text field: one there is damage, told like any other.
TEST(CargaDanificada, CaractereDeControleNumTextoERecusado) {
  // One folder serves every byte. Each pass rewrites ITENSMGV.TXT from the undamaged copy, so only
  // the current byte differs.
  QTemporaryDir pasta;
  const auto arquivos = cargaMGV5(pasta.path());
  for (const char byte : {'\x01', '\x09', '\x0D', '\x1A', '\x1B', '\x7F'}) {
    // Builds the hex name the message uses. For byte 0x7F, arg gives "7f", the prefix makes "0X7f"
    // and toUpper gives "0X7F".
    const QString hexa =
        QStringLiteral("0X%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    SCOPED_TRACE(hexa.toStdString());
    // Column 21 is inside the first item's description.
    gravar(pasta.filePath(QStringLiteral("ITENSMGV.TXT")),
           trocar(arquivos[QStringLiteral("ITENSMGV.TXT")], 20, QByteArray(1, byte)));
    // Without --saida the JSON would go to standard output, so an empty r.saida shows nothing was
    // written on refusal.
    const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"),
                                 QStringLiteral("modToledoMGV5"), QStringLiteral("--pasta"), pasta.path()});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erros.contains(
        QStringLiteral("ITENSMGV.TXT, linha 1, coluna 21: o byte %1 é um caractere de controle").arg(hexa)))
        << r.erros.toStdString();
    EXPECT_TRUE(r.saida.isEmpty());
  }
}

TEST(CargaDanificada, SomaDeVerificacaoUranoQueNaoConfere) {
  QTemporaryDir pasta;
  TVektoCargaBal carga;
  carga.Modelo = modUrano;
  carga.SetProdutos(GeradorItens(modUrano, 3).itens(2));
  carga.GerarArquivos(pasta.path());
  QByteArray bytes = ArquivosDaPasta(pasta.path())[QStringLiteral("PRODUTOS.TXT")];
  // Toggling between 'A' and 'B' changes the byte whatever it held, so the record no longer
  // matches the checksum the message reports at column 43.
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
  // An empty folder, so the Filizola main file is missing. That is a refusal with exit 1, not a
  // usage error.
  QTemporaryDir pasta;
  const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"),
                               QStringLiteral("modFilizola"), QStringLiteral("--pasta"), pasta.path()});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(r.erros.contains(QStringLiteral("CADTXT.TXT: arquivo não encontrado")))
      << r.erros.toStdString();
}

TEST(Ler, UsoIncorretoSai2) {
  // Usage errors exit 2: ler without --pasta, ler with the unknown model name Nenhum, and
  // converter without --para.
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
  // The reference is read from the CRLF files before they are rewritten with LF alone. Comparing
  // the JSON of both reads checks every item and the properties at once.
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
  // Urano is checked apart from MGV5, with six items from seed 9; only PRODUTOS.TXT is rewritten
  // with LF.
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
  // The added department line is 2 + 12 + 28 = 42 characters with code 99. No generated item can
  // carry that code, since the generator draws sector codes from 0 to 6.
  gravar(pasta.filePath(QStringLiteral("CADTXT.TXT")), QByteArray("x\r\n"));
  // Each generated line ends in CR LF, so the newline count is the number of lines and the
  // appended line is the next one.
  const int linhas = static_cast<int>(arquivos.value(QStringLiteral("DEPTO.TXT")).count('\n')) + 1;
  const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"),
                               QStringLiteral("modToledoMGV5"), QStringLiteral("--pasta"), pasta.path()});
  // Warnings do not fail the read: exit 0, the warnings on standard error and the JSON on standard
  // output.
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
  // Each value is longer than its MGV6 field: 1234567 comes back as 123456, 60 characters as 50,
  // validade 1200 as 120 and sector 123 as 12. In each case the leading digits or characters are
  // kept.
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
  // Cutting is not reported: the read yields no warnings at all.
  EXPECT_TRUE(lida.avisos.empty());
}

// Edge values that `gerar` cuts come back as the scale received them, and writing them again gives the
// same files: a flag of one character holding the sign of a negative number, a Urano URF32 price too long
// for its field.
TEST(Ler, ValoresCortadosPeloGeradorVoltamSemErro) {
  struct Caso {
    TVektoCargaBalModelo modelo;
    std::function<void(TVektoCargaBalItem&)> preencher;
  };
  const Caso casos[] = {
      {modToledoMGV6, [](TVektoCargaBalItem& i) { i.ImpValidade = -5; }},
      {modToledoMGV6, [](TVektoCargaBalItem& i) { i.ImpEmbalagem = -12; }},
      {modUranoURF32, [](TVektoCargaBalItem& i) { i.ValorVenda = Dinheiro::deDezMilesimos(68045107700); }},
      {modUranoURF32, [](TVektoCargaBalItem& i) { i.ValorVenda = Dinheiro::deDezMilesimos(6804510770000); }},
      {modUranoURF32, [](TVektoCargaBalItem& i) { i.ValorVenda = Dinheiro::deDezMilesimos(-6804510770000); }},
      {modUranoURF32, [](TVektoCargaBalItem& i) { i.ValorVenda = Dinheiro::deDezMilesimos(-68045107700); }},
  };
  // Numbers the cases in the failure trace, 1 to 6.
  int k = 0;
  // Each case writes one item, converts the load from its model to the same model into a second
  // folder, and expects byte-equal files. Reading the cut values back and writing them again must
  // reproduce the cut, not change it further.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(++k);
    QTemporaryDir pasta, denovo;
    TVektoCargaBal carga;
    carga.Modelo = caso.modelo;
    TVektoCargaBalItem& item = carga.Produtos().New();
    item.Codigo = 12;
    item.Descricao = QStringLiteral("ALCATRA");
    caso.preencher(item);
    carga.GerarArquivos(pasta.path());
    const Execucao r =
        executar({QStringLiteral("converter"), QStringLiteral("--de"), TextoModelo(caso.modelo),
                  QStringLiteral("--pasta"), pasta.path(), QStringLiteral("--para"), TextoModelo(caso.modelo),
                  QStringLiteral("--saida"), denovo.path()});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_EQ(ArquivosDaPasta(denovo.path()), ArquivosDaPasta(pasta.path()));
  }
}

// Urano and Urano S sum the characters the item holds, also one written as "?": `verificar` says that the
// scale will find that record's checksum wrong.
TEST(Verificar, UranoComCaractereForaDoWindows1252AvisaDaSoma) {
  QTemporaryDir pasta;
  const QString itens = pasta.filePath(QStringLiteral("itens.json"));
  // Ω has no Windows-1252 byte, so item 2 is the one the check points at; item 1 is plain.
  gravar(itens, R"({"itens": [{"Codigo": 1, "Descricao": "ALCATRA"}, {"Codigo": 2, "Descricao": "OHM Ω"}]})");
  for (const QString& modelo : {QStringLiteral("modUrano"), QStringLiteral("modUranoS")}) {
    SCOPED_TRACE(modelo.toStdString());
    const Execucao r = executar(
        {QStringLiteral("verificar"), QStringLiteral("--modelo"), modelo, QStringLiteral("--itens"), itens});
    // Here verificar exits 3 and puts its warning on standard output, not standard error.
    EXPECT_EQ(r.codigo, 3);
    EXPECT_TRUE(r.saida.contains(QStringLiteral("(item 2) conta o caractere original")) &&
                r.saida.contains(QStringLiteral("a balança vai achar a soma desses registros errada")))
        << r.saida.toStdString();
  }
}

// Filizola links a sector line to its item by a position of four digits: beyond 9,999 items the lines
// cannot come back, and `ler` says so.
TEST(Ler, FilizolaComMaisDe9999ItensAvisaDosSetoresPerdidos) {
  QTemporaryDir pasta;
  TVektoCargaBal carga;
  carga.Modelo = modFilizola;
  // 10001 items, two beyond the 9999 that a four-digit position can address, each with a sector
  // line to link.
  for (int i = 1; i <= 10001; ++i) {
    TVektoCargaBalItem& item = carga.Produtos().New();
    item.Codigo = i;
    item.Setor().Descricao = QStringLiteral("FRIOS");
  }
  carga.GerarArquivos(pasta.path());
  const auto lida = leitura::LerCarga(modFilizola, pasta.path());
  // Only the first warning is checked. It must name SETORTXT.TXT and the item count.
  ASSERT_FALSE(lida.avisos.empty());
  const QString aviso = leitura::DescreverAviso(lida.avisos.front());
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("SETORTXT.TXT: a carga tem 10001 itens e este arquivo liga")))
      << aviso.toStdString();
}

// Codes shared by side records that differ: each line goes to the first item of its code that can have
// it, so that writing the items again gives the same file.
TEST(Ler, CodigoDividoPorDoisRegistrosDiferentes) {
  QTemporaryDir pasta;
  TVektoCargaBal carga;
  carga.Modelo = modToledoMGV5;
  // All four items share sector code 4 with differing descriptions. The read gives the first item
  // FRIOS and the other three LATICINIOS, and writing those items again must still yield the
  // original bytes.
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
  // The quote and backslash must be escaped in the JSON, while Ç, Ú and € stay as UTF-8 bytes.
  item.Descricao = QStringLiteral("AÇÚCAR \"BOM\" \\ 1€");
  item.ValorVenda = Dinheiro::deDezMilesimos(12300);
  carga.GerarArquivos(pasta.path());
  const QString json = pasta.filePath(QStringLiteral("saida.json"));
  const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"), QStringLiteral("Filizola"),
                               QStringLiteral("--pasta"), pasta.path(), QStringLiteral("--saida"), json});
  EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
  QFile arquivo(json);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  // ValorVenda of 12300 ten-thousandths is written as "1.23". Tipo and Validade appear though
  // never set, read back as tpvPeso and 0.
  EXPECT_EQ(arquivo.readAll().toStdString(),
            "{\n  \"itens\": [\n    {\"Codigo\": 7, \"Descricao\": \"AÇÚCAR \\\"BOM\\\" \\\\ 1€\", "
            "\"ValorVenda\": \"1.23\", "
            "\"Tipo\": \"tpvPeso\", \"Validade\": 0}\n  ]\n}\n");
}

// ---- files that are not what their name says ----

// A file cut short while it is read: a message and exit 1, never a crash.
TEST(ArquivoDaPasta, ArquivoQueDiminuiDuranteALeituraERecusado) {
  QTemporaryDir pasta;
  cargaMGV5(pasta.path());
  // The hook runs before the reader takes each file. Truncating ITENSMGV.TXT to 100 bytes there
  // makes the reader find the size changed while reading.
  AntesDeLerArquivo = [](const QString& caminho) {
    if (caminho.endsWith(QLatin1String("ITENSMGV.TXT"))) QFile::resize(caminho, 100);
  };
  const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"),
                               QStringLiteral("modToledoMGV5"), QStringLiteral("--pasta"), pasta.path()});
  // The hook is global; clearing it right after the run keeps it from touching later tests.
  AntesDeLerArquivo = nullptr;
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(r.erros.contains(QStringLiteral("ITENSMGV.TXT: o arquivo mudou de tamanho enquanto era lido")))
      << r.erros.toStdString();
  EXPECT_TRUE(r.saida.isEmpty());
}

#ifdef Q_OS_UNIX
// Something named like a load file or the record that is not a regular file (a FIFO that would hold the
// run for ever, a link to /dev/zero that would never end, a folder) is refused with its name, by `ler`, by
// `gerar` into that folder and by the record's reader.
struct ArquivoEspecial {
  const char* descricao;
  const char* nome;
  std::function<bool(const QString& caminho)> criar;
  const char* motivo;
};

TEST(ArquivoDaPasta, ArquivoEspecialComNomeDaCargaOuDoRegistroERecusado) {
  // Each creator returns whether the special file now exists under the name. mkfifo uses
  // owner-only permissions 0600.
  const auto fifo = [](const QString& c) { return ::mkfifo(QFile::encodeName(c).constData(), 0600) == 0; };
  const auto zero = [](const QString& c) { return QFile::link(QStringLiteral("/dev/zero"), c); };
  const auto pastaVazia = [](const QString& c) { return QDir().mkdir(c); };
  const ArquivoEspecial casos[] = {
      {"FIFO no lugar do arquivo de itens", "ITENSMGV.TXT", fifo, "é um FIFO"},
      {"ligação para /dev/zero no lugar do arquivo de itens", "ITENSMGV.TXT", zero, "é um dispositivo"},
      {"pasta no lugar de um arquivo lateral", "DEPTO.TXT", pastaVazia, "é uma pasta"},
      {"FIFO no lugar do registro", ".cargabal-enviados", fifo, "é um FIFO"},
      {"ligação para /dev/zero no lugar do registro", ".cargabal-enviados", zero, "é um dispositivo"},
  };
  // The items file sits outside the per-case folders so that gerar can use one JSON for every
  // case. It is removed after the loop.
  const QString itens = QDir::temp().filePath(QStringLiteral("cargabal-itens-especial.json"));
  gravar(itens, R"({"itens": [{"Codigo": 1, "Descricao": "ALCATRA", "ValorVenda": "39.90"}]})");
  for (const ArquivoEspecial& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    QTemporaryDir pasta;
    cargaMGV5(pasta.path());
    const QString caminho = pasta.filePath(QString::fromLatin1(caso.nome));
    // The generated regular file is removed first so the special file can take its name.
    QFile::remove(caminho);
    ASSERT_TRUE(caso.criar(caminho));
    // The expected refusal is the full path followed by the kind, e.g. "<pasta>/ITENSMGV.TXT: não
    // é um arquivo comum, é um FIFO".
    const QString esperado = QStringLiteral("%1: não é um arquivo comum, %2").arg(caminho, caso.motivo);
    // Only the record's name starts with a dot, so that separates load-file cases from record
    // cases.
    const bool registro = caso.nome[0] == '.';
    if (!registro) {
      const Execucao r = executar({QStringLiteral("ler"), QStringLiteral("--modelo"),
                                   QStringLiteral("modToledoMGV5"), QStringLiteral("--pasta"), pasta.path()});
      EXPECT_EQ(r.codigo, 1);
      EXPECT_TRUE(r.erros.contains(esperado)) << r.erros.toStdString();
    } else {
      // The record's reader refuses by throwing ErroCargaBal. Returning normally is itself a
      // failure.
      try {
        RegistroEnviados::Carregar(pasta.path(), modToledoMGV5);
        ADD_FAILURE() << "o registro foi lido";
      } catch (const ErroCargaBal& erro) {
        EXPECT_TRUE(erro.mensagem().contains(esperado)) << erro.mensagem().toStdString();
      }
    }
    // `gerar` reads the record (and, without one, the load) of the folder it writes into.
    if (registro) {
      const Execucao g =
          executar({QStringLiteral("gerar"), QStringLiteral("--modelo"), QStringLiteral("modToledoMGV5"),
                    QStringLiteral("--itens"), itens, QStringLiteral("--saida"), pasta.path()});
      // A record that cannot be read stops gerar with exit 1 and the same message.
      EXPECT_EQ(g.codigo, 1);
      EXPECT_TRUE(g.erros.contains(esperado)) << g.erros.toStdString();
    }
  }
  QFile::remove(itens);
}
#endif

// A damaged record is rebuilt from the load, and that is told (standard error and the log, through Qt's
// warnings).
QStringList g_avisos;
TEST(ArquivoDaPasta, RegistroDanificadoRefeitoEAvisado) {
  QTemporaryDir pasta;
  cargaMGV5(pasta.path());
  // A header line followed by the line lixo: the file is there under the record's name but cannot
  // be taken as it stands.
  gravar(pasta.filePath(RegistroEnviados::NomeArquivo()), "cargabal enviados 1\tmodToledoMGV5\nlixo\n");
  g_avisos.clear();
  // The handler must be a plain function pointer, so the capture-less lambda writes into the
  // global g_avisos. It is restored right after Carregar so no other output is caught.
  const QtMessageHandler anterior = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& mensagem) { g_avisos << mensagem; });
  const RegistroEnviados registro = RegistroEnviados::Carregar(pasta.path(), modToledoMGV5);
  qInstallMessageHandler(anterior);
  // The three products come from the MGV5 load that cargaMGV5 wrote, rebuilt in place of the
  // damaged record.
  EXPECT_EQ(registro.Produtos().size(), 3u);
  // Exactly one warning: the damage is told once.
  ASSERT_EQ(g_avisos.size(), 1);
  EXPECT_TRUE(g_avisos[0].contains(
      QStringLiteral("%1\" está danificado").arg(pasta.filePath(RegistroEnviados::NomeArquivo()))))
      << g_avisos[0].toStdString();
}

// A load replaces every load file in its folder, of every model: nothing of another model's load stays
// beside it.
TEST(ArquivoDaPasta, CargaDeOutroModeloNaPastaESubstituidaInteira) {
  const std::pair<TVektoCargaBalModelo, TVektoCargaBalModelo> pares[] = {
      {modUranoURF32, modUrano}, {modToledoMGV6, modToledo}, {modFilizola, modToledoMGV5}};
  for (const auto& [antes, depois] : pares) {
    SCOPED_TRACE(TextoModelo(antes).toStdString() + " -> " + TextoModelo(depois).toStdString());
    QTemporaryDir pasta, sozinha;
    // pasta receives the old load and then the new one, while sozinha receives only the new one.
    // The same seeds make both new loads identical, so equal file maps mean nothing of the old
    // load stays.
    for (const QString& destino : {pasta.path(), sozinha.path()}) {
      if (destino == pasta.path()) {
        TVektoCargaBal velha;
        velha.Modelo = antes;
        velha.SetProdutos(GeradorItens(antes, 11).itens(5));
        velha.GerarArquivos(destino);
      }
      TVektoCargaBal nova;
      nova.Modelo = depois;
      nova.SetProdutos(GeradorItens(depois, 12).itens(5));
      nova.GerarArquivos(destino);
    }
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), ArquivosDaPasta(sozinha.path()));
  }
}

}  // namespace
}  // namespace cargabal::teste
