// The generation run: its three checks, progress, file names, save order and file rules.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cargabal/carga/TVektoCargaBal.h"
#include "tests/cargabal/Apoio.h"

using namespace cargabal;
using cargabal::teste::LerArquivo;

namespace {

// One progress event as the fixture records it; the defaulted equality lets a whole run's sequence
// be compared at once with EXPECT_EQ, as ProgressoDeUmaExecucao does.
struct Evento {
  QString mensagem;
  int atual, total;
  bool operator==(const Evento&) const = default;
};

// Each test gets a fresh temporary folder and a fresh component whose progress handler appends
// every event to `eventos`, so a test can check both the files in `pasta` and the events of its
// runs.
class Componente : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test writes into `pasta`, so a folder that could not be created stops the test here
    // rather than failing later with misleading file errors.
    ASSERT_TRUE(pasta.isValid());
    // The lambda captures `this`, and `bal` and `eventos` belong to the same fixture, so they live
    // exactly as long as each other. A test that assigns its own OnProgresso stops this recording.
    bal.OnProgresso = [this](const QString& m, int a, int t) { eventos.push_back({m, a, t}); };
  }
  // Appends a product with the given code and description and a fixed sale value of 10.00.
  // ExecucaoMudaOItem keeps the returned reference across a later call and a run, and relies on it
  // still naming the same item.
  TVektoCargaBalItem& item(int32_t codigo, const QString& descricao) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    i.Codigo = codigo;
    i.Descricao = descricao;
    // lerTexto yields something that must be dereferenced; the literal is fixed, so the test
    // assumes it always parses.
    i.ValorVenda = *Dinheiro::lerTexto(u"10.00");
    return i;
  }
  // Joins with the native separator, so the paths compare equal to those in ArquivosGerados on
  // each platform.
  QString caminho(const QString& nome) const { return pasta.path() + QDir::separator() + nome; }

  QTemporaryDir pasta;
  TVektoCargaBal bal;
  std::vector<Evento> eventos;
};

TEST_F(Componente, NovoComponenteENovoItemTemOsPadroes) {
  TVektoCargaBal novo;
  EXPECT_EQ(novo.Modelo, modFilizola);
  EXPECT_EQ(novo.ModeloStr(), QStringLiteral("Filizola"));
  EXPECT_EQ(novo.Produtos().Count(), 0);
  EXPECT_TRUE(novo.ArquivosGerados().isEmpty());

  // A freshly created item is checked field by field. Note that Lote defaults to the text "0", not
  // to an empty string.
  const TVektoCargaBalItem& i = novo.Produtos().New();
  EXPECT_EQ(i.Lote, QStringLiteral("0"));
  EXPECT_EQ(i.ImpValidade, 1);
  EXPECT_EQ(i.ImpEmbalagem, 1);
  EXPECT_EQ(i.Tipo, tpvPeso);
  EXPECT_EQ(i.TipoValidade, tpvDias);
  EXPECT_EQ(i.Teclado().Codigo_Teclado, 1);
  EXPECT_EQ(i.Teclado().Pagina_Teclado, 1);
  EXPECT_EQ(i.Teclado().Tecla, 0);
  EXPECT_EQ(i.Codigo, 0);
  EXPECT_TRUE(i.Descricao.isEmpty());
  EXPECT_EQ(i.ValorVenda, Dinheiro());
  EXPECT_EQ(i.Nutricional().UndPorcao, tpGramas);
  EXPECT_EQ(i.Nutricional().MedCaseira429, tpColherSopa429);
}

// Limpar resets only the classic nutrition block. Sodio, Qtd and MedCaseira go back to their
// defaults, with MedCaseira returning to tpColherSopa. The description, the RDC 429 values and
// QtdeAutomaticaPorcao429 keep what they had.
TEST_F(Componente, LimparZeraSoOBlocoClassico) {
  TVektoCargaBalNutricional n;
  n.Descricao = QStringLiteral("TABELA");
  n.Sodio429 = 12.5;
  n.Sodio = *Dinheiro::lerTexto(u"380");
  n.Qtd = 100;
  n.MedCaseira = tpLata;
  n.QtdeAutomaticaPorcao429 = true;
  n.Limpar();
  EXPECT_EQ(n.Descricao, QStringLiteral("TABELA"));
  EXPECT_EQ(n.Sodio429, 12.5);
  EXPECT_TRUE(n.QtdeAutomaticaPorcao429);
  EXPECT_EQ(n.Sodio, Dinheiro());
  EXPECT_EQ(n.Qtd, 0);
  EXPECT_EQ(n.MedCaseira, tpColherSopa);
}

