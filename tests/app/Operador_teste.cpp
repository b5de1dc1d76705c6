// The window as an operator meets it: the whole progress message readable, the keyboard's road
// through the controls, Qt's own texts in Portuguese, messages without internal names, the format
// and folder of the next load in sight, refused runs that keep the ticks, and the search hint.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <stdexcept>

#include "Apoio.h"
#include "app/BarraProgresso.h"
#include "app/Traducao.h"
#include "cargabal/log/Log.h"
#include "data/ErroBanco.h"
#include "data/TSQLConnection.h"

namespace {

// The load folder for a format, with a trailing slash, built the same way the window's messages
// name it.
QString Pasta(const PastaTeste& pasta, const QString& modelo) {
  return QDir(pasta.pasta()).filePath(QStringLiteral("Arquivos Balança/") + modelo + QLatin1Char('/'));
}

// File names only, sorted by name, so comparisons do not depend on directory order.
QStringList Arquivos(const QString& pasta) {
  return QDir(pasta).entryList(QDir::Files, QDir::Name);
}

// A text as a button or menu shows it, without its accelerator mark and shortcut.
QString SemAtalho(QString texto) {
  // Keeps only the text before a tab, where the shortcut starts, then removes every '&'. For
  // example, "&Copiar\tCtrl+C" becomes "Copiar".
  texto = texto.section(QLatin1Char('\t'), 0, 0);
  return texto.remove(QLatin1Char('&'));
}

const QString kNomeLongo = QStringLiteral("ALCATRA BOVINA MATURADA PEÇA INTEIRA DE");  // 39 characters

// The test products plus one whose name is kNomeLongo, inserted into the SQL without quoting since
// it has no apostrophe. Its code 999042 yields the longest progress message.
QString ProdutosComNomeLongo() {
  return ProdutosDeTeste() +
         QStringLiteral(
             "INSERT INTO emp_produto (prd_id, prd_nomecont, prd_pcovenda_emb1, prd_validade_balanca, "
             "prd_fkloc_id, prd_produtopesado_cxa) VALUES (999042, '%1', 59.9, 3, 1, 'T');\n")
             .arg(kNomeLongo);
}

}  // namespace

class OperadorTeste : public QObject {
  Q_OBJECT

 private:
  // The control that has the keyboard after each press of the key.
  static QList<QWidget*> Percurso(QWidget* inicio, Qt::Key tecla, Qt::KeyboardModifiers modificadores,
                                  qsizetype vezes) {
    // Focus is set first, and each press goes to whatever has focus at that moment rather than to
    // inicio, so the list follows Qt's own focus chain. A null entry means nothing had focus.
    inicio->setFocus(Qt::OtherFocusReason);
    QList<QWidget*> percurso;
    for (int i = 0; i < vezes; ++i) {
      QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
      percurso << QApplication::focusWidget();
    }
    return percurso;
  }

  // Tab only moves focus inside an active window, so the keyboard tests wait for activation; this
  // returns false if the window never becomes active.
  static bool Ativar(TF_CorvanCArgaBal& janela) {
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    return QTest::qWaitForWindowActive(&janela);
  }

 private slots:
  // Installed once for the whole run, so Qt's dialogs and menus use the Portuguese texts checked
  // below.
  void initTestCase() { InstalarTraducaoQt(); }

  // ---- The status line ----

