// The settings tab: the controls and their defaults, the settings file read at start, and "Salvar"
// writing the settings row and the file.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "Apoio.h"

namespace {

// If the file cannot be opened, QVERIFY records the failure and returns from this helper only, so
// the calling test carries on with whatever file is there.
void EscreverArquivo(const QString& caminho, const QByteArray& conteudo) {
  QFile f(caminho);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(conteudo);
}

// An unopenable path, whether missing or a folder, reads as an empty array, so a missing file
// compares equal to empty content.
QByteArray LerArquivo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Looks the combo up by its object name, which the data rows give as text; the result is null when
// no child has that name.
QComboBox* Combo(TF_CorvanCArgaBal& j, const QString& nome) {
  return j.findChild<QComboBox*>(nome);
}

// One settings row read back as trimmed text, plus quantas, the row count from COUNT(*), and
// dtcadNulo, whether result column 1 is null.
struct LinhaConfig {
  int quantas;
  QString id, modelo, balanca, porta, baud, dataBits, parity, stopBits, handShaking, monitorar;
  bool dtcadNulo;
};

// The table as the database holds it, read over the program's connection.
LinhaConfig LerLinhaConfig(ProgramaTeste& p) {
  // The connection is opened before the query is built on its database handle.
  TSQLConnection& conexao = p.programa->Dm().MyDB();
  conexao.Open();
  QSqlQuery consulta(conexao.Banco());
  // Value-initialised, so a failed query or an empty table yields quantas 0, empty strings and
  // dtcadNulo false.
  LinhaConfig l{};
  if (!consulta.exec(QStringLiteral("SELECT COUNT(*) FROM EMP_BALANCA_CONFIG")) || !consulta.next()) return l;
  l.quantas = consulta.value(0).toInt();
  // The row query runs only when the table has rows and reads only the first row returned.
  if (l.quantas == 0 || !consulta.exec(RepositorioProdutos::SqlConfiguracao()) || !consulta.next()) return l;
  auto s = [&consulta](int coluna) { return consulta.value(coluna).toString().trimmed(); };
  // Aggregate order follows the struct: column 0 is the id, column 1 is only tested for null, and
  // columns 2 to 10 fill modelo through monitorar.
  l = {l.quantas, s(0), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9), s(10), consulta.value(1).isNull()};
  return l;
}

}  // namespace

// Test functions share one PastaTeste, and each opens its own program through abrir. Saving leaves
// a row in the shared database, so the tests that save end with limparTabela to rebuild the
// folder.
class ConfiguracaoTeste : public QObject {
  Q_OBJECT

 private slots:
  // Built once with products and no settings row; EXIGIR_PASTA stops the run when the folder is
  // not valid.
  void initTestCase() {
    m_pasta = std::make_unique<PastaTeste>(ProdutosDeTeste());
    EXIGIR_PASTA(*m_pasta);
  }
  // The program is destroyed before the file goes. Both remove and removeRecursively are used
  // because one test creates a folder at the settings file's path.
  void cleanup() {
    m_programa.reset();
    QFile::remove(m_pasta->arquivoConfiguracao());
    QDir(m_pasta->arquivoConfiguracao()).removeRecursively();
  }