// The table fixes the rule per model. For Filizola and MGV7, a recipe of two letters gives 0 even
// when the code was 55. A recipe of three letters with code 0 takes the item's code, 123, and with
// code 55 keeps 55. MGV5 Ver1, Urano and Ramuza return the code as it stood.
TEST_F(Componente, CodigoInformacaoExtraPorModelo) {
  struct Caso {
    TVektoCargaBalModelo modelo;
    const char16_t* receita;
    int32_t codigoAntes, esperado;
  } casos[] = {
      {modFilizola, u"abc", 0, 123},      {modFilizola, u"ab", 55, 0},       {modFilizola, u"abc", 55, 55},
      {modToledoMGV7, u"abc", 0, 123},    {modTriunfoRdc429, u"", 9, 0},     {modToledo, u"abcd", 0, 123},
      {modToledoMGV5Ver1, u"ab", 55, 55}, {modToledoMGV5Ver1, u"abc", 0, 0}, {modUrano, u"x", 7, 7},
      {modRamuza, u"abc", 0, 0},
  };
  for (const Caso& c : casos) {
    TVektoCargaBalItem i;
    i.Codigo = 123;
    i.InformacaoExtra().Receita = QString::fromUtf16(c.receita);
    i.InformacaoExtra().Codigo = c.codigoAntes;
    // The model name and the prior code are streamed so that a failure names its row.
    EXPECT_EQ(i.CodigoInformacaoExtra(c.modelo), c.esperado) << NomeDe(c.modelo) << " " << c.codigoAntes;
    // The call also writes its answer back into the sub-record, so a later read sees the same
    // value.
    EXPECT_EQ(i.InformacaoExtra().Codigo, c.esperado);
  }
}

// The list owns its items. SetItem replaces the item at an index in place, and indexes 2, -1 and 5
// are out of range for a list of two. A refused SetItem leaves the count unchanged.
TEST_F(Componente, ListaDeItensPossuiESubstitui) {
  TVektoCargaBalItens& itens = bal.Produtos();
  itens.New().Codigo = 1;
  itens.New().Codigo = 2;
  auto novo = std::make_unique<TVektoCargaBalItem>();
  novo->Codigo = 9;
  itens.SetItem(1, std::move(novo));
  EXPECT_EQ(itens.Count(), 2);
  EXPECT_EQ(itens[1].Codigo, 9);
  EXPECT_THROW(itens.Items(2), std::out_of_range);
  EXPECT_THROW(itens.Items(-1), std::out_of_range);
  EXPECT_THROW(itens.SetItem(5, std::make_unique<TVektoCargaBalItem>()), std::out_of_range);
  EXPECT_EQ(itens.Count(), 2);
  auto setor = std::make_unique<TVektoCargaBalSetor>();
  setor->Descricao = QStringLiteral("FRIOS");
  itens[0].SetSetor(std::move(setor));
  EXPECT_EQ(itens[0].Setor().Descricao, QStringLiteral("FRIOS"));
  itens.Clear();
  EXPECT_EQ(itens.Count(), 0);
}

