// The real window, offscreen, when things go wrong around it: the database server is down at start
// or goes away between two commands, a settings save fails inside the database, the load folder's
// disk is full or read-only, and the connection or settings file is damaged. The operator always
// gets one clear box, the window keeps working, and nothing saved before is lost.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTcpServer>
#include <memory>

#include <csignal>

#include "Apoio.h"
#include "Pulados.h"
#include "ServidorFirebird.h"
#include "SistemaArquivos.h"
#include "data/TDm.h"

namespace {

// The cases that skipped themselves (no server, no private mounts): the program then says so to CTest.
int g_pulados = 0;
#define PULAR(motivo) \
  do {                \
    ++g_pulados;      \
    QSKIP(motivo);    \
  } while (false)

const QString kErroGerar = QStringLiteral("Ocorreu o seguinte erro:\r\n");

QByteArray Lixo(qsizetype tamanho, quint32 semente) {
  QRandomGenerator gerador(semente);
  QByteArray bytes(tamanho, '\0');
  for (char& c : bytes) c = static_cast<char>(gerador.bounded(256));
  return bytes;
}

bool Escrever(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::WriteOnly) && arquivo.write(conteudo) == conteudo.size();
}

QString PastaToledo(const PastaTeste& pasta) {
  return QDir(pasta.pasta()).filePath(QStringLiteral("Arquivos Balança/ToledoMGV5"));
}

// A settings row that a trigger refuses when the parity is "space": the row's update and the log
// line the first trigger writes are both undone, half-way through the save.
QString GatilhoQueRecusa() {
  return QStringLiteral(
      "CREATE TABLE CONFIG_LOG (ID INTEGER);\n"
      "CREATE EXCEPTION E_CONFIG_RECUSADA 'Gravação recusada pelo banco de dados';\n"
      "SET TERM ^ ;\n"
      "CREATE TRIGGER CONFIG_LOG_AU FOR EMP_BALANCA_CONFIG AFTER UPDATE POSITION 0 AS\n"
      "BEGIN INSERT INTO CONFIG_LOG VALUES (NEW.BALCONFIG_ID); END^\n"
      "CREATE TRIGGER CONFIG_RECUSA_AU FOR EMP_BALANCA_CONFIG AFTER UPDATE POSITION 10 AS\n"
      "BEGIN IF (NEW.BALCONFIG_PARITY = 'space') THEN EXCEPTION E_CONFIG_RECUSADA; END^\n"
      "SET TERM ; ^\n");
}

}  // namespace

class JanelaFalhasTeste : public QObject {
  Q_OBJECT

 private:
  // A shop folder whose connection file reaches a database on the test's server.
  std::unique_ptr<PastaTeste> PastaNoServidor(const QString& sqlDados) {
    auto pasta = std::make_unique<PastaTeste>(PastaTeste::SemBanco());
    const QString banco = m_servidor->pastaDados() + QStringLiteral("/LOJA%1.FDB").arg(++m_bancos);
    QString erro;
    if (!m_servidor->criarBanco(banco, sqlDados, &erro)) {
      qWarning("%s", qPrintable(erro));
      return nullptr;
    }
    if (!Escrever(QDir(pasta->pasta()).filePath(QStringLiteral("dbxconnections.ini")),
                  m_servidor->arquivoConexoes(banco)))
      return nullptr;
    return pasta;
  }

  bool ServidorDisponivel() {
    if (m_servidor->ativo()) return true;
    return m_servidor->iniciar();
  }

  std::unique_ptr<ServidorFirebird> m_servidor;
  int m_bancos = 0;

 private slots:
  void initTestCase() {
    m_servidor = std::make_unique<ServidorFirebird>();
    if (!m_servidor->iniciar() && QFile::exists(QStringLiteral("/usr/sbin/firebird")))
      QFAIL(qPrintable(m_servidor->motivo()));
  }
  void cleanupTestCase() { m_servidor.reset(); }

  // ---- The database server ----