  // Each row gives a combo's items in order and the text it shows at start when there is no
  // settings file.
  void itensEValoresDePartida_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("itens");
    QTest::addColumn<QString>("valor");
    QTest::newRow("cbxModelo") << "cbxModelo" << QStringList{"Toledo MGV5", "Filizola"} << "Toledo MGV5";
    QTest::newRow("cmbBalanca") << "cmbBalanca" << QStringList{"Nenhuma", "Toledo"} << "Nenhuma";
    QTest::newRow("cmbPortaSerial") << "cmbPortaSerial" << QStringList{"COM1", "COM2", "COM3", "COM4",
                                                                       "COM5", "COM6", "COM7", "COM8"}
                                    << "COM1";
    QTest::newRow("cmbBaudRate") << "cmbBaudRate"
                                 << QStringList{"110",  "300",   "600",   "1200",  "2400",  "4800",
                                                "9600", "14400", "19200", "38400", "56000", "57600"}
                                 << "110";
    QTest::newRow("cmbDataBits") << "cmbDataBits" << QStringList{"5", "6", "7", "8"} << "5";
    QTest::newRow("cmbParity") << "cmbParity" << QStringList{"none", "odd", "even", "mark", "space"}
                               << "none";
    // The fourth StopBits item is the empty string, which the save test picks to store an empty
    // value.
    QTest::newRow("cmbStopBits") << "cmbStopBits" << QStringList{"s1", "s1,5", "s2", ""} << "s1";
    QTest::newRow("cmbHandShaking") << "cmbHandShaking"
                                    << QStringList{"Nenhum", "XON/XOFF", "RTS/CTS", "DTR/DSR"} << "Nenhum";
  }
  // Every data row starts a fresh program, so the start-up values are checked each time.
  void itensEValoresDePartida() {
    QFETCH(QString, nome);
    QFETCH(QStringList, itens);
    QFETCH(QString, valor);
    TF_CorvanCArgaBal& j = abrir();
    QComboBox* combo = Combo(j, nome);
    QVERIFY(combo);
    QStringList atuais;
    for (int i = 0; i < combo->count(); ++i) atuais << combo->itemText(i);
    QCOMPARE(atuais, itens);
    QCOMPARE(combo->currentText(), valor);
    // Of these combos, only the serial port one may be editable.
    QCOMPARE(combo->isEditable(), nome == QStringLiteral("cmbPortaSerial"));
  }

  // GroupBox1 parents both the monitor box and the port combo, and it is not visible right after
  // opening.
  void outrosControlesDaBalanca() {
    TF_CorvanCArgaBal& j = abrir();
    QCOMPARE(j.chbMonitorar->text(), QStringLiteral("Monitorar a Balança"));
    QVERIFY(!j.chbMonitorar->isChecked());
    QCOMPARE(j.edLog->text(), QStringLiteral("BalLog.txt"));
    QCOMPARE(j.SbArqLog->text(), QStringLiteral("..."));
    QCOMPARE(j.chbMonitorar->parentWidget(), j.GroupBox1);
    QCOMPARE(j.cmbPortaSerial->parentWidget(), j.GroupBox1);
    QVERIFY(!j.GroupBox1->isVisible());
  }

  // Each row is one key line under [Configuracao]. Key names match in any case, as "modelo" shows.
  // A value must equal an item exactly, case included, or the default stays.
  void lerArquivoNaPartida_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("Modelo") << "Modelo=Filizola"
                            << "cbxModelo"
                            << "Filizola";
    QTest::newRow("Balanca") << "Balanca=Toledo"
                             << "cmbBalanca"
                             << "Toledo";
    QTest::newRow("PortaSerial") << "PortaSerial=COM8"
                                 << "cmbPortaSerial"
                                 << "COM8";
    QTest::newRow("BaudRate") << "BaudRate=57600"
                              << "cmbBaudRate"
                              << "57600";
    QTest::newRow("DataBits") << "DataBits=8"
                              << "cmbDataBits"
                              << "8";
    QTest::newRow("Parity") << "Parity=space"
                            << "cmbParity"
                            << "space";
    QTest::newRow("StopBits") << "StopBits=s1,5"
                              << "cmbStopBits"
                              << "s1,5";
    QTest::newRow("HandShaking") << "HandShaking=DTR/DSR"
                                 << "cmbHandShaking"
                                 << "DTR/DSR";
    QTest::newRow("nomes sem caixa") << "modelo=Filizola"
                                     << "cbxModelo"
                                     << "Filizola";
    // Values that are no item leave the control as it was.
    QTest::newRow("Modelo noutra caixa") << "Modelo=filizola"
                                         << "cbxModelo"
                                         << "Toledo MGV5";
    // The port combo is editable, yet COM12 from the file is no item and start-up keeps COM1.
    QTest::newRow("porta digitada") << "PortaSerial=COM12"
                                    << "cmbPortaSerial"
                                    << "COM1";
    QTest::newRow("StopBits vazio") << "StopBits="
                                    << "cmbStopBits"
                                    << "s1";
    QTest::newRow("BaudRate desconhecido") << "BaudRate=115200"
                                           << "cmbBaudRate"
                                           << "110";
    QTest::newRow("Parity noutra caixa") << "Parity=None"
                                         << "cmbParity"
                                         << "none";
  }
  void lerArquivoNaPartida() {
    QFETCH(QString, linha);
    QFETCH(QString, controle);
    QFETCH(QString, esperado);
    // The file is written before abrir, so it is read during start-up; lines end in CRLF.
    EscreverArquivo(m_pasta->arquivoConfiguracao(), ("[Configuracao]\r\n" + linha + "\r\n").toUtf8());
    TF_CorvanCArgaBal& j = abrir();
    QCOMPARE(Combo(j, controle)->currentText(), esperado);
  }

  // Only the exact words "True" and "False" change the box. Any other spelling, and an empty
  // value, keep the state set before reading.
  void monitorarSoComTrueOuFalse_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("marcadoAntes");
    QTest::addColumn<bool>("marcadoDepois");
    QTest::newRow("True") << "True" << false << true;
    QTest::newRow("False") << "False" << true << false;
    QTest::newRow("true") << "true" << false << false;
    QTest::newRow("FALSE") << "FALSE" << true << true;
    QTest::newRow("vazio") << "" << true << true;
  }
  void monitorarSoComTrueOuFalse() {
    QFETCH(QString, valor);
    QFETCH(bool, marcadoAntes);
    QFETCH(bool, marcadoDepois);
    TF_CorvanCArgaBal& j = abrir();
    // Set before the read so the row shows whether reading changed it; for example, "true" with
    // false before stays false.
    j.chbMonitorar->setChecked(marcadoAntes);
    EscreverArquivo(m_pasta->arquivoConfiguracao(), ("[Configuracao]\nMonitorar=" + valor + "\n").toUtf8());
    // Called directly on the open window to read the file again after start.
    j.LerConfiguracao();
    QCOMPARE(j.chbMonitorar->isChecked(), marcadoDepois);
  }

  void arquivoMalformadoUsaOsPadroes_data() {
    QTest::addColumn<QByteArray>("conteudo");
    // The length 17 is passed because the literal holds zero bytes, which would otherwise end the
    // array early.
    QTest::newRow("lixo binário") << QByteArray("\xff\xfe\x00\x01[\x80\x81=\x00\n\x00Modelo", 17);
    QTest::newRow("sem seção") << QByteArray("Modelo=Filizola\nBalanca=Toledo\n");
    QTest::newRow("outra seção") << QByteArray("[Outra]\nModelo=Filizola\n");
    QTest::newRow("seção sem fecho") << QByteArray("[Configuracao\nModelo=Filizola\n");
    // One line has no '=' and the other has an empty key; neither sets the model.
    QTest::newRow("linhas sem igual") << QByteArray("[Configuracao]\nModelo Filizola\n=Filizola\n");
    QTest::newRow("vazio") << QByteArray();
  }
  void arquivoMalformadoUsaOsPadroes() {
    QFETCH(QByteArray, conteudo);
    EscreverArquivo(m_pasta->arquivoConfiguracao(), conteudo);
    TF_CorvanCArgaBal& j = abrir();
    QCOMPARE(j.cbxModelo->currentText(), QStringLiteral("Toledo MGV5"));
    QCOMPARE(j.cmbBalanca->currentText(), QStringLiteral("Nenhuma"));
    // Besides keeping the defaults, a bad file raises no box at all.
    QVERIFY(m_programa->mensagens.caixas.isEmpty());
  }

  void arquivoQueEhPastaNaoDerruba() {
    // A folder at the settings file's path: it cannot be read or written as a file.
    QVERIFY(QDir().mkpath(m_pasta->arquivoConfiguracao()));
    TF_CorvanCArgaBal& j = abrir();
    QCOMPARE(j.cbxModelo->currentText(), QStringLiteral("Toledo MGV5"));
    // Saving still stores the row, then reports the file it could not write.
    j.PageControl1->setCurrentIndex(1);
    // Button1 is the save command here; with the folder in the way, the only box is an error
    // naming the ini file.
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    QCOMPARE(m_programa->mensagens.caixas.size(), 1);
    QCOMPARE(m_programa->mensagens.caixas[0].tipo, QStringLiteral("erro"));
    QVERIFY(m_programa->mensagens.caixas[0].texto.contains("CorvanCargaBal.ini"));
    // The save stored a row in the shared table, so the folder is rebuilt.
    limparTabela();
  }

  // First save inserts into an empty table, second save updates that row, and a restart then reads
  // the file.
  void salvarNaTabelaVaziaDepoisAtualizar() {
    TF_CorvanCArgaBal& j = abrir();
    j.PageControl1->setCurrentIndex(1);
    QCOMPARE(LerLinhaConfig(*m_programa).quantas, 0);

    // Index 1 is Filizola, baud index 6 is "9600", and stop-bits index 3 is the empty item; a
    // checked monitor box is stored as "T" and "True".
    j.cbxModelo->setCurrentIndex(1);
    j.cmbPortaSerial->setEditText("COM9");
    j.cmbBaudRate->setCurrentIndex(6);
    j.cmbStopBits->setCurrentIndex(3);
    j.chbMonitorar->setChecked(true);
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    QCOMPARE(m_programa->mensagens.textos(), QStringList{"Configurações Salvas!"});
    QCOMPARE(m_programa->mensagens.caixas[0].tipo, QStringLiteral("informar"));

    LinhaConfig l = LerLinhaConfig(*m_programa);
    QCOMPARE(l.quantas, 1);
    QCOMPARE(l.id, QStringLiteral("1"));
    QVERIFY(l.dtcadNulo);
    QCOMPARE(l.modelo, QStringLiteral("Filizola"));
    QCOMPARE(l.balanca, QStringLiteral("Nenhuma"));
    QCOMPARE(l.porta, QStringLiteral("COM9"));
    QCOMPARE(l.baud, QStringLiteral("9600"));
    QCOMPARE(l.dataBits, QStringLiteral("5"));
    QCOMPARE(l.parity, QStringLiteral("none"));
    QVERIFY(l.stopBits.isEmpty());
    QCOMPARE(l.handShaking, QStringLiteral("Nenhum"));
    QCOMPARE(l.monitorar, QStringLiteral("T"));
    // The whole file is compared: CRLF endings, the section header, then the eight combo keys and
    // Monitorar in this fixed order.
    QCOMPARE(LerArquivo(m_pasta->arquivoConfiguracao()),
             QByteArray("[Configuracao]\r\nModelo=Filizola\r\nBalanca=Nenhuma\r\nPortaSerial=COM9\r\n"
                        "BaudRate=9600\r\nDataBits=5\r\nParity=none\r\nStopBits=\r\nHandShaking=Nenhum\r\n"
                        "Monitorar=True\r\n"));
    // Read back after saving: the typed port is no item and stays as typed.
    QCOMPARE(j.cmbPortaSerial->currentText(), QStringLiteral("COM9"));

    m_programa->mensagens.limpar();
    // Model index 0 is Toledo MGV5 and port index 2 is COM3.
    j.cbxModelo->setCurrentIndex(0);
    j.cmbPortaSerial->setCurrentIndex(2);
    j.chbMonitorar->setChecked(false);
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    QCOMPARE(m_programa->mensagens.textos(), QStringList{"Configurações Salvas!"});
    // Still one row with id 1: the second save updated the row rather than adding one.
    l = LerLinhaConfig(*m_programa);
    QCOMPARE(l.quantas, 1);
    QCOMPARE(l.id, QStringLiteral("1"));
    QCOMPARE(l.modelo, QStringLiteral("Toledo MGV5"));
    QCOMPARE(l.porta, QStringLiteral("COM3"));
    QCOMPARE(l.monitorar, QStringLiteral("F"));
    const QByteArray ini = LerArquivo(m_pasta->arquivoConfiguracao());
    QVERIFY(ini.contains("\r\nModelo=Toledo MGV5\r\n"));
    QVERIFY(ini.contains("\r\nMonitorar=False\r\n"));
    // Ten line feeds are the header plus nine keys, so rewriting replaced the keys instead of
    // appending duplicates.
    QCOMPARE(ini.count('\n'), 10);

    // The next start shows the file's values.
    m_programa.reset();
    // The new program reads the file at start; the baud rate of 9600 comes from the first save,
    // untouched by the second.
    TF_CorvanCArgaBal& outra = abrir();
    QCOMPARE(outra.cbxModelo->currentText(), QStringLiteral("Toledo MGV5"));
    QCOMPARE(outra.cmbPortaSerial->currentText(), QStringLiteral("COM3"));
    QCOMPARE(outra.cmbBaudRate->currentText(), QStringLiteral("9600"));
    QVERIFY(!outra.chbMonitorar->isChecked());
    limparTabela();
  }

  // A typed port is stored as typed in the table, but at the next start the file's value is no
  // item, so the combo shows COM1.
  void portaDigitadaVoltaParaCOM1NaPartida() {
    TF_CorvanCArgaBal& j = abrir();
    j.cmbPortaSerial->setEditText("COM12");
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    QCOMPARE(m_programa->mensagens.textos(), QStringList{"Configurações Salvas!"});
    QCOMPARE(LerLinhaConfig(*m_programa).porta, QStringLiteral("COM12"));
    m_programa.reset();
    QCOMPARE(abrir().cmbPortaSerial->currentText(), QStringLiteral("COM1"));
    limparTabela();
  }

  // COM123 has six characters. Saving is refused with an information box naming the value, the
  // field and the digit 5, and neither the row nor the file is written.
  void valorMaiorQueAColunaRecusado() {
    TF_CorvanCArgaBal& j = abrir();
    j.PageControl1->setCurrentIndex(1);
    j.cmbPortaSerial->lineEdit()->clear();
    // Typed key by key into the line edit, as the operator would, after clearing the default text.
    QTest::keyClicks(j.cmbPortaSerial->lineEdit(), "COM123");
    QCOMPARE(j.cmbPortaSerial->currentText(), QStringLiteral("COM123"));
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    QCOMPARE(m_programa->mensagens.caixas.size(), 1);
    QCOMPARE(m_programa->mensagens.caixas[0].tipo, QStringLiteral("informar"));
    const QString texto = m_programa->mensagens.caixas[0].texto;
    QVERIFY2(texto.contains("COM123") && texto.contains("Porta Serial") && texto.contains('5'),
             qPrintable(texto));
    QCOMPARE(LerLinhaConfig(*m_programa).quantas, 0);
    QVERIFY(!QFile::exists(m_pasta->arquivoConfiguracao()));
  }

  // Uses its own folder with a row of id 0, so the shared folder is untouched. Saving adds row 1
  // and leaves row 0 as it was.
  void linhaComIdZeroNaoEhAtualizada() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(0, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.janela().cbxModelo->setCurrentIndex(0);  // Toledo MGV5
    QTest::mouseClick(p.janela().Button1, Qt::LeftButton);
    QCOMPARE(p.mensagens.textos(), QStringList{"Configurações Salvas!"});
    QSqlQuery consulta(p.programa->Dm().MyDB().Banco());
    QVERIFY(consulta.exec("SELECT BALCONFIG_ID, BALCONFIG_CARGA_MODELO FROM EMP_BALANCA_CONFIG"));
    QStringList linhas;
    while (consulta.next()) linhas << consulta.value(0).toString() + "=" + consulta.value(1).toString();
    // Sorted because the SELECT has no ORDER BY.
    linhas.sort();
    QCOMPARE(linhas, (QStringList{"0=Filizola", "1=Toledo MGV5"}));
  }

  // The file has a comment line, another section, a lower-case section name and an unknown key.
  // Reading finds the section anyway. Writing keeps every line, keeps Modelo in place and appends
  // the missing keys after Extra in the fixed order.
  void gravarMantemOutrasLinhasDoArquivo() {
    EscreverArquivo(
        m_pasta->arquivoConfiguracao(),
        "; feito pela loja\r\n[Outra]\r\nChave=1\r\n\r\n[configuracao]\r\nModelo=Filizola\r\nExtra=x\r\n");
    TF_CorvanCArgaBal& j = abrir();
    QCOMPARE(j.cbxModelo->currentText(), QStringLiteral("Filizola"));
    j.GravarConfiguracao();
    QCOMPARE(LerArquivo(m_pasta->arquivoConfiguracao()),
             QByteArray("; feito pela loja\r\n[Outra]\r\nChave=1\r\n\r\n[configuracao]\r\nModelo=Filizola\r\n"
                        "Extra=x\r\nBalanca=Nenhuma\r\nPortaSerial=COM1\r\nBaudRate=110\r\nDataBits=5\r\n"
                        "Parity=none\r\nStopBits=s1\r\nHandShaking=Nenhum\r\nMonitorar=False\r\n"));
  }

  // The row says Filizola, and the box is changed to Toledo MGV5 without saving. Answering yes to
  // the one question generates with the saved format, so the message ends in the Filizola folder.
  void trocarOModeloSemSalvarNaoMudaAGeracao() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.janela().cbxModelo->setCurrentIndex(0);
    p.escolherModo(2);
    p.clicarMarca(0);
    p.mensagens.resposta = true;  // asked first: go on with the saved format
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.textosDe("perguntar").size(), 1);
    QCOMPARE(p.mensagens.textosDe("informar").size(), 1);
    QVERIFY(p.mensagens.textosDe("informar")[0].endsWith(
        QDir::toNativeSeparators("/Arquivos Balança/Filizola/")));
  }

 private:
  // Each call builds a new program and window on the shared folder; assigning the new pointer
  // destroys the previous program.
  TF_CorvanCArgaBal& abrir() {
    m_programa = std::make_unique<ProgramaTeste>(*m_pasta);
    return m_programa->janela();
  }
  // The shared folder's settings table back to empty, for the next test.
  void limparTabela() {
    m_programa.reset();
    QFile::remove(m_pasta->arquivoConfiguracao());
    QDir(m_pasta->arquivoConfiguracao()).removeRecursively();
    // A new folder from the products script alone gives the next test an empty settings table.
    m_pasta = std::make_unique<PastaTeste>(ProdutosDeTeste());
  }

  // Built once in initTestCase and replaced only by limparTabela.
  std::unique_ptr<PastaTeste> m_pasta;
  // The current test's program, or null after cleanup and limparTabela.
  std::unique_ptr<ProgramaTeste> m_programa;
};

// QTEST_MAIN supplies main, which runs each private slot as a test and feeds the rows from its
// _data slot.
QTEST_MAIN(ConfiguracaoTeste)
#include "Configuracao_teste.moc"
