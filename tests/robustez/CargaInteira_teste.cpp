// A load is replaced whole or not at all, whatever happens: two runs into one folder at once, a run
// killed at any moment (between two renames included), a disk that fills up while the new load, larger
// than the old one, is written. The folder then holds one run's whole load, and the next run leaves no
// temporary file, journal or lock behind.

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>

#ifdef Q_OS_LINUX
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "Cargas.h"
#include "SistemaArquivos.h"
#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/gravacao/TravaPasta.h"
#include "cargabal/gravacao/TrocaCarga.h"

using namespace cargabal;

namespace {

using Pasta = QMap<QString, QByteArray>;

// Every item with the sub-records that make Toledo MGV6 write all eleven files; `variante` changes
// every text and price, `n` the size.
QByteArray DocumentoItens(int n, int variante) {
  QByteArray json = "{\"itens\": [";
  for (int k = 0; k < n; ++k) {
    const QByteArray c = QByteArray::number(100 + k);
    const QByteArray v = " V" + QByteArray::number(variante);
    if (k > 0) json += ',';
    json += "{\"Codigo\": " + c + ", \"Descricao\": \"PRODUTO " + c + v + "\", \"ValorVenda\": \"" +
            QByteArray::number(10 + variante) + ".90\", \"Validade\": 5, \"CodigoTexto1\": " + c +
            ", \"CodigoInfoNutr\": " + c + ", \"CodigoTara\": " + c + ", \"CodigoFornecedor\": " + c +
            ", \"CodigoFracionador\": " + c + ", \"CodigoConservacao\": " + c + ", \"CodigoExtra1\": " + c +
            ", \"CodigoExtra2\": " + c + ", \"Setor\": {\"Codigo\": " + QByteArray::number(1 + k % 3) +
            ", \"Descricao\": \"SETOR " + c + v + "\"}, \"Nutricional\": {\"Codigo\": " + c +
            ", \"Descricao\": \"PORCAO " + c + v + "\", \"Qtd\": 100}, \"Tara\": {\"Codigo\": " + c +
            ", \"Descricao\": \"BANDEJA" + v +
            "\", \"Valor\": \"0.015\"}, \"Fornecedor\": {\"Codigo\": " + c +
            ", \"Descricao1\": \"FORNECEDOR" + v + "\"}, \"Fracionador\": {\"Codigo\": " + c +
            ", \"Descricao1\": \"FRACIONADO" + v + "\"}, \"Conservacao\": {\"Codigo\": " + c +
            ", \"Descricao1\": \"CONSERVAR" + v + "\"}, \"InformacaoExtra\": {\"Codigo\": " + c +
            ", \"Receita\": \"Ingredientes " + c + v +
            ": carne, sal e condimentos.\"}, \"Teclado\": {\"Tecla\": " + QByteArray::number(1 + k % 200) +
            "}, \"Extra1\": {\"Codigo\": " + c + ", \"Linha1\": \"EXTRA UM" + v +
            "\"}, \"Extra2\": {\"Codigo\": " + c + ", \"Linha1\": \"EXTRA DOIS" + v + "\"}}";
  }
  return json + "]}";
}

bool Escrever(const QString& caminho, const QByteArray& bytes) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size();
}

// The load files only: the lock a killed run leaves is not part of what a scale reads.
Pasta SemTrava(Pasta pasta) {
  pasta.remove(TravaPasta::NomeArquivo());
  return pasta;
}

#ifdef CARGABAL_PROGRAMA
QStringList ArgumentosGerar(const QString& itens, const QString& saida) {
  return {QStringLiteral("gerar"),
          QStringLiteral("--modelo"),
          QStringLiteral("modToledoMGV6"),
          QStringLiteral("--itens"),
          itens,
          QStringLiteral("--saida"),
          saida};
}

struct Execucao {
  int codigo = -1;
  QByteArray saida, erros;
};

Execucao Gerar(const QStringList& argumentos) {
  QProcess programa;
  programa.start(QStringLiteral(CARGABAL_PROGRAMA), argumentos);
  programa.waitForFinished(120000);
  return {programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1,
          programa.readAllStandardOutput(), programa.readAllStandardError()};
}