  void mensagemDeProgressoInteiraDuranteEDepoisDeFalha() {
    // With Filizola already saved, generation goes ahead without the unsaved-format question.
    PastaTeste pasta(ProdutosComNomeLongo() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    TF_CorvanCArgaBal& j = p.janela();
    j.cbxModelo->setCurrentIndex(1);  // the settings tab shows the saved Filizola
    // An interval of zero repaints on every event, so every message reaches the label and is
    // checked.
    j.IntervaloPintura = 0;
    p.escolherModo(2);
    QTest::mouseClick(j.CheckBox1, Qt::LeftButton);

    // Readable: the label is wide enough for its text, and the bar covers none of it.
    auto legivel = [&j]() {
      const QRect rotulo = j.lblStatus->geometry();
      return rotulo.width() >= j.lblStatus->fontMetrics().horizontalAdvance(j.lblStatus->text()) &&
             !rotulo.intersects(j.ProgressBar1->geometry()) && j.TabSheet1->rect().contains(rotulo) &&
             j.lblStatus->isVisible();
    };
    const QString esperado = QStringLiteral("Gerando produto 999042 ") + kNomeLongo;
    QStringList vistos;
    bool sempreLegivel = true;
    // The window's own handler is kept and called first, so the label already holds the window's
    // text when it is read; the wrapper only observes.
    const cargabal::TVektoCargaBalProgresso original = j.VektoCargaBal1.OnProgresso;
    j.VektoCargaBal1.OnProgresso = [&](const QString& m, int32_t atual, int32_t total) {
      original(m, atual, total);
      vistos << j.lblStatus->text();
      sempreLegivel = sempreLegivel && legivel();
      // The disk gives out while the long product is written.
      if (m == esperado) throw std::runtime_error("disco cheio");
    };
    QTest::mouseClick(j.btnGerarArquivo, Qt::LeftButton);
    QVERIFY(vistos.contains(esperado));
    QVERIFY(sempreLegivel);
    // The exception ends the run with exactly one error box.
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QVERIFY(p.mensagens.caixas[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro:\r\n")));
    // After the failure the label still reads the step that failed, whole.
    QCOMPARE(j.lblStatus->text(), esperado);
    QVERIFY(legivel());
  }

  // The display follows the run at a human rate: at most one repaint per interval, the first and the
  // last event always.
  void progressoPintadoEmRitmoHumano() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    TF_CorvanCArgaBal& j = p.janela();
    j.cbxModelo->setCurrentIndex(1);  // the settings tab shows the saved Filizola
    // An interval of one hour: during the run, only the first and last events are forced to
    // repaint.
    j.IntervaloPintura = 60 * 60 * 1000;
    p.escolherModo(2);
    QTest::mouseClick(j.CheckBox1, Qt::LeftButton);
    QStringList vistos;
    const cargabal::TVektoCargaBalProgresso original = j.VektoCargaBal1.OnProgresso;
    j.VektoCargaBal1.OnProgresso = [&](const QString& m, int32_t atual, int32_t total) {
      original(m, atual, total);
      vistos << j.lblStatus->text();
    };
    QTest::mouseClick(j.btnGerarArquivo, Qt::LeftButton);
    // The label is read once per progress event, not per repaint, so equal neighbours show an
    // event whose text was held back. On failure, the message boxes are printed.
    QVERIFY2(vistos.size() == 6, qPrintable(p.mensagens.textos().join('\n')));
    QCOMPARE(vistos.first(), QStringLiteral("Iniciando a geração dos arquivos"));
    QCOMPARE(vistos[2], vistos[1]);  // the second product is held back: no repaint for it
    QCOMPARE(vistos[3], vistos[1]);
    QCOMPARE(vistos.last(), QStringLiteral("Terminado"));
    QCOMPARE(j.lblStatus->text(), QStringLiteral("Terminado"));
    // The bar ends at position 4.
    QCOMPARE(j.ProgressBar1->Position(), 4);
  }

  // ---- Keyboard ----

  void tabulacaoEmOrdemDeLeitura_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("paraTras");
    QTest::addColumn<QStringList>("percurso");
    // Each row lists who has focus after each press. Tab starts at cbxFiltro and Shift+Tab at
    // btnGerarArquivo. In mode 2, edtFiltro and BtnFiltro are left out of the chain.
    const QStringList todos = {"edtFiltro", "BtnFiltro", "CheckBox1", "cxGrid1", "btnGerarArquivo"};
    QTest::newRow("Tab, filtro ligado") << 0 << false << todos;
    QTest::newRow("Shift+Tab, filtro ligado")
        << 0 << true << QStringList{"cxGrid1", "CheckBox1", "BtnFiltro", "edtFiltro", "cbxFiltro"};
    QTest::newRow("Tab, Todos") << 2 << false << QStringList{"CheckBox1", "cxGrid1", "btnGerarArquivo"};
    QTest::newRow("Shift+Tab, Todos") << 2 << true << QStringList{"cxGrid1", "CheckBox1", "cbxFiltro"};
  }
  void tabulacaoEmOrdemDeLeitura() {
    QFETCH(int, modo);
    QFETCH(bool, paraTras);
    QFETCH(QStringList, percurso);
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    TF_CorvanCArgaBal& j = p.janela();
    QVERIFY(Ativar(j));
    p.escolherModo(modo);
    if (modo == 0) {
      // In code search mode the grid starts empty, so a code is filtered first to give it rows.
      QTest::keyClicks(j.edtFiltro, "1001");
      QTest::keyClick(j.edtFiltro, Qt::Key_Return);
    }
    QVERIFY(p.grade().rowCount() > 0);  // the grid has rows: Tab must still leave it in one key
    QWidget* inicio =
        paraTras ? static_cast<QWidget*>(j.btnGerarArquivo) : static_cast<QWidget*>(j.cbxFiltro);
    const QList<QWidget*> caminho = Percurso(inicio, paraTras ? Qt::Key_Backtab : Qt::Key_Tab,
                                             paraTras ? Qt::ShiftModifier : Qt::NoModifier, percurso.size());
    QStringList nomes;
    // A lost focus shows as "(nenhum)", so the comparison fails with a readable list instead of
    // dereferencing null.
    for (QWidget* w : caminho) nomes << (w ? w->objectName() : QStringLiteral("(nenhum)"));
    QCOMPARE(nomes, percurso);
  }

  void tabulacaoNaAbaDeConfiguracoes() {
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    TF_CorvanCArgaBal& j = p.janela();
    QVERIFY(Ativar(j));
    j.PageControl1->setCurrentIndex(1);
    // On the settings tab, one Tab goes from cbxModelo to Button1 and one Shift+Tab comes back.
    QCOMPARE(Percurso(j.cbxModelo, Qt::Key_Tab, Qt::NoModifier, 1), QList<QWidget*>{j.Button1});
    QCOMPARE(Percurso(j.Button1, Qt::Key_Backtab, Qt::ShiftModifier, 1), QList<QWidget*>{j.cbxModelo});
  }

  void setasEEspacoNaGrade() {
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    TF_CorvanCArgaBal& j = p.janela();
    QVERIFY(Ativar(j));
    p.escolherModo(2);
    Percurso(j.CheckBox1, Qt::Key_Tab, Qt::NoModifier, 1);
    QCOMPARE(QApplication::focusWidget(), j.cxGrid1);
    QTest::keyClick(j.cxGrid1, Qt::Key_Down);
    // Focus enters the grid at row 0, so Down makes row 1 current.
    QCOMPARE(j.cxGrid1->currentIndex().row(), 1);
    // Space ticks the current row whichever column the cursor is in.
    QTest::keyClick(j.cxGrid1, Qt::Key_Right);  // any column: Space ticks the row
    QTest::keyClick(j.cxGrid1, Qt::Key_Space);
    QVERIFY(p.marcadoNaGrade(1));
    QVERIFY(!p.marcadoNaGrade(0));
    // A second Space on the same row clears it: Space toggles the tick.
    QTest::keyClick(j.cxGrid1, Qt::Key_Space);
    QVERIFY(!p.marcadoNaGrade(1));
    // Shift+arrows select several rows; Space ticks them together.
    QTest::keyClick(j.cxGrid1, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(j.cxGrid1, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(j.cxGrid1, Qt::Key_Space);
    QList<bool> marcas;
    for (int i = 0; i < 4; ++i) marcas << p.marcadoNaGrade(i);
    // Rows 1 to 3: the row cleared above plus the two rows added with Shift+Down, all ticked by
    // one Space.
    QCOMPARE(marcas, (QList<bool>{false, true, true, true}));
    // The tick also reaches the model behind the grid, not just what is drawn.
    QVERIFY(p.janela().ModeloGrade()->marcado(3));
  }

  void enterNaCaixaDeFiltroFiltra_data() {
    QTest::addColumn<int>("tecla");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // Both Return and the keypad's Enter must apply the filter.
    QTest::newRow("Enter do teclado numérico") << int(Qt::Key_Enter);
  }
  void enterNaCaixaDeFiltroFiltra() {
    QFETCH(int, tecla);
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(1);
    // In description mode, lowercase "pi" finds only PICANHA BOVINA.
    QTest::keyClicks(p.janela().edtFiltro, "pi");
    QTest::keyClick(p.janela().edtFiltro, static_cast<Qt::Key>(tecla));
    QCOMPARE(p.codigosNaGrade(), QStringList{"1002"});
  }

  // ---- Qt's own texts ----

  void botoesDaPerguntaEmPortugues() {
    // Fails with the package's name when Qt's pt_BR catalogue cannot be found, since the buttons
    // would then stay in English.
    QVERIFY2(!ArquivoTraducaoQt().isEmpty(), "qtbase_pt_BR.qm não encontrado (qt6-translations-l10n)");
    MensagensCaixa caixas;
    QStringList botoes;
    // perguntar blocks in the box's own event loop, so a zero-delay timer runs inside it, reads
    // the buttons and rejects the box. If no QMessageBox is the active modal widget, nothing is
    // read.
    QTimer::singleShot(0, [&] {
      auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caixa) return;
      for (QAbstractButton* b : caixa->buttons()) botoes << SemAtalho(b->text());
      caixa->reject();
    });
    // Rejecting the box makes perguntar return false.
    QVERIFY(!caixas.perguntar(QStringLiteral("Gerar a carga?")));
    // Sorted because the order of the buttons depends on the platform's style.
    botoes.sort();
    QCOMPARE(botoes, (QStringList{"Não", "Sim"}));
  }

  // The IT person the operator calls finds the window's log from the box itself; the box is in it too.
  void caixaDeErroDizOndeEstaORegistro() {
    // The log goes to a temporary folder, so the test never writes to the user's own log.
    QTemporaryDir estado;
    QVERIFY(estado.isValid());
    const QString arquivo = QDir(estado.path()).filePath(QStringLiteral("corvan-balanca.log"));
    cargabal::log::DestinoLog destino;
    destino.arquivo = arquivo;
    cargabal::log::IniciarLog(destino);
    MensagensCaixa caixas;
    QString texto;
    // erro also blocks, so the same timer reads the box's text and accepts it.
    QTimer::singleShot(0, [&] {
      auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caixa) return;
      texto = caixa->text();
      caixa->accept();
    });
    caixas.erro(QStringLiteral("Não foi possível conectar ao banco de dados \"/dados/CORVAN.FDB\""));
    // The path is written with native separators after a blank line, so it can be read straight
    // from the box.
    QVERIFY2(texto.endsWith(QStringLiteral("\n\nRegistro de eventos: ") + QDir::toNativeSeparators(arquivo)),
             qPrintable(texto));
    QFile registro(arquivo);
    QVERIFY(registro.open(QIODevice::ReadOnly));
    // The box's text is also written to the log as a warning under cargabal.janela.
    QVERIFY(registro.readAll().contains("aviso cargabal.janela: Caixa de erro: Não foi possível conectar"));

    // Without a log file the text is the message alone.
    cargabal::log::IniciarLog({});
    // Besides stopping file logging, this restores Qt's default message handler for whatever runs
    // next.
    qInstallMessageHandler(nullptr);
    QCOMPARE(ComLocalDoLog(QStringLiteral("x")), QStringLiteral("x"));
  }

  void menuDaCaixaDeFiltroEmPortugues() {
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(1);
    p.janela().edtFiltro->setText(QStringLiteral("ALCATRA"));
    // createStandardContextMenu hands ownership of the new menu to the caller, so unique_ptr
    // deletes it.
    std::unique_ptr<QMenu> menu(p.janela().edtFiltro->createStandardContextMenu());
    QStringList textos;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) textos << SemAtalho(a->text());
    for (const char* esperado : {"Desfazer", "Refazer", "Recortar", "Copiar", "Colar", "Selecionar tudo"})
      QVERIFY2(textos.contains(QString::fromUtf8(esperado)), qPrintable(textos.join(" | ")));
  }