  void servidorForaDoArNaPartidaUmaCaixaEDepoisReconecta() {
    if (!ServidorDisponivel()) PULAR(qPrintable(m_servidor->motivo()));
    auto pasta = PastaNoServidor(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    QVERIFY(pasta);
    QVERIFY2(m_servidor->parar(), qPrintable(m_servidor->motivo()));

    ProgramaTeste p(*pasta);
    QCOMPARE(p.mensagens.caixas.size(), 1);
    const MensagensGravadas::Caixa caixa = p.mensagens.caixas[0];
    QCOMPARE(caixa.tipo, QStringLiteral("erro"));
    QVERIFY2(caixa.texto.startsWith(QStringLiteral("Não foi possível conectar ao banco de dados")),
             qPrintable(caixa.texto));
    QVERIFY(!caixa.texto.contains(m_servidor->senha()));
    QVERIFY(!caixa.janelaVisivel);  // shown during the start, before the window opens
    QVERIFY(p.janela().isVisible());

    // The server comes back: the next command connects, and a load can be generated.
    QVERIFY2(m_servidor->iniciar(), qPrintable(m_servidor->motivo()));
    p.mensagens.limpar();
    p.escolherModo(2);
    QCOMPARE(p.mensagens.textos(), QStringList());
    QCOMPARE(p.grade().rowCount(), 4);
    p.clicarMarca(0);
    p.janela().btnGerarArquivo->click();
    QCOMPARE(p.mensagens.textos(),
             QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(PastaToledo(*pasta) + u'/')});
  }

  // A server that takes the connection and never answers: the start waits only the connection
  // file's ConnectionTimeout, then shows one box, and the window opens.
  void servidorMudoNaPartidaUmaCaixaNoLimite() {
    QTcpServer mudo;
    QVERIFY(mudo.listen(QHostAddress::LocalHost, 0));
    PastaTeste pasta = PastaTeste::SemBanco();
    QVERIFY(Escrever(QDir(pasta.pasta()).filePath(QStringLiteral("dbxconnections.ini")),
                     QStringLiteral("[LUMERIA]\r\nDatabase=127.0.0.1/%1:/dados/CORVAN.FDB\r\n"
                                    "User_Name=sysdba\r\nPassword=x\r\nConnectionTimeout=2\r\n")
                         .arg(mudo.serverPort())
                         .toUtf8()));
    QElapsedTimer relogio;
    relogio.start();
    ProgramaTeste p(pasta);
    QVERIFY2(relogio.elapsed() < 6000, qPrintable(QString::number(relogio.elapsed())));
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QVERIFY2(p.mensagens.caixas[0].texto.contains(QStringLiteral("o servidor não respondeu em 2 s")),
             qPrintable(p.mensagens.caixas[0].texto));
    QVERIFY(!p.mensagens.caixas[0].janelaVisivel);
    QVERIFY(p.janela().isVisible());
  }

  void conexaoPerdidaEntreDoisComandos() {
    if (!ServidorDisponivel()) PULAR(qPrintable(m_servidor->motivo()));
    auto pasta = PastaNoServidor(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    QVERIFY(pasta);
    ProgramaTeste p(*pasta);
    QCOMPARE(p.mensagens.textos(), QStringList());
    p.escolherModo(2);
    QCOMPARE(p.grade().rowCount(), 4);
    p.clicarMarca(0);

    // The server goes away between the tick and "Gerar": one box, no file.
    QVERIFY2(m_servidor->parar(), qPrintable(m_servidor->motivo()));
    p.janela().btnGerarArquivo->click();
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QVERIFY2(p.mensagens.caixas[0].texto.startsWith(kErroGerar), qPrintable(p.mensagens.caixas[0].texto));
    QVERIFY(!p.mensagens.caixas[0].texto.contains(m_servidor->senha()));
    QVERIFY(QDir(PastaToledo(*pasta)).entryList(QDir::Files).isEmpty());
    QVERIFY(p.janela().btnGerarArquivo->isEnabled());

    // Back again: the operator goes on without restarting the program.
    QVERIFY2(m_servidor->iniciar(), qPrintable(m_servidor->motivo()));
    p.mensagens.limpar();
    p.escolherModo(2);
    QCOMPARE(p.mensagens.textos(), QStringList());
    QCOMPARE(p.grade().rowCount(), 4);
    p.clicarMarca(0);
    p.janela().btnGerarArquivo->click();
    QCOMPARE(p.mensagens.textos(),
             QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(PastaToledo(*pasta) + u'/')});
  }

  // ---- The settings save ----

  void gravacaoDaConfiguracaoQueFalhaNoMeio() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola") + GatilhoQueRecusa());
    EXIGIR_PASTA(pasta);
    const QByteArray iniAntes = "[Configuracao]\r\nModelo=Filizola\r\nParity=none\r\n";
    QVERIFY(Escrever(pasta.arquivoConfiguracao(), iniAntes));
    ProgramaTeste p(pasta);
    QCOMPARE(p.mensagens.textos(), QStringList());
    TF_CorvanCArgaBal& j = p.janela();
    j.cbxModelo->setCurrentIndex(j.cbxModelo->findText(QStringLiteral("Toledo MGV5")));
    j.cmbParity->setCurrentIndex(j.cmbParity->findText(QStringLiteral("space")));
    j.Button1->click();