// Three item documents and the whole load each one gives, made once for the whole file.
class CargaInteira : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_pasta = new QTemporaryDir;
    const int tamanhos[] = {300, 6000, 40};
    for (int v = 0; v < 3; ++v) {
      const QString itens = s_pasta->filePath(QStringLiteral("itens%1.json").arg(v));
      ASSERT_TRUE(Escrever(itens, DocumentoItens(tamanhos[v], v)));
      const QString saida = s_pasta->filePath(QStringLiteral("carga%1").arg(v));
      QDir().mkpath(saida);
      const Execucao e = Gerar(ArgumentosGerar(itens, saida));
      ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
      s_itens[v] = itens;
      s_cargas[v] = ConteudoDaPasta(saida);
      ASSERT_EQ(s_cargas[v].size(), 11) << "a carga de teste deve ter os onze arquivos do modelo";
    }
  }
  static void TearDownTestSuite() {
    delete s_pasta;
    s_pasta = nullptr;
  }

  // Which of the whole loads the folder holds: its number, or -1 with the differences to each.
  static int QualCarga(const Pasta& pasta, std::string& diferencas) {
    diferencas.clear();
    for (int v = 0; v < 3; ++v) {
      const std::string d = CompararPastas(pasta, s_cargas[v]);
      if (d.empty()) return v;
      diferencas += "carga " + std::to_string(v) + ":\n" + d + "\n";
    }
    return -1;
  }

  static QTemporaryDir* s_pasta;
  static QString s_itens[3];
  static Pasta s_cargas[3];
};
QTemporaryDir* CargaInteira::s_pasta = nullptr;
QString CargaInteira::s_itens[3];
Pasta CargaInteira::s_cargas[3];

// While another run holds the folder, a run that may not wait refuses at once, says which folder,
// touches nothing and ends with its own exit code.
TEST_F(CargaInteira, PastaOcupadaRecusaSemTocarEmNada) {
  QTemporaryDir pasta;
  ASSERT_EQ(Gerar(ArgumentosGerar(s_itens[0], pasta.path())).codigo, 0);
  QLockFile outra(pasta.filePath(TravaPasta::NomeArquivo()));
  ASSERT_TRUE(outra.tryLock(0));
  const Pasta antes = ConteudoDaPasta(pasta.path());

  QElapsedTimer relogio;
  relogio.start();
  const Execucao e = Gerar(ArgumentosGerar(s_itens[2], pasta.path()) << QStringLiteral("--esperar=1"));
  EXPECT_EQ(e.codigo, 4) << e.erros.toStdString();
  EXPECT_GE(relogio.elapsed(), 900);
  EXPECT_TRUE(e.saida.isEmpty()) << e.saida.toStdString();
  const QString mensagem = QString::fromUtf8(e.erros);
  EXPECT_TRUE(mensagem.contains(QStringLiteral("Outra geração de carga está gravando na pasta \"%1")
                                    .arg(QDir::toNativeSeparators(pasta.path()))))
      << e.erros.toStdString();
  EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.path()), antes), "");

  // Freed, the folder takes the next run at once.
  outra.unlock();
  EXPECT_EQ(Gerar(ArgumentosGerar(s_itens[2], pasta.path()) << QStringLiteral("--esperar=0")).codigo, 0);
  EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.path()), s_cargas[2]), "");
}