TEST_F(Componente, SubregistroEhMembroComOsValoresDeUmNovo) {
  TVektoCargaBalItem i;
  // The const alias reads the same object through the const accessors, so the changes made through
  // `i` below must show through it.
  const TVektoCargaBalItem& lido = i;
  EXPECT_EQ(lido.Nutricional().MedCaseira429, tpColherSopa429);
  EXPECT_EQ(lido.Tara().Codigo, 0);
  EXPECT_EQ(lido.Teclado().Codigo_Teclado, 1);
  // With no recipe, MGV6 gives 0 and writes nothing else.
  EXPECT_EQ(i.CodigoInformacaoExtra(modToledoMGV6), 0);

  i.Tara().Codigo = 7;
  i.Extra2().Linha5 = QStringLiteral("X");
  EXPECT_EQ(lido.Tara().Codigo, 7);
  EXPECT_EQ(lido.Extra2().Linha5, QStringLiteral("X"));

  // A setter takes the given record's values over, the old ones gone.
  auto tara = std::make_unique<TVektoCargaBalTaras>();
  tara->Descricao = QStringLiteral("BANDEJA");
  i.SetTara(std::move(tara));
  EXPECT_EQ(lido.Tara().Descricao, QStringLiteral("BANDEJA"));
  // The code goes back to 0 because the new record replaces the whole sub-record, not just the
  // description.
  EXPECT_EQ(lido.Tara().Codigo, 0);
}

// The MGV6 run turns a code-0 item with a recipe into code 1, the item's own code. The tare code
// stays 3. TARA.TXT gets one CRLF-ended line, because only the first item has a tare above 0.
TEST_F(Componente, ExecucaoMudaOItemSoPelaNormalizacaoDoTexto) {
  bal.Modelo = modToledoMGV6;
  TVektoCargaBalItem& comTara = item(1, QStringLiteral("ALCATRA"));
  comTara.Tara().Codigo = 3;
  comTara.InformacaoExtra().Receita = QStringLiteral("Assar 20 minutos");
  item(2, QStringLiteral("PICANHA"));
  bal.GerarArquivos(pasta.path());
  EXPECT_EQ(comTara.InformacaoExtra().Codigo, 1);  // the run's normalisation stays
  EXPECT_EQ(comTara.Tara().Codigo, 3);
  const QByteArray tara = LerArquivo(caminho(QStringLiteral("TARA.TXT")));
  EXPECT_TRUE(tara.startsWith("N0003"));
  EXPECT_EQ(tara.count("\r\n"), 1);
}