  // ---- Messages ----

  // A database error box: what failed and what to do first, the Firebird client's text on the last line.
  void mensagensDoBancoParaOOperador() {
    const QString frase = QStringLiteral(
        "Não foi possível ler a lista de produtos do banco de dados. Verifique se o servidor do banco de "
        "dados está ligado e acessível por este computador e tente de novo.");
    // The Firebird detail comes in two lines. The box shows them on a "Detalhe:" line joined with
    // " - ".
    const ErroBanco leitura(frase, QStringLiteral("Table unknown\nEMP_PRODUTO"));
    QCOMPARE(TextoDoErro(leitura), frase + QStringLiteral("\r\nDetalhe: Table unknown - EMP_PRODUTO"));
    // The log and the command line keep one line.
    QCOMPARE(leitura.mensagem(), frase + QStringLiteral(" Detalhe do Firebird: Table unknown - EMP_PRODUTO"));
    // With an empty detail, the box shows the sentence alone.
    QCOMPARE(TextoDoErro(ErroBanco(frase, QString())), frase);

    TSQLConnection conexao;
    const QString arquivo = QStringLiteral("/loja/nao-existe/dbxconnections.ini");
    try {
      // A missing connections file must throw ErroBanco. Its mensagem keeps the driver's English
      // wording, while TextoDoErro gives the operator a Portuguese sentence with a native path.
      conexao.LoadParamsFromIniFile(arquivo);
      QFAIL("o arquivo de conexões que não existe foi lido");
    } catch (const ErroBanco& erro) {
      QCOMPARE(erro.mensagem(),
               QStringLiteral("Driver/Connection Registry File '%1' not found").arg(arquivo));
      QVERIFY2(TextoDoErro(erro).startsWith(QStringLiteral("O arquivo de conexões \"%1\" não foi encontrado.")
                                                .arg(QDir::toNativeSeparators(arquivo))),
               qPrintable(TextoDoErro(erro)));
    }
  }