// Pairs of runs started together into one folder: the second waits for the first, both succeed, and
// the folder ends with one run's whole load (never files of both).
TEST_F(CargaInteira, ParesDeExecucoesSimultaneasDeixamUmaCargaInteira) {
  QTemporaryDir pasta;
  for (int par = 0; par < 12; ++par) {
    QProcess a, b;
    a.start(QStringLiteral(CARGABAL_PROGRAMA), ArgumentosGerar(s_itens[par % 2], pasta.path()));
    b.start(QStringLiteral(CARGABAL_PROGRAMA), ArgumentosGerar(s_itens[1 - par % 2], pasta.path()));
    ASSERT_TRUE(a.waitForFinished(120000) && b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    std::string diferencas;
    ASSERT_NE(QualCarga(ConteudoDaPasta(pasta.path()), diferencas), -1) << "par " << par << "\n"
                                                                        << diferencas;
  }
}

// A large load (6,000 items over a load of 300) killed at random moments: after the kill, what the
// next run does first (finish or undo the replacement) leaves the old load or the new one, whole;
// the next run itself then succeeds at once despite the dead run's lock, and leaves nothing else.
TEST_F(CargaInteira, MortaEmMomentosAoAcasoDeixaACargaVelhaOuANovaInteira) {
  QTemporaryDir pasta;
  QElapsedTimer relogio;
  relogio.start();
  ASSERT_EQ(Gerar(ArgumentosGerar(s_itens[1], pasta.path())).codigo, 0);
  const qint64 duracao = qMax<qint64>(relogio.elapsed(), 20);
  QRandomGenerator acaso(20261213);
  int velhas = 0, novas = 0;
  for (int vez = 0; vez < 16; ++vez) {
    ASSERT_EQ(Gerar(ArgumentosGerar(s_itens[0], pasta.path())).codigo, 0);
    QProcess programa;
    programa.start(QStringLiteral(CARGABAL_PROGRAMA), ArgumentosGerar(s_itens[1], pasta.path()));
    ASSERT_TRUE(programa.waitForStarted());
    // Most kills in the last third, where the files are finished and replaced.
    const qint64 espera = vez % 2 ? acaso.bounded(duracao) : duracao * 2 / 3 + acaso.bounded(duracao / 3 + 1);
    programa.waitForFinished(static_cast<int>(espera));
    programa.kill();  // SIGKILL, if it is still running
    programa.waitForFinished();

    TrocaCarga::Recuperar(pasta.path());
    std::string diferencas;
    const int carga = QualCarga(SemTrava(ConteudoDaPasta(pasta.path())), diferencas);
    ASSERT_TRUE(carga == 0 || carga == 1) << "vez " << vez << " após " << espera << " ms\n" << diferencas;
    (carga == 0 ? velhas : novas)++;

    const Execucao seguinte =
        Gerar(ArgumentosGerar(s_itens[2], pasta.path()) << QStringLiteral("--esperar=0"));
    ASSERT_EQ(seguinte.codigo, 0) << seguinte.erros.toStdString();
    ASSERT_EQ(CompararPastas(ConteudoDaPasta(pasta.path()), s_cargas[2]), "") << "vez " << vez;
  }
  RecordProperty("velhas", velhas);
  RecordProperty("novas", novas);
}
#endif

// ---- A kill at every step of the replacement ----

// A run of a whole load over an older one, in a child process that kills itself (SIGKILL) right after
// step `passo` of the replacement; the number of steps the replacement took when not killed.
#ifdef Q_OS_LINUX
int GerarMorrendoNoPasso(const QString& pasta, int variante, int passo) {
  const pid_t filho = fork();
  if (filho < 0) return -2;
  if (filho == 0) {
    int contados = 0;
    TrocaCarga::AposPasso = [&contados, passo] {
      if (++contados == passo) ::kill(::getpid(), SIGKILL);
    };
    TVektoCargaBal bal;
    bal.Modelo = modToledoMGV6;
    PreencherCargaCompleta(bal.Produtos(), 30, variante);
    try {
      bal.GerarArquivos(pasta);
    } catch (...) {
      _exit(200);
    }
    _exit(contados > 199 ? 199 : contados);
  }
  int estado = 0;
  waitpid(filho, &estado, 0);
  if (WIFSIGNALED(estado)) return -1;
  return WEXITSTATUS(estado);
}

Pasta CargaDe(int variante) {
  QTemporaryDir pasta;
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV6;
  PreencherCargaCompleta(bal.Produtos(), 30, variante);
  bal.GerarArquivos(pasta.path());
  return ConteudoDaPasta(pasta.path());
}

TEST(CargaInteiraPassoAPasso, MortaEntreDoisPassosQuaisquerDaTrocaFicaVelhaOuNova) {
  const Pasta velha = CargaDe(1), nova = CargaDe(2);
  // One file fewer in the new load: that file leaves the folder in the same replacement.
  QTemporaryDir pasta;
  {
    TVektoCargaBal bal;
    bal.Modelo = modToledoMGV6;
    PreencherCargaCompleta(bal.Produtos(), 30, 1);
    bal.GerarArquivos(pasta.path());
  }
  const int passos = GerarMorrendoNoPasso(pasta.path(), 2, 0);
  ASSERT_GT(passos, 11) << "a troca deveria ter ao menos um passo por arquivo";
  ASSERT_LT(passos, 199);
  int velhas = 0, novas = 0;
  for (int passo = 1; passo <= passos; ++passo) {
    QTemporaryDir outra;
    {
      TVektoCargaBal bal;
      bal.Modelo = modToledoMGV6;
      PreencherCargaCompleta(bal.Produtos(), 30, 1);
      bal.GerarArquivos(outra.path());
    }
    ASSERT_EQ(GerarMorrendoNoPasso(outra.path(), 2, passo), -1) << "passo " << passo;
    TrocaCarga::Recuperar(outra.path());
    const Pasta depois = SemTrava(ConteudoDaPasta(outra.path()));
    if (CompararPastas(depois, velha).empty()) {
      ++velhas;
    } else {
      ASSERT_EQ(CompararPastas(depois, nova), "") << "passo " << passo << " de " << passos;
      ++novas;
    }
  }
  // The journal in place is the moment the new load counts: kills before it keep the old load.
  EXPECT_GT(velhas, 0);
  EXPECT_GT(novas, 0);
}
#ifdef CARGABAL_PROGRAMA
// `cargabal ler` of the folder: exit code, the document, the messages.
Execucao Ler(const QString& pasta) {
  return Gerar({QStringLiteral("ler"), QStringLiteral("--modelo"), QStringLiteral("modToledoMGV6"),
                QStringLiteral("--pasta"), pasta});
}

// The folder, with the whole load of `variante` written into it.
QString ComCarga(const QString& pasta, int variante) {
  TVektoCargaBal bal;
  bal.Modelo = modToledoMGV6;
  PreencherCargaCompleta(bal.Produtos(), 30, variante);
  bal.GerarArquivos(pasta);
  return pasta;
}
QString NovaPastaCom(QTemporaryDir& pasta, int variante) {
  return ComCarga(pasta.path(), variante);
}

// A reader after a kill at any step of a replacement: `ler` finishes (or undoes) it under the folder's lock
// first, reads the old or the new load whole, and leaves no journal, second name, temporary file or lock.
TEST(CargaInteiraPassoAPasso, LerDepoisDeMortaEmQualquerPassoLeUmaCargaInteira) {
  QTemporaryDir pastaVelha, pastaNova;
  const QByteArray jsonVelha = Ler(NovaPastaCom(pastaVelha, 1)).saida;
  const QByteArray jsonNova = Ler(NovaPastaCom(pastaNova, 2)).saida;
  const Pasta velha = ConteudoDaPasta(pastaVelha.path()), nova = ConteudoDaPasta(pastaNova.path());
  ASSERT_NE(jsonVelha, jsonNova);
  QTemporaryDir contagem;
  const int passos = GerarMorrendoNoPasso(NovaPastaCom(contagem, 1), 2, 0);
  ASSERT_GT(passos, 11);
  int velhas = 0, novas = 0;
  for (int passo = 1; passo <= passos; ++passo) {
    QTemporaryDir outra;
    ASSERT_EQ(GerarMorrendoNoPasso(NovaPastaCom(outra, 1), 2, passo), -1) << "passo " << passo;
    const Execucao lida = Ler(outra.path());
    ASSERT_EQ(lida.codigo, 0) << "passo " << passo << ": " << lida.erros.toStdString();
    ASSERT_TRUE(lida.saida == jsonVelha || lida.saida == jsonNova)
        << "passo " << passo << ": carga misturada";
    (lida.saida == jsonVelha ? velhas : novas)++;
    const Pasta depois = ConteudoDaPasta(outra.path());
    EXPECT_EQ(CompararPastas(depois, lida.saida == jsonVelha ? velha : nova), "") << "passo " << passo;
  }
  EXPECT_GT(velhas, 0);
  EXPECT_GT(novas, 0);
}

// An interrupted replacement in a folder that no longer allows writing cannot be finished: the reader
// refuses the folder, which may hold a mix, instead of reading it.
TEST(CargaInteiraPassoAPasso, TrocaInterrompidaNumaPastaSomenteLeituraNaoELida) {
  if (!MontagensDisponiveis()) GTEST_SKIP() << MotivoSemMontagens().toStdString();
  QTemporaryDir contagem;
  const int passos = GerarMorrendoNoPasso(NovaPastaCom(contagem, 1), 2, 0);
  PastaLimitada pasta(8 << 20);
  ASSERT_TRUE(pasta.valida()) << pasta.erro().toStdString();
  ASSERT_EQ(GerarMorrendoNoPasso(ComCarga(pasta.caminho(), 1), 2, passos / 2), -1);
  ASSERT_TRUE(pasta.somenteLeitura(true)) << pasta.erro().toStdString();
  const Execucao lida = Ler(pasta.caminho());
  pasta.somenteLeitura(false);
  EXPECT_EQ(lida.codigo, 1);
  EXPECT_TRUE(lida.saida.isEmpty());
  EXPECT_TRUE(QString::fromUtf8(lida.erros).contains(QStringLiteral("a carga não foi lida")))
      << lida.erros.toStdString();
}

// The interrupted run's new files removed before anyone finished the replacement: finishing it would
// leave a mix. The reader says the folder is mixed and reads nothing; the journal stays for the next run.
TEST(CargaInteiraPassoAPasso, TemporariosDesaparecidosAntesDaRecuperacaoSaoAvisados) {
  QTemporaryDir contagem;
  const int passos = GerarMorrendoNoPasso(NovaPastaCom(contagem, 1), 2, 0);
  QTemporaryDir pasta;
  // Half-way: some new files in place, the others still under their temporary names.
  ASSERT_EQ(GerarMorrendoNoPasso(NovaPastaCom(pasta, 1), 2, passos / 2), -1);
  int removidos = 0;
  for (const QString& nome : QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden))
    if (TrocaCarga::EhTemporarioDoPrograma(nome) && !nome.endsWith(QLatin1String(".anterior")))
      removidos += QFile::remove(pasta.filePath(nome)) ? 1 : 0;
  ASSERT_GT(removidos, 0);
  const Execucao lida = Ler(pasta.path());
  EXPECT_EQ(lida.codigo, 1);
  EXPECT_TRUE(lida.saida.isEmpty());
  EXPECT_TRUE(QString::fromUtf8(lida.erros).contains(QStringLiteral("são de cargas diferentes (misturados)")))
      << lida.erros.toStdString();
  EXPECT_TRUE(QFile::exists(pasta.filePath(TrocaCarga::NomeDiario())));
  EXPECT_FALSE(QFile::exists(pasta.filePath(TravaPasta::NomeArquivo())));
}
#endif
#endif