// Each of the three checks throws before anything else happens. The earlier run's file list
// survives, and no progress event is sent. The blank directory "   " is treated like an empty one.
TEST_F(Componente, AsTresVerificacoesRecusamSemTocarEmNada) {
  item(1, QStringLiteral("A"));
  bal.GerarArquivos(pasta.path());
  const QStringList anteriores = bal.ArquivosGerados();
  ASSERT_EQ(anteriores.size(), 1);
  // Cleared so that only events from the refused runs could make the check at 196 fail.
  eventos.clear();

  struct Caso {
    QString diretorio;
    bool esvaziar;
    const char* mensagem;
  } casos[] = {
      {QStringLiteral("   "), false, "Informe o diretório onde serão gerados os arquivos de carga!"},
      {QString(), false, "Informe o diretório onde serão gerados os arquivos de carga!"},
      {pasta.path() + QStringLiteral("/nao-existe"), false, "Diretorio informado não existe!"},
      {pasta.path(), true, "Não foram informados os produtos para a geração!"},
  };
  for (const Caso& c : casos) {
    // Only the last case empties the list; the earlier ones still have one product, so they are
    // refused for the directory alone.
    if (c.esvaziar) bal.Produtos().Clear();
    try {
      bal.GerarArquivos(c.diretorio);
      // Reached only when the run did not throw.
      ADD_FAILURE() << "sem erro para " << c.mensagem;
    } catch (const EVektoCargaBal& e) {
      EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(bal.ArquivosGerados(), anteriores);
    EXPECT_TRUE(eventos.empty());
  }
}

// The sequence runs as follows. A start event reports 0 of the total. Each product then reports
// how many products came before it. "Terminado" reports total of total. Codes are padded to six
// digits after any minus sign, so -3 is shown as "-000003". Descriptions appear as given, accents
// included.
TEST_F(Componente, ProgressoDeUmaExecucao) {
  item(42, QStringLiteral("ALCATRA"));
  item(7, QStringLiteral("PÃO"));
  item(-3, QStringLiteral("X"));
  bal.GerarArquivos(pasta.path());
  const std::vector<Evento> esperados = {
      {QStringLiteral("Iniciando a geração dos arquivos"), 0, 3},
      {QStringLiteral("Gerando produto 000042 ALCATRA"), 0, 3},
      {QStringLiteral("Gerando produto 000007 PÃO"), 1, 3},
      {QStringLiteral("Gerando produto -000003 X"), 2, 3},
      {QStringLiteral("Terminado"), 3, 3},
  };
  EXPECT_EQ(eventos, esperados);
}

// A trailing separator is not doubled in the recorded path, so both runs list the same single
// file.
TEST_F(Componente, DelimitadorFinalNaoMudaOsCaminhos) {
  item(1, QStringLiteral("A"));
  bal.GerarArquivos(pasta.path());
  const QStringList sem = bal.ArquivosGerados();
  bal.GerarArquivos(pasta.path() + QDir::separator());
  EXPECT_EQ(bal.ArquivosGerados(), sem);
  EXPECT_EQ(sem, QStringList{caminho(QStringLiteral("CADTXT.TXT"))});
}

// One product gives a 171-byte record, CRLF included, in single-byte Windows-1252. The nine
// characters from byte 7 take nine bytes, the euro sign among them, and no UTF-8 byte-order mark
// precedes the record.
TEST_F(Componente, ArquivoEmWindows1252ComCrLfSemBom) {
  item(1, QStringLiteral("ãçú ÃÇÚ €"));
  bal.GerarArquivos(pasta.path());
  const QByteArray bytes = LerArquivo(caminho(QStringLiteral("CADTXT.TXT")));
  ASSERT_EQ(bytes.size(), 171);
  EXPECT_EQ(bytes.mid(7, 9), QByteArray("\xE3\xE7\xFA \xC3\xC7\xDA \x80"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_NE(bytes.left(3), QByteArray("\xEF\xBB\xBF"));
}

TEST_F(Componente, CaractereForaDoWindows1252ViraInterrogacaoSemMudarALargura) {
  // A CJK character, a Cyrillic letter and an emoji (a surrogate pair: two code units).
  item(1, QStringLiteral("A漢Ж") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("B"));
  // One '?' is written for each UTF-16 code unit that has no Windows-1252 byte. The emoji
  // therefore gives two, the text stays six characters wide, and the record keeps its 171 bytes.
  bal.GerarArquivos(pasta.path());
  const QByteArray bytes = LerArquivo(caminho(QStringLiteral("CADTXT.TXT")));
  ASSERT_EQ(bytes.size(), 171);
  EXPECT_EQ(bytes.mid(7, 22), QByteArray("A????B                "));
}

// The load replaces the model's files as a whole: a file of the model that this run does not write
// would give the scale an older load's records beside the new ones, so it leaves the folder with the
// old load. Files of other names stay.
TEST_F(Componente, ListaVaziaNaoCriaArquivoERemoveOAntigoDoModelo) {
  for (const char* nome : {"NUTRI.TXT", "LEIAME.TXT"}) {
    // Each QFile is destroyed at the end of its iteration, which closes it and flushes "antigo" to
    // disk before the run.
    QFile antigo(caminho(QString::fromLatin1(nome)));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
  }
  item(1, QStringLiteral("A"));
  bal.GerarArquivos(pasta.path());
  // QDir::Hidden is included so that a leftover hidden temporary file would also show up and fail
  // the comparison.
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("CADTXT.TXT"), QStringLiteral("LEIAME.TXT")}));
  EXPECT_EQ(LerArquivo(caminho(QStringLiteral("LEIAME.TXT"))), QByteArray("antigo"));
}