    QCOMPARE(p.mensagens.caixas.size(), 1);
    QCOMPARE(p.mensagens.caixas[0].tipo, QStringLiteral("erro"));
    QVERIFY2(p.mensagens.caixas[0].texto.contains(QStringLiteral("Gravação recusada pelo banco de dados")),
             qPrintable(p.mensagens.caixas[0].texto));
    // The row, the trigger's log and the settings file are as before.
    RepositorioProdutos& repositorio = p.programa->Repositorio();
    std::optional<ConfiguracaoBalanca> config = repositorio.LerConfiguracao();
    QVERIFY(config.has_value());
    QCOMPARE(config->cargaModelo, QStringLiteral("Filizola"));
    QCOMPARE(config->parity, QString());
    QSqlQuery log(p.programa->Dm().MyDB().Banco());
    QVERIFY(log.exec(QStringLiteral("SELECT COUNT(*) FROM CONFIG_LOG")) && log.next());
    QCOMPARE(log.value(0).toInt(), 0);
    QCOMPARE(ConteudoDaPasta(pasta.pasta()).value(QStringLiteral("CorvanCargaBal.ini")), iniAntes);

    // A value the database takes is saved at the next click.
    p.mensagens.limpar();
    j.cmbParity->setCurrentIndex(j.cmbParity->findText(QStringLiteral("odd")));
    j.Button1->click();
    QCOMPARE(p.mensagens.textos(), QStringList{"Configurações Salvas!"});
    config = repositorio.LerConfiguracao();
    QCOMPARE(config->cargaModelo, QStringLiteral("Toledo MGV5"));
    QCOMPARE(config->parity, QStringLiteral("odd"));
  }

  // ---- The load folder's disk ----

  void gerarNumDiscoQueFalha_data() {
    QTest::addColumn<bool>("cheio");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("cheio") << true << QStringLiteral("o disco está cheio");
    QTest::newRow("somente leitura") << false << QStringLiteral("a pasta não permite gravação");
  }
  void gerarNumDiscoQueFalha() {
    QFETCH(bool, cheio);
    QFETCH(QString, motivo);
    if (!MontagensDisponiveis()) PULAR(qPrintable(MotivoSemMontagens()));
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    PastaLimitada disco(QDir(pasta.pasta()).filePath(QStringLiteral("Arquivos Balança")), 1 << 20,
                        QStringLiteral("ToledoMGV5"), false);
    QVERIFY2(disco.valida(), qPrintable(disco.erro()));
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    p.clicarMarca(0);
    p.janela().btnGerarArquivo->click();
    QCOMPARE(p.mensagens.textos().size(), 1);
    const QMap<QString, QByteArray> antes = ConteudoDaPasta(disco.caminho());
    QVERIFY(!antes.isEmpty());

    QVERIFY2(cheio ? disco.deixarLivres(0) : disco.somenteLeitura(true), qPrintable(disco.erro()));
    p.mensagens.limpar();
    p.escolherModo(2);
    p.clicarMarca(1);
    p.clicarMarca(3);
    p.janela().btnGerarArquivo->click();
    // The load written before is still whole, whatever the message says.
    const std::string diferencas = CompararPastas(ConteudoDaPasta(disco.caminho()), antes);
    QVERIFY2(diferencas.empty(), diferencas.c_str());
    QCOMPARE(p.mensagens.caixas.size(), 1);
    const QString texto = p.mensagens.caixas[0].texto;
    QVERIFY2(texto.startsWith(kErroGerar + QStringLiteral("Não foi possível gravar")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("Nada foi alterado na pasta")), qPrintable(texto));
    QVERIFY2(texto.contains(motivo), qPrintable(texto));
  }

  // ---- Damaged files beside the executable ----

  void arquivoDeConexoesDanificadoUmaCaixaClara() {
    PastaTeste pasta = PastaTeste::SemBanco();
    QVERIFY(Escrever(QDir(pasta.pasta()).filePath(QStringLiteral("dbxconnections.ini")), Lixo(100000, 11)));
    ProgramaTeste p(pasta);
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QCOMPARE(p.mensagens.caixas[0].tipo, QStringLiteral("erro"));
    QVERIFY2(p.mensagens.caixas[0].texto.contains(QStringLiteral("LUMERIA")),
             qPrintable(p.mensagens.caixas[0].texto));
    QVERIFY(p.janela().isVisible());
    // A later command reports its own error in one box, and the window stays usable.
    p.mensagens.limpar();
    p.escolherModo(2);
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QCOMPARE(p.grade().rowCount(), 0);
  }

  void arquivoDeConfiguracaoDanificadoNaPartida_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("baudRate");
    QTest::newRow("lixo") << Lixo(qsizetype{64} * 1024, 12) << QStringLiteral("Toledo MGV5")
                          << QStringLiteral("110");
    QTest::newRow("linha enorme") << QByteArray("; ") + QByteArray(8 << 20, 'x') + "\r\n"
                                  << QStringLiteral("Toledo MGV5") << QStringLiteral("110");
    QTest::newRow("valores fora da lista")
        << QByteArray("[Configuracao]\r\nModelo=Toledo\r\nBaudRate=-1\r\nMonitorar=talvez\r\n")
        << QStringLiteral("Toledo MGV5") << QStringLiteral("110");
    QTest::newRow("secao legivel no meio do lixo")
        << Lixo(8192, 13) + "\r\n[Configuracao]\r\nModelo=Filizola\r\nBaudRate=9600\r\n" + Lixo(8192, 14)
        << QStringLiteral("Filizola") << QStringLiteral("9600");
  }
  void arquivoDeConfiguracaoDanificadoNaPartida() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, modelo);
    QFETCH(QString, baudRate);
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    QVERIFY(Escrever(pasta.arquivoConfiguracao(), conteudo));
    ProgramaTeste p(pasta);
    QCOMPARE(p.mensagens.textos(), QStringList());
    QCOMPARE(p.janela().cbxModelo->currentText(), modelo);
    QCOMPARE(p.janela().cmbBaudRate->currentText(), baudRate);
    QVERIFY(!p.janela().chbMonitorar->isChecked());
  }

  // ---- The system ends the program ----