  void gerarAntesDaPesquisaPedeAPesquisa_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("código") << 0;
    QTest::newRow("descrição") << 1;
  }
  void gerarAntesDaPesquisaPedeAPesquisa() {
    QFETCH(int, modo);
    // Toledo MGV5 is already saved, so the only thing that can stop the run is the missing search.
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(modo);
    // Clicking before any search asks for FILTRAR and says nothing was generated. It names no
    // internal "_Cad" name, creates no folder and leaves the button enabled.
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.caixas.size(), 1);
    const QString texto = p.mensagens.caixas[0].texto;
    QVERIFY2(
        texto.contains(QStringLiteral("\"FILTRAR\"")) && texto.contains(QStringLiteral("nenhum arquivo")),
        qPrintable(texto));
    QVERIFY2(!texto.contains(QStringLiteral("_Cad")), qPrintable(texto));
    QVERIFY(!QDir(Pasta(pasta, "ToledoMGV5")).exists());
    QVERIFY(p.janela().btnGerarArquivo->isEnabled());
  }

  // ---- The next load's format and folder ----

  void proximaCargaNaAba_data() {
    QTest::addColumn<QString>("configuracao");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("pasta");
    QTest::newRow("Toledo MGV5") << LinhaConfiguracao(1, "Toledo MGV5") << "Toledo MGV5"
                                 << "ToledoMGV5";
    QTest::newRow("Filizola") << LinhaConfiguracao(1, "Filizola") << "Filizola"
                              << "Filizola";
    // With nothing saved, the line says "nenhum formato salvo" and names no folder.
    QTest::newRow("nada salvo") << QString() << "nenhum formato salvo" << QString();
  }
  void proximaCargaNaAba() {
    QFETCH(QString, configuracao);
    QFETCH(QString, formato);
    QFETCH(QString, pasta);
    PastaTeste loja(ProdutosDeTeste() + configuracao);
    EXIGIR_PASTA(loja);
    ProgramaTeste p(loja);
    TF_CorvanCArgaBal& j = p.janela();
    if (!pasta.isEmpty()) j.cbxModelo->setCurrentText(formato);  // the settings tab agrees with the row
    QVERIFY(j.lblProximaCarga->isVisible());
    QVERIFY(j.lblProximaCarga->text().contains(formato));
    if (!pasta.isEmpty()) {
      // The tooltip holds the full folder path, while the line ends with only the folder's last
      // part between separators.
      QVERIFY(j.lblProximaCarga->toolTip().contains(QDir::toNativeSeparators(Pasta(loja, pasta))));
      QVERIFY2(
          j.lblProximaCarga->text().endsWith(QDir::toNativeSeparators(QStringLiteral("/") + pasta + "/")),
          qPrintable(j.lblProximaCarga->text()));
    }
    // Another format chosen on the settings tab and not saved: said on the "Gerar Carga" tab.
    const int outro = j.cbxModelo->currentText() == QStringLiteral("Filizola") ? 0 : 1;
    j.cbxModelo->setCurrentIndex(outro);
    if (!pasta.isEmpty()) {
      QVERIFY(j.lblProximaCarga->text().contains(formato));
      QVERIFY(j.lblProximaCarga->text().contains(QStringLiteral("não foi salvo")));
    }
    // Saved: the line follows the table.
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    QVERIFY(j.lblProximaCarga->text().contains(j.cbxModelo->currentText()));
    QVERIFY(!j.lblProximaCarga->text().contains(QStringLiteral("não foi salvo")));
  }

  // A PC without its settings file shows the saved format and asks nothing; a format another PC
  // saves is shown when the operator changes tab; only a format the operator chose and did not save
  // brings the question.
  void semArquivoDeConfiguracaoSegueOBanco() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    // No settings file has been written yet, so the window takes its format from the database row.
    QVERIFY(!QFile::exists(pasta.arquivoConfiguracao()));
    ProgramaTeste p(pasta);
    TF_CorvanCArgaBal& j = p.janela();
    QCOMPARE(j.cbxModelo->currentText(), QStringLiteral("Filizola"));
    QVERIFY(!j.lblProximaCarga->text().contains(QStringLiteral("não foi salvo")));
    p.escolherModo(2);
    p.clicarMarca(0);
    QTest::mouseClick(j.btnGerarArquivo, Qt::LeftButton);
    QVERIFY(p.mensagens.textosDe("perguntar").isEmpty());
    // Exactly one box, the success message, with the path following "Arquivo gerado em" directly.
    QCOMPARE(p.mensagens.textos(), QStringList{QStringLiteral("Arquivo gerado em") +
                                               QDir::toNativeSeparators(Pasta(pasta, "Filizola"))});

    // Stands in for another PC saving a different format: the row is changed directly, and
    // switching to the settings tab reads it again.
    QVERIFY(p.executarNoBanco("UPDATE EMP_BALANCA_CONFIG SET BALCONFIG_CARGA_MODELO = 'Toledo MGV5'"));
    QTabBar* abas = j.PageControl1->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, Qt::NoModifier, abas->tabRect(1).center());
    QCOMPARE(j.PageControl1->currentIndex(), 1);
    QCOMPARE(j.cbxModelo->currentText(), QStringLiteral("Toledo MGV5"));
    QVERIFY(j.lblProximaCarga->text().startsWith(QStringLiteral("Próxima carga: Toledo MGV5")));
    QVERIFY(!j.lblProximaCarga->text().contains(QStringLiteral("não foi salvo")));

    // The operator chooses Filizola and does not save it.
    j.cbxModelo->setFocus();
    // Down moves the combo from Toledo MGV5 to Filizola.
    QTest::keyClick(j.cbxModelo, Qt::Key_Down);
    QCOMPARE(j.cbxModelo->currentText(), QStringLiteral("Filizola"));
    QTest::mouseClick(abas, Qt::LeftButton, Qt::NoModifier, abas->tabRect(0).center());
    QVERIFY(j.lblProximaCarga->text().contains(QStringLiteral("não foi salvo")));
    // Clears the recorded boxes, so only this run's boxes are counted.
    p.mensagens.limpar();
    p.clicarMarca(0);
    QTest::mouseClick(j.btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.textosDe("perguntar").size(), 1);
    QVERIFY(p.mensagens.textosDe("perguntar")[0].contains(QStringLiteral("Filizola, que não foi salvo")));
  }

  void gerarComFormatoNaoSalvoPergunta_data() {
    QTest::addColumn<bool>("resposta");
    QTest::newRow("sim: o formato salvo") << true;
    QTest::newRow("não: nada gerado") << false;
  }
  void gerarComFormatoNaoSalvoPergunta() {
    QFETCH(bool, resposta);
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    // The answer given to the question: yes generates with the saved format, no generates nothing.
    p.mensagens.resposta = resposta;
    p.janela().cbxModelo->setCurrentIndex(0);  // Toledo MGV5, not saved
    p.escolherModo(2);
    p.clicarMarca(0);
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QVERIFY(p.mensagens.caixas.size() >= 1);
    QCOMPARE(p.mensagens.caixas[0].tipo, QStringLiteral("perguntar"));
    const QString pergunta = p.mensagens.caixas[0].texto;
    QVERIFY(pergunta.contains(QStringLiteral("Toledo MGV5")));
    // The question names the saved Filizola folder it would use, and the unsaved format's folder
    // is never created.
    QVERIFY(pergunta.contains(QDir::toNativeSeparators(Pasta(pasta, "Filizola"))));
    QVERIFY(!QDir(Pasta(pasta, "ToledoMGV5")).exists());
    if (resposta) {
      QCOMPARE(p.mensagens.caixas.size(), 2);
      QCOMPARE(p.mensagens.caixas[1].texto,
               QStringLiteral("Arquivo gerado em") + QDir::toNativeSeparators(Pasta(pasta, "Filizola")));
      // Yes writes a single CADTXT.TXT in Filizola's folder and clears the tick after success; no
      // writes nothing and keeps the tick.
      QCOMPARE(Arquivos(Pasta(pasta, "Filizola")), QStringList{"CADTXT.TXT"});
      QVERIFY(!p.marcadoNaGrade(0));
    } else {
      QCOMPARE(p.mensagens.caixas.size(), 1);
      QVERIFY(!QDir(Pasta(pasta, "Filizola")).exists());
      QVERIFY(p.marcadoNaGrade(0));
    }
  }

  // ---- Refused runs keep the ticks ----

  void geracaoRecusadaMantemAsMarcas_data() {
    QTest::addColumn<QString>("configuracao");
    QTest::addColumn<bool>("pastaBloqueada");
    // Three refusals: no settings row, a format name the program does not know, and a load folder
    // that cannot be created.
    QTest::newRow("sem configuração") << QString() << false;
    QTest::newRow("formato desconhecido") << LinhaConfiguracao(1, "Toledo MGV6") << false;
    QTest::newRow("pasta que não pode ser criada") << LinhaConfiguracao(1, "Toledo MGV5") << true;
  }
  void geracaoRecusadaMantemAsMarcas() {
    QFETCH(QString, configuracao);
    QFETCH(bool, pastaBloqueada);
    PastaTeste pasta(ProdutosDeTeste() + configuracao);
    EXIGIR_PASTA(pasta);
    if (pastaBloqueada) {
      // A file where the load folder's parent should be.
      QFile f(QDir(pasta.pasta()).filePath(QStringLiteral("Arquivos Balança")));
      // Opening for writing creates an empty file in place of the folder, so creating the load
      // folder beneath it fails; the file is closed when f leaves scope.
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ProgramaTeste p(pasta);
    // Index 0 (Toledo MGV5) only when the row saves Toledo MGV5, index 1 otherwise.
    p.janela().cbxModelo->setCurrentIndex(configuracao.contains("Toledo MGV5") ? 0 : 1);
    p.escolherModo(2);
    p.clicarMarca(0);
    p.clicarMarca(2);
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QVERIFY(!p.mensagens.caixas[0].texto.startsWith(QStringLiteral("Arquivo gerado em")));
    QList<bool> marcas;
    for (int i = 0; i < 4; ++i) marcas << p.marcadoNaGrade(i);
    // After the single refusal box, the ticks on rows 0 and 2 are still set.
    QCOMPARE(marcas, (QList<bool>{true, false, true, false}));
  }

  // ---- The description search's hint ----

  void dicaDaPesquisa_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("contem");
    // -1 chooses no mode, and the hint then asks for a search type.
    QTest::newRow("nenhum modo") << -1 << "tipo de pesquisa";
    QTest::newRow("código") << 0 << "código";
    QTest::newRow("descrição") << 1 << "%BOVINA";
  }
  void dicaDaPesquisa() {
    QFETCH(int, modo);
    QFETCH(QString, contem);
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    if (modo >= 0) p.escolherModo(modo);
    QLineEdit* edt = p.janela().edtFiltro;
    // The box is empty, so the placeholder is what the operator actually sees.
    QVERIFY(edt->text().isEmpty());
    QVERIFY2(edt->placeholderText().contains(contem), qPrintable(edt->placeholderText()));
    if (modo == 1) {
      // What the hint says works.
      QTest::keyClicks(edt, "%BOVINA");
      QTest::keyClick(edt, Qt::Key_Return);
      QCOMPARE(p.codigosNaGrade(), (QStringList{"1001", "1002"}));
    }
  }
};

QTEST_MAIN(OperadorTeste)
#include "Operador_teste.moc"