// Files the caller discards are written by the run but never kept, and an older file of that name
// leaves the folder in the same replacement (the window's Filizola load keeps only CADTXT.TXT).
TEST_F(Componente, ArquivosDescartadosSaemDaPastaComACargaAnterior) {
  // Closed explicitly because `antigo` stays in scope during the run below.
  QFile antigo(caminho(QStringLiteral("SETORTXT.TXT")));
  ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
  antigo.write("antigo");
  antigo.close();
  // A sector and a recipe give the run side-file lines to write. The caller's discard list then
  // keeps them out of both the folder and ArquivosGerados.
  item(1, QStringLiteral("A")).Setor().Descricao = QStringLiteral("FRIOS");
  bal.Produtos().Items(0).InformacaoExtra().Receita = QStringLiteral("Receita");
  bal.ArquivosDescartados = teste::kLateraisFilizola;
  bal.GerarArquivos(pasta.path());
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("CADTXT.TXT")});
  EXPECT_EQ(bal.ArquivosGerados(), QStringList{caminho(QStringLiteral("CADTXT.TXT"))});
}

#ifdef Q_OS_UNIX
// A new load file takes the creation mask (an installed copy's 002 keeps it writable by the operators'
// group); a file that is replaced keeps the permissions it had.
TEST_F(Componente, ArquivoNovoSegueAMascaraDeCriacao) {
  item(1, QStringLiteral("A"));
  // Worked through with 0666 as the starting mode: a mask of 002 gives 0664, 022 gives 0644 and
  // 077 gives 0600.
  const QFileDevice::Permissions grupo = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                         QFileDevice::ReadOther;
  const QFileDevice::Permissions deles = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  for (const auto& [mascara, esperado] : {std::pair{mode_t{002}, grupo},
                                          {mode_t{022}, grupo & ~QFileDevice::WriteGroup},
                                          {mode_t{077}, deles}}) {
    const mode_t anterior = ::umask(mascara);
    // Removed before each run so that the file is created anew and takes the current mask, not the
    // permissions of the previous iteration.
    QFile::remove(caminho(QStringLiteral("CADTXT.TXT")));
    bal.GerarArquivos(pasta.path());
    ::umask(anterior);
    // The User flags depend on who runs the test, so they are masked off and only the owner, group
    // and other bits are compared.
    EXPECT_EQ(QFile::permissions(caminho(QStringLiteral("CADTXT.TXT"))) &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              esperado)
        << std::oct << mascara;
  }
  ASSERT_TRUE(QFile::setPermissions(caminho(QStringLiteral("CADTXT.TXT")), deles));
  const mode_t anterior = ::umask(002);
  // The file already exists at 0600, so the run replaces it, and 002 must not widen it.
  bal.GerarArquivos(pasta.path());
  ::umask(anterior);
  EXPECT_EQ(QFile::permissions(caminho(QStringLiteral("CADTXT.TXT"))) &
                ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            deles);
}
#endif