// ---- A nearly full disk ----

// The new load is larger than the old one and the disk has room for only part of it: the run fails
// saying that the disk is full and that the old load is whole, and the folder holds exactly the old
// load: no new file, no temporary file, no journal, no lock.
TEST(CargaInteiraDiscoCheio, CargaNovaMaiorQueOEspacoDeixaAVelhaInteira) {
  if (!MontagensDisponiveis()) GTEST_SKIP() << MotivoSemMontagens().toStdString();
  for (const TVektoCargaBalModelo modelo : {modToledoMGV6, modFilizola, modUranoURF32}) {
    SCOPED_TRACE(NomeModelo(modelo));
    PastaLimitada pasta(8 << 20);
    ASSERT_TRUE(pasta.valida()) << pasta.erro().toStdString();
    TVektoCargaBal bal;
    bal.Modelo = modelo;
    PreencherCargaCompleta(bal.Produtos(), 40, 1);
    bal.GerarArquivos(pasta.caminho());
    const Pasta antes = ConteudoDaPasta(pasta.caminho());
    qint64 paginasVelhas = 0;
    for (const QByteArray& bytes : antes) paginasVelhas += Paginas(bytes.size());
    // Room for as much again as the old load: the new one, five times as many items, does not fit.
    ASSERT_TRUE(pasta.deixarLivres((paginasVelhas + 2) * kPagina)) << pasta.erro().toStdString();

    bal.Produtos().Clear();
    PreencherCargaCompleta(bal.Produtos(), 200, 2);
    try {
      bal.GerarArquivos(pasta.caminho());
      ADD_FAILURE() << "a carga coube num disco menor que ela";
    } catch (const EErroGravacao& erro) {
      EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("o disco está cheio")))
          << erro.mensagem().toStdString();
      EXPECT_FALSE(erro.mensagem().contains(QStringLiteral("Unknown error")))
          << erro.mensagem().toStdString();
      EXPECT_TRUE(erro.mensagem().endsWith(QStringLiteral("a carga anterior continua inteira.")))
          << erro.mensagem().toStdString();
    }
    EXPECT_TRUE(bal.ArquivosGerados().isEmpty());
    EXPECT_EQ(CompararPastas(ConteudoDaPasta(pasta.caminho()), antes), "");
  }
}

}  // namespace