#if defined(Q_OS_LINUX) && defined(CORVAN_PROGRAMA)
  // A shop's PC shutting down sends SIGTERM: the window closes, any open box with it, and the
  // program leaves through its normal end (exit 0), closing its database connection, instead of
  // being killed with the database open.
  void sigtermEncerraNormalmente_data() {
    QTest::addColumn<bool>("comBanco");
    QTest::newRow("janela aberta sobre o banco") << true;
    QTest::newRow("caixa de erro aberta na partida") << false;
  }
  void sigtermEncerraNormalmente() {
    QFETCH(bool, comBanco);
    PastaTeste pasta = comBanco ? PastaTeste(ProdutosDeTeste()) : PastaTeste::SemBanco();
    EXIGIR_PASTA(pasta);
    // The program finds its connection file beside itself.
    const QString programa = pasta.caminhoExecutavel();
    QVERIFY(QFile::copy(QStringLiteral(CORVAN_PROGRAMA), programa));
    QVERIFY(QFile::setPermissions(programa, QFile::permissions(programa) | QFile::ExeOwner));
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    processo.setProcessEnvironment(ambiente);
    processo.start(programa, {});
    QVERIFY(processo.waitForStarted(10000));
    // Ready when it takes SIGTERM (caught, or blocked for the thread that waits for it) and, with a
    // database, holds the database file open.
    const QString proc = QStringLiteral("/proc/%1/").arg(processo.processId());
    auto pronto = [&] {
      QFile estado(proc + QStringLiteral("status"));
      if (!estado.open(QIODevice::ReadOnly)) return false;
      bool capturado = false;
      for (const QByteArray& linha : estado.readAll().split('\n'))
        if (linha.startsWith("SigCgt:") || linha.startsWith("SigBlk:"))
          capturado |= (linha.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
      if (!capturado || !comBanco) return capturado;
      const QString banco = QFileInfo(pasta.banco()).canonicalFilePath();
      const QFileInfoList fds = QDir(proc + QStringLiteral("fd"))
                                    .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
      for (const QFileInfo& fd : fds)
        if (QFileInfo(fd.symLinkTarget()).canonicalFilePath() == banco) return true;
      return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pronto(), 30000);
    QTest::qWait(1000);  // the window, or the start-up's error box, is on screen
    QCOMPARE(processo.state(), QProcess::Running);
    processo.terminate();
    QVERIFY2(processo.waitForFinished(20000), "o programa não terminou depois do SIGTERM");
    QCOMPARE(processo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(processo.exitCode(), 0);
  }
#endif
};

// The private mount namespace must come before the application starts its threads.
int main(int argc, char** argv) {
  PrepararMontagens();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  JanelaFalhasTeste teste;
  const int resultado = QTest::qExec(&teste, argc, argv);
  if (resultado == 0 && g_pulados > 0)
    return cargabal::teste::ResultadoComCasosPulados(
        argv[0], "casos pulados: a robustez da janela não foi toda verificada");
  return resultado;
}

#include "JanelaFalhas_teste.moc"