// The handler throws at the second product's event. The exception leaves GerarArquivos unchanged,
// and afterwards the folder, hidden entries included, and the list of generated files are both
// empty.
TEST_F(Componente, ErroNoManipuladorDeProgressoNaoGravaNada) {
  item(1, QStringLiteral("A"));
  item(2, QStringLiteral("B"));
  bal.OnProgresso = [](const QString& m, int, int) {
    if (m.startsWith(QStringLiteral("Gerando produto 000002"))) throw std::runtime_error("cancelado");
  };
  EXPECT_THROW(bal.GerarArquivos(pasta.path()), std::runtime_error);
  EXPECT_TRUE(bal.ArquivosGerados().isEmpty());
  EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A folder this user may not write into. The administrator writes anywhere, so as root the run
// happens in a child process that has given up its privileges for those of the unprivileged user
// "nobody" (65534), for whom the folder is as read-only as for anyone else.
TEST_F(Componente, PastaSemPermissaoFalhaSemArquivoTemporario) {
  item(1, QStringLiteral("A"));
  // Readable and enterable by everyone (nobody included), writable by none.
  const QFileDevice::Permissions leitura = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther;
  // Sets the folder to 0555.
  ASSERT_TRUE(QFile::setPermissions(pasta.path(), leitura));
  // The expected message begins with the folder in native separators, after an opening quote.
  const QString esperado =
      QStringLiteral("Não foi possível gravar na pasta \"%1").arg(QDir::toNativeSeparators(pasta.path()));
  auto gerarSemPrivilegios = [&] {
#ifdef Q_OS_UNIX
    // setgid comes first because once setuid has dropped root, the process may no longer change
    // its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      fprintf(stderr, "sem como deixar os privilégios de administrador\n");
      // Exit code 2 marks a failed privilege drop, apart from the 1 of a wrong result.
      std::exit(2);
    }
#endif
    try {
      bal.GerarArquivos(pasta.path());
      fprintf(stderr, "gravou numa pasta somente leitura\n");
      std::exit(1);
    } catch (const EErroGravacao& e) {
      // Both the folder prefix and the stated reason must be present for exit code 0.
      const bool certo = e.mensagem().startsWith(esperado) &&
                         e.mensagem().contains(QStringLiteral("a pasta não permite gravação"));
      // Printed so that the message shows in gtest's output if the exit code is wrong.
      fprintf(stderr, "%s\n", e.mensagem().toUtf8().constData());
      std::exit(certo ? 0 : 1);
    }
  };
  // Forked where it stands ("fast"), so that the child writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  // Only exit code 0 passes; the empty pattern accepts any stderr text.
  EXPECT_EXIT(gerarSemPrivilegios(), testing::ExitedWithCode(0), "");
  // Gives the owner write access back so that the temporary folder can be removed at teardown.
  QFile::setPermissions(pasta.path(), leitura | QFileDevice::WriteOwner);
  // Nothing, hidden temporary files included, may be left by the child.
  EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Product 77 sells by EAN-13, which the Filizola layout has no code for. The message names the
// item and the model, and nothing is written even though product 1 was valid.
TEST_F(Componente, TipoDeVendaSemCodigoNoLayoutERecusado) {
  item(1, QStringLiteral("A"));
  item(77, QStringLiteral("B")).Tipo = tpvEAN13;
  try {
    bal.GerarArquivos(pasta.path());
    ADD_FAILURE() << "aceitou EAN-13 na Filizola";
  } catch (const EVektoCargaBal& e) {
    EXPECT_TRUE(e.mensagem().contains(QStringLiteral("77")));
    EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Filizola")));
  }
  EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// An empty expected name means the model writes no file of that type, as with Filizola's tares and
// MGV7's product-recipe links.
TEST_F(Componente, NomesPorModelo) {
  struct Caso {
    TVektoCargaBalModelo modelo;
    TipoArquivo tipo;
    const char* nome;
  } casos[] = {
      {modFilizola, TipoArquivo::Produtos, "CADTXT.TXT"},
      {modFilizola, TipoArquivo::Taras, ""},
      {modToledo, TipoArquivo::Produtos, "TXITENS.TXT"},
      {modToledo, TipoArquivo::Taras, "TARA.TXT"},
      {modUranoS, TipoArquivo::Produtos, "PRODUTOS.TXT"},
      {modToledoMGV6, TipoArquivo::Teclados, "TXTECLAS.TXT"},
      {modToledoMGV5Ver1, TipoArquivo::Produtos, "ITENSMGV.TXT"},
      {modTriunfoRdc429, TipoArquivo::CampoExtra2, "CAMPEXT2.TXT"},
      {modToledoMGV7, TipoArquivo::ProdutosReceitas, ""},
      {modUranoURF32, TipoArquivo::ProdutosNutricionais, "PRODUTOSINFORMACOESNUTRICIONAIS.TXT"},
      {modRamuza, TipoArquivo::Produtos, "RAMUZA_ORIGINAL.TXT"},
  };
  for (const Caso& c : casos) EXPECT_EQ(NomeArquivo(c.modelo, c.tipo), QString::fromLatin1(c.nome)) << c.nome;
  EXPECT_EQ(TextoModelo(modTriunfoRdc429), QStringLiteral("Triunfo MGV5 Ver2 RDC429"));
  EXPECT_EQ(TextoModelo(modToledoMGV5Ver1), QStringLiteral("Toledo MGV5 Ver1"));
  // Lookup accepts the display text as well as the enumerator's identifier, and an unknown name
  // gives an empty optional.
  EXPECT_EQ(ModeloPorNome(QStringLiteral("Urano (S)")), modUranoS);
  EXPECT_EQ(ModeloPorNome(QStringLiteral("modRamuza")), modRamuza);
  EXPECT_FALSE(ModeloPorNome(QStringLiteral("Prix")).has_value());
}

// adicionarSemRepetir returns true only when it adds the line. The comparison ignores case,
// accented letters included, so "AÇÃO" repeats "Ação". It does not ignore accents, so "acao" is
// new. The first spelling is the one kept.
TEST(ListaLinhas, RegraDeLinhaRepetidaIgnoraCaixaInclusiveAcentos) {
  ListaLinhas lista;
  EXPECT_TRUE(lista.adicionarSemRepetir(QStringLiteral("FRIOS Ação")));
  EXPECT_FALSE(lista.adicionarSemRepetir(QStringLiteral("frios AÇÃO")));
  EXPECT_TRUE(lista.adicionarSemRepetir(QStringLiteral("frios acao")));
  EXPECT_FALSE(lista.adicionarSemRepetir(QStringLiteral("FRIOS ACAO")));
  const std::vector<QString> esperadas = {QStringLiteral("FRIOS Ação"), QStringLiteral("frios acao")};
  EXPECT_EQ(lista.linhas(), esperadas);
}

// A list of megabytes keeps the rule over all its lines and holds exactly the bytes of the lines kept.
TEST(ListaLinhas, ListaGrandeMantemARegraEOsBytes) {
  ListaLinhas lista;
  QByteArray esperado;
  std::vector<QString> esperadas;
  const QString recheio(200, u'x');
  int linhas = 0;
  // Runs until the expected bytes pass 3 MiB plus 100. Each line is about 216 to 220 bytes with
  // its CRLF, so the loop runs roughly fourteen thousand times.
  for (int k = 0; esperado.size() < (qsizetype(3) << 20) + 100; ++k, ++linhas) {
    const QString linha = QStringLiteral("Receita Ção %1 ").arg(k) + recheio;
    ASSERT_TRUE(lista.adicionarSemRepetir(linha));
    // Every character here has one byte in Latin-1, which is what the comparison with bytes()
    // relies on.
    esperado += linha.toLatin1() + "\r\n";
    esperadas.push_back(linha);
    if (k % 1000 == 999) {
      // Repeats, in another case, of the first line and of the last one.
      EXPECT_FALSE(lista.adicionarSemRepetir(QStringLiteral("RECEITA ÇÃO 0 ") + recheio.toUpper()));
      EXPECT_FALSE(lista.adicionarSemRepetir(linha.toUpper()));
      // Same length as the first line, one letter apart: a new line.
      const QString quase = QStringLiteral("Receita Ção 0 ") + recheio.chopped(1) + QStringLiteral("y");
      // The near-copy is new only on its first try, at k 999; at 1999 and later it is already in
      // the list.
      EXPECT_EQ(lista.adicionarSemRepetir(quase), k == 999);
      if (k == 999) {
        esperado += quase.toLatin1() + "\r\n";
        esperadas.push_back(quase);
      }
    }
  }
  // Compared with the first line at the end, after thousands of insertions.
  EXPECT_FALSE(lista.adicionarSemRepetir(QStringLiteral("Receita Ção 0 ") + recheio));
  EXPECT_TRUE(lista.adicionarSemRepetir(QStringLiteral("ÚLTIMA")));
  // "\xDA" is the Latin-1 byte of Ú.
  esperado += "\xDALTIMA\r\n";
  esperadas.push_back(QStringLiteral("ÚLTIMA"));
  EXPECT_EQ(lista.tamanho(), static_cast<int>(esperadas.size()));
  EXPECT_EQ(lista.linhas(), esperadas);
  // Compared with == inside EXPECT_TRUE so that a failure does not print megabytes.
  EXPECT_TRUE(lista.bytes() == esperado);
}

// A load of many records keeps every list, every note and the answer of the rule in the order of
// the records.
TEST(GeracaoAdiante, ListasNotasERegraNaOrdemDosRegistros) {
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV6;
  for (int k = 0; k < 40; ++k) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    i.Codigo = k + 1;
    i.Descricao = QStringLiteral("PRODUTO %1 ").arg(k) + QString(150, u'D');  // noted in the item file
    i.ValorVenda = *Dinheiro::lerTexto(u"10.00");
    // Codes 1, 2, 3, 1, 2, 3 and so on, so the tare records must come out as 0001, 0002 and 0003,
    // in the order first seen.
    i.Tara().Codigo = k % 3 + 1;  // three tares, each repeated: only the first line of each is noted
    i.Tara().Descricao = QStringLiteral("TARA COM DESCRICAO LONGA %1").arg(k % 3);
    i.Setor().Codigo = 1;
    i.Setor().Descricao = k % 2 ? QStringLiteral("Frios") : QStringLiteral("FRIOS");  // equal but for case
  }
  const TVektoCargaBal::Simulacao s = bal.Simular(true);

  QStringList taras, setores;
  for (const RegistroRastreado& r : s.registros) {
    // Character 0 is the record's leading letter, as the "N0003" line earlier shows, and the next
    // four characters are the tare code.
    if (r.tipo == TipoArquivo::Taras) taras.append(r.linha.mid(1, 4));
    if (r.tipo == TipoArquivo::Setores) setores.append(r.linha);
  }
  EXPECT_EQ(taras, (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}));
  ASSERT_EQ(setores.size(), 1);
  // Item 0 is even and spelled "FRIOS", so the one sector line kept is the first record's
  // spelling.
  EXPECT_TRUE(setores[0].contains(QStringLiteral("FRIOS")));

  QStringList notas;
  for (const NotaTruncamento& n : s.notas)
    if ((n.tipo == TipoArquivo::Produtos || n.tipo == TipoArquivo::Taras) && AlteraValor(n.motivo))
      notas.append(QStringLiteral("%1 %2").arg(n.item).arg(n.campo));
  QStringList esperadas;
  for (int k = 1; k <= 40; ++k) {
    esperadas.append(QStringLiteral("%1 Descricao").arg(k));
    if (k <= 3) esperadas.append(QStringLiteral("%1 Tara.Descricao").arg(k));
  }
  EXPECT_EQ(notas, esperadas);

  // The files hold what the records said, in the same order.
  QTemporaryDir pasta;
  bal.GerarArquivos(pasta.path());
  QStringList itens;
  for (const RegistroRastreado& r : s.registros)
    if (r.tipo == TipoArquivo::Produtos) itens.append(r.linha);
  // The written file must equal the simulated product lines, each ended by CRLF, in record order.
  EXPECT_EQ(LerArquivo(pasta.path() + QStringLiteral("/ITENSMGV.TXT")),
            (itens.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

// URF32 links an item to its recipe only when the recipe line is new: the answer must see every
// record appended before it.
TEST(GeracaoAdiante, RespostaDaRegraVeOsRegistrosAnteriores) {
  TVektoCargaBal bal;
  bal.Modelo = modUranoURF32;
  for (int k = 0; k < 40; ++k) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    // Codes 20000 to 20039 fall into four groups of ten by their first four digits. Only the first
    // item of each group adds a recipe line and a link, so four of each are expected.
    i.Codigo = 20000 + k;  // the recipe line takes four digits: 2000 to 2003, ten items each
    i.Descricao = QStringLiteral("ITEM %1").arg(k);
    i.ValorVenda = *Dinheiro::lerTexto(u"10.00");
    i.Nutricional().Qtd = 1;
    i.InformacaoExtra().Receita = QStringLiteral("Farinha e sal.");
  }
  QStringList receitas, ligacoes;
  for (const RegistroRastreado& r : bal.Simular(true).registros) {
    if (r.tipo == TipoArquivo::Receitas) receitas.append(r.linha.left(4));
    // Trimmed so that padding does not matter; only the count of links is checked.
    if (r.tipo == TipoArquivo::ProdutosReceitas) ligacoes.append(r.linha.trimmed());
  }
  EXPECT_EQ(receitas, (QStringList{QStringLiteral("2000"), QStringLiteral("2001"), QStringLiteral("2002"),
                                   QStringLiteral("2003")}));
  EXPECT_EQ(ligacoes.size(), 4);
}

}  // namespace
