// The main window: frame and controls, start-up, the filter modes, the grid and its marks, and Esc.

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <QStyle>
#include <QStyleOptionFrame>
#include "Apoio.h"
#include "app/BarraProgresso.h"
#include "app/Captura.h"
#include "app/Figura.h"
#include "app/Moeda.h"
#include "data/ErroBanco.h"
#include "data/TDm.h"
#include "data/TSQLConnection.h"

class JanelaTeste : public QObject {
  Q_OBJECT

 private slots:
  // Built once for the whole run from the products ProdutosDeTeste supplies. Every test's program
  // is opened on this same folder in init(), so a database change one test makes is seen by the
  // tests after it unless that test undoes it.
  void initTestCase() {
    m_pasta = std::make_unique<PastaTeste>(ProdutosDeTeste());
    EXIGIR_PASTA(*m_pasta);
  }
  void init() {
    // A fresh program is built for each test, so window state, ticks and recorded message boxes
    // never carry from one test to the next. The check fails the test if start-up raised any box,
    // and prints the recorded texts joined by newlines.
    m_programa = std::make_unique<ProgramaTeste>(*m_pasta);
    QVERIFY2(m_programa->mensagens.caixas.isEmpty(), qPrintable(m_programa->mensagens.textos().join('\n')));
  }
  // Destroys the test's program before the next init(). Tests that already reset m_programa
  // themselves leave it empty, and resetting an empty pointer does nothing.
  void cleanup() { m_programa.reset(); }

  // ---- Frame and controls ----

  void quadroDaJanela() {
    TF_CorvanCArgaBal& j = janela();
    QCOMPARE(j.objectName(), QStringLiteral("F_CorvanCArgaBal"));
    QCOMPARE(j.windowTitle(), QStringLiteral("Corvan Balança"));
    // Size, minimum and maximum are all 703×673, so the operator cannot resize the window.
    QCOMPARE(j.size(), QSize(703, 673));
    QCOMPARE(j.minimumSize(), QSize(703, 673));
    QCOMPARE(j.maximumSize(), QSize(703, 673));
    const Qt::WindowFlags f = j.windowFlags();
    // The frame offers no minimise or maximise button, but it keeps the close button and the
    // system menu.
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QVERIFY(f & Qt::WindowSystemMenuHint);
    QCOMPARE(j.font().pixelSize(), 11);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Corvan - Balança"));
    // Centred on the screen.
    const QRect tela = j.screen()->availableGeometry();
    // frameGeometry() includes the window decorations. Its centre is compared with the centre of
    // the screen's available area, the part not taken by task bars.
    QCOMPARE(j.frameGeometry().center(), tela.center());
  }

  void posicoesETamanhos_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("geometria");
    // QWidget::geometry() is in the parent's coordinates. Rows for controls inside a group box or
    // tab page therefore give offsets within that container, not positions in the window. For
    // example, cbxFiltro at (22, 32) sits inside GroupBox2.
    QTest::newRow("Image1") << "Image1" << QRect(6, 7, 690, 86);
    QTest::newRow("PageControl1") << "PageControl1" << QRect(6, 99, 690, 566);
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(14, 10, 653, 80);
    QTest::newRow("cbxFiltro") << "cbxFiltro" << QRect(22, 32, 104, 22);
    QTest::newRow("edtFiltro") << "edtFiltro" << QRect(140, 32, 392, 22);
    QTest::newRow("BtnFiltro") << "BtnFiltro" << QRect(545, 31, 90, 25);
    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(14, 99, 97, 17);
    QTest::newRow("cxGrid1") << "cxGrid1" << QRect(14, 122, 653, 297);
    QTest::newRow("ProgressBar1") << "ProgressBar1" << QRect(14, 464, 653, 10);
    QTest::newRow("btnGerarArquivo") << "btnGerarArquivo" << QRect(143, 479, 393, 45);
    QTest::newRow("GroupBox4") << "GroupBox4" << QRect(164, 49, 353, 104);
    QTest::newRow("cbxModelo") << "cbxModelo" << QRect(122, 31, 104, 22);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(164, 363, 353, 30);
    QTest::newRow("Button1") << "Button1" << QRect(150, 360, 382, 52);
  }
  void posicoesETamanhos() {
    QFETCH(QString, nome);
    QFETCH(QRect, geometria);
    // findChild searches all descendants by objectName, so controls nested in tabs and group boxes
    // are found. A name the window lacks fails the row at the QVERIFY.
    auto* controle = janela().findChild<QWidget*>(nome);
    QVERIFY(controle);
    QCOMPARE(controle->geometry(), geometria);
  }

  void rotulosNasPosicoes_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QPoint>("posicao");
    QTest::addColumn<QString>("texto");
    QTest::newRow("lblStatus") << "lblStatus" << QPoint(14, 446) << "Status:";
    QTest::newRow("Label1") << "Label1" << QPoint(75, 34) << "Modelo:";
  }
  void rotulosNasPosicoes() {
    QFETCH(QString, nome);
    QFETCH(QPoint, posicao);
    QFETCH(QString, texto);
    auto* rotulo = janela().findChild<QLabel*>(nome);
    QVERIFY(rotulo);
    // Only the top-left corner and the text are checked for labels. Their size is left to the
    // font.
    QCOMPARE(rotulo->pos(), posicao);
    QCOMPARE(rotulo->text(), texto);
  }

  void textosEFontes() {
    TF_CorvanCArgaBal& j = janela();
    // The window has two tabs and opens on the first, "Gerar Carga".
    QCOMPARE(j.PageControl1->count(), 2);
    QCOMPARE(j.PageControl1->tabText(0), QStringLiteral("Gerar Carga"));
    QCOMPARE(j.PageControl1->tabText(1), QStringLiteral("Configurações"));
    QCOMPARE(j.PageControl1->currentIndex(), 0);
    QCOMPARE(j.PageControl1->font().pixelSize(), 12);
    QCOMPARE(j.GroupBox2->title(), QStringLiteral(" Filtrar por: "));
    QCOMPARE(j.BtnFiltro->text(), QStringLiteral("FILTRAR"));
    QCOMPARE(j.CheckBox1->text(), QStringLiteral("Marcar tudo"));
    QCOMPARE(j.btnGerarArquivo->text(), QStringLiteral("Gerar"));
    QCOMPARE(j.btnGerarArquivo->font().pixelSize(), 19);
    QCOMPARE(j.GroupBox4->title(), QStringLiteral(" Configurar Arquivos de Carga "));
    QCOMPARE(j.GroupBox1->title(), QStringLiteral(" Configurar Balanças"));
    QCOMPARE(j.Button1->text(), QStringLiteral("Salvar"));
    QCOMPARE(j.Button1->font().pixelSize(), 16);
    // Controls whose font is not named use the window's.
    for (QWidget* w : {static_cast<QWidget*>(j.cbxFiltro), static_cast<QWidget*>(j.edtFiltro),
                       static_cast<QWidget*>(j.CheckBox1), static_cast<QWidget*>(j.cxGrid1),
                       static_cast<QWidget*>(j.cbxModelo), static_cast<QWidget*>(j.lblStatus)}) {
      QCOMPARE(w->font().pixelSize(), 11);
    }
    // Both picture controls must have loaded an image, so a missing resource fails here rather
    // than showing a blank area.
    QVERIFY(!j.Image1->imagem().isNull());
    QVERIFY(!j.Image2->imagem().isNull());
  }

  void estadoInicial() {
    TF_CorvanCArgaBal& j = janela();
    QCOMPARE(j.cbxFiltro->count(), 4);
    QCOMPARE(j.cbxFiltro->itemText(0), QStringLiteral("  Código"));
    QCOMPARE(j.cbxFiltro->itemText(1), QStringLiteral("  Descrição"));
    QCOMPARE(j.cbxFiltro->itemText(2), QStringLiteral("  Todos"));
    QCOMPARE(j.cbxFiltro->itemText(3), QStringLiteral("  Alterados"));
    // An index of -1 means no search mode is chosen at start. filtrarSemModo relies on this to get
    // its "Escolha o tipo de pesquisa !" box.
    QCOMPARE(j.cbxFiltro->currentIndex(), -1);
    QVERIFY(!j.cbxFiltro->isEditable());
    QVERIFY(j.edtFiltro->isEnabled());
    QVERIFY(j.edtFiltro->text().isEmpty());
    QVERIFY(j.BtnFiltro->isEnabled());
    QVERIFY(!j.CheckBox1->isChecked());
    // The grid's model is not open after start-up. produtosLidosQuandoUmModoOsPede shows that
    // products are first read when a mode is chosen.
    QVERIFY(!j.ModeloGrade()->aberta());
    QCOMPARE(programa().grade().rowCount(), 0);
    QCOMPARE(j.ProgressBar1->Position(), 0);
    QCOMPARE(j.ProgressBar1->value(), 0);
    QVERIFY(!j.GroupBox1->isVisible());
    // isVisibleTo(TabSheet2) asks whether the control would show whenever that page shows. That
    // makes it hold while the page sits behind the first tab, where isVisible() alone would be
    // false.
    QVERIFY(j.GroupBox4->isVisibleTo(j.TabSheet2));
    QVERIFY(j.cbxModelo->isVisibleTo(j.TabSheet2));
    QCOMPARE(j.VektoCargaBal1.Modelo, cargabal::modFilizola);
  }

  void colunasDaGrade() {
    QTableView* grid = janela().cxGrid1;
    QAbstractItemModel& m = programa().grade();
    const QStringList titulos = {"Add.", "Código", "Produto", "Preço"};
    // The four widths add up to 650 pixels, which fits inside the 653-pixel grid width checked in
    // posicoesETamanhos.
    const QList<int> larguras = {30, 81, 424, 115};
    QCOMPARE(m.columnCount(), 4);
    for (int c = 0; c < 4; ++c) {
      QCOMPARE(m.headerData(c, Qt::Horizontal).toString(), titulos[c]);
      QCOMPARE(grid->horizontalHeader()->sectionSize(c), larguras[c]);
    }
    // Only the tick column is fixed. The other columns keep the header's default resize mode.
    QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(grid->horizontalHeader()->minimumSectionSize(), 30);
    QVERIFY(!grid->horizontalHeader()->sectionsMovable());
    QCOMPARE(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!grid->verticalHeader()->isVisible());
  }

  // ---- Start-up ----

  void bancoInacessivelMostraUmErroAntesDaJanela() {
    // Drops the shared program so this test's own program, on a folder without a database, is the
    // only one running.
    m_programa.reset();
    PastaTeste semBanco = PastaTeste::SemBanco();
    MensagensGravadas mensagens;
    // The recorder is passed into the constructor, so the connection error raised while building
    // the program is captured. The window pointer is only assigned afterwards, once the window
    // exists.
    Programa p(mensagens, semBanco.caminhoExecutavel());
    mensagens.janela = &p.F_CorvanCArgaBal();
    QCOMPARE(mensagens.caixas.size(), 1);
    QCOMPARE(mensagens.caixas[0].tipo, QStringLiteral("erro"));
    // The error text must name dbxconnections.ini, the connection settings file, so the operator
    // knows what to check.
    QVERIFY(mensagens.caixas[0].texto.contains(QStringLiteral("dbxconnections.ini")));
    // The error box comes before the window. Building the program does not show the window.
    QVERIFY(!p.F_CorvanCArgaBal().isVisible());
    p.F_CorvanCArgaBal().show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.F_CorvanCArgaBal()));
    // Nothing was fetched; a later command reports its own error in the default error box.
    QVERIFY(!p.F_CorvanCArgaBal().ModeloGrade()->aberta());
    p.F_CorvanCArgaBal().cbxFiltro->setCurrentIndex(2);
    emit p.F_CorvanCArgaBal().cbxFiltro->activated(2);
    // The failed fetch adds a second error box, and the grid stays at zero rows.
    QCOMPARE(mensagens.caixas.size(), 2);
    QCOMPARE(mensagens.caixas[1].tipo, QStringLiteral("erro"));
    QCOMPARE(p.F_CorvanCArgaBal().ModeloGrade()->rowCount(), 0);
  }

  // Start-up reads no product: the grid is empty until a mode is chosen, which fetches the list as the
  // database holds it then, none ticked.
  void produtosLidosQuandoUmModoOsPede() {
    QVERIFY(!janela().ModeloGrade()->aberta());
    // The product is renamed after start-up. If start-up had read and kept the list, the grid
    // would still show the old name.
    Executar(QStringLiteral("UPDATE emp_produto SET prd_nomecont = 'ALCATRA NOVA' WHERE prd_id = 1001"));
    programa().escolherModo(2);
    QCOMPARE(programa().grade().rowCount(), 4);
    QCOMPARE(programa().textoNaGrade(0, ModeloGradeProdutos::ColProduto), QStringLiteral("ALCATRA NOVA"));
    for (int i = 0; i < 4; ++i) QVERIFY(!programa().marcadoNaGrade(i));
    // Puts the name back because the database belongs to m_pasta, which every later test shares.
    Executar(QStringLiteral("UPDATE emp_produto SET prd_nomecont = 'ALCATRA BOVINA' WHERE prd_id = 1001"));
    QVERIFY(mensagens().caixas.isEmpty());
  }

  // ---- Filter modes ----

  void filtrarSemModo() {
    // Filtering with no mode chosen only informs the operator and leaves the grid closed.
    QTest::mouseClick(janela().BtnFiltro, Qt::LeftButton);
    QCOMPARE(mensagens().textos(), QStringList{"Escolha o tipo de pesquisa !"});
    QCOMPARE(mensagens().caixas[0].tipo, QStringLiteral("informar"));
    QVERIFY(!janela().ModeloGrade()->aberta());
  }

  void filtrarCampoVazio_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("código") << 0;
    QTest::newRow("descrição") << 1;
  }
  void filtrarCampoVazio() {
    QFETCH(int, modo);
    programa().escolherModo(modo);
    // Choosing the code or description mode moves the focus to the filter box, ready for typing.
    QCOMPARE(janela().focusWidget(), janela().edtFiltro);
    QTest::mouseClick(janela().BtnFiltro, Qt::LeftButton);
    QCOMPARE(mensagens().textos(), QStringList{"Campo vazio. Preencha para realizar a pesquisa !"});
  }

  void pesquisaPorCodigo_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("codigos");
    QTest::addColumn<QStringList>("mensagens");
    // "2001" exists but is not weighable, so it is not found. "a10x0-2" is typed key by key, the
    // code mode drops every non-digit, and what remains is "1002".
    QTest::newRow("encontrado") << "1002" << QStringList{"1002"} << QStringList{};
    QTest::newRow("não pesável") << "2001" << QStringList{} << QStringList{"Produto não encontrado !"};
    QTest::newRow("inexistente") << "7" << QStringList{} << QStringList{"Produto não encontrado !"};
    QTest::newRow("letras descartadas") << "a10x0-2" << QStringList{"1002"} << QStringList{};
  }
  void pesquisaPorCodigo() {
    QFETCH(QString, digitado);
    QFETCH(QStringList, codigos);
    QFETCH(QStringList, mensagens);
    programa().escolherModo(0);
    QTest::keyClicks(janela().edtFiltro, digitado);
    // Return in the filter box runs the search just as the FILTRAR button does.
    QTest::keyClick(janela().edtFiltro, Qt::Key_Return);
    QCOMPARE(programa().codigosNaGrade(), codigos);
    // this-> is needed because the fetched column named mensagens hides the helper of the same
    // name.
    QCOMPARE(this->mensagens().textos(), mensagens);
    // The model opens even when the search finds nothing.
    QVERIFY(janela().ModeloGrade()->aberta());
  }

  void modoCodigoSoAceitaDigitosEBackspace() {
    programa().escolherModo(0);
    QLineEdit* edt = janela().edtFiltro;
    // In code mode letters, the comma and the space are refused, so "12ab,3 4" leaves "1234".
    QTest::keyClicks(edt, "12ab,3 4");
    QCOMPARE(edt->text(), QStringLiteral("1234"));
    QTest::keyClick(edt, Qt::Key_Backspace);
    QCOMPARE(edt->text(), QStringLiteral("123"));
    // Keys that type no character still move the cursor.
    QTest::keyClick(edt, Qt::Key_Home);
    QTest::keyClick(edt, Qt::Key_Delete);
    // Home moves the cursor before "1", Delete removes it, and "123" becomes "23".
    QCOMPARE(edt->text(), QStringLiteral("23"));
  }

  void codigoInvalidoDaMensagemClara_data() {
    QTest::addColumn<QString>("texto");
    // setText bypasses the digit-only key filter, so the check happens at search time. 99999999999
    // is above the 32-bit limit of 2147483647, and "12A" holds a letter. Either way the box quotes
    // the text, and the grid stays closed and empty.
    QTest::newRow("além de 32 bits") << "99999999999";
    QTest::newRow("colado com letras") << "12A";
  }
  void codigoInvalidoDaMensagemClara() {
    QFETCH(QString, texto);
    programa().escolherModo(0);
    janela().edtFiltro->setText(texto);
    QTest::mouseClick(janela().BtnFiltro, Qt::LeftButton);
    QCOMPARE(mensagens().textos(), QStringList{"Código inválido: " + texto});
    QCOMPARE(mensagens().caixas[0].tipo, QStringLiteral("informar"));
    QVERIFY(!janela().ModeloGrade()->aberta());
    QCOMPARE(programa().grade().rowCount(), 0);
  }

  void pesquisaPorDescricao_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("codigos");
    QTest::addColumn<QStringList>("mensagens");
    QTest::newRow("prefixo") << "P" << QStringList{"1003", "1002"} << QStringList{};
    QTest::newRow("minúsculas viram maiúsculas") << "alca" << QStringList{"1001"} << QStringList{};
    QTest::newRow("aspas dobradas") << "PÃO D'" << QStringList{"1003"} << QStringList{};
    // BOVINA appears inside "ALCATRA BOVINA" but not at its start, so plain text matches only a
    // prefix.
    QTest::newRow("só prefixo") << "BOVINA" << QStringList{} << QStringList{"Produto não encontrado !"};
    QTest::newRow("não pesável") << "ARROZ" << QStringList{} << QStringList{"Produto não encontrado !"};
  }
  void pesquisaPorDescricao() {
    QFETCH(QString, digitado);
    QFETCH(QStringList, codigos);
    QFETCH(QStringList, mensagens);
    programa().escolherModo(1);
    QTest::keyClicks(janela().edtFiltro, digitado);
    // Lowercase keys are shown uppercase as they are typed, so "alca" reads "ALCA" in the box.
    QCOMPARE(janela().edtFiltro->text(), digitado.toUpper());
    QTest::keyClick(janela().edtFiltro, Qt::Key_Enter);
    QCOMPARE(programa().codigosNaGrade(), codigos);
    QCOMPARE(this->mensagens().textos(), mensagens);
    // The filter keeps the uppercased text, the same one shown in the box.
    QCOMPARE(janela().FiltroGrade()->descricao(), digitado.toUpper());
  }

  void novaPesquisaComecaSemMarcas() {
    programa().escolherModo(1);
    auto pesquisar = [this](const QString& texto) {
      janela().edtFiltro->setText(texto);
      QTest::keyClick(janela().edtFiltro, Qt::Key_Return);
    };
    pesquisar("A");
    programa().clicarMarca(0);
    pesquisar("P");
    programa().clicarMarca(0);
    // The same search is repeated after a tick. The fresh list must come back with no ticks.
    pesquisar("P");
    QCOMPARE(programa().codigosNaGrade(), (QStringList{"1003", "1002"}));
    QVERIFY(!programa().marcadoNaGrade(0));
    // Rows outside the search lose their ticks as well, so a load takes only what the operator sees.
    for (const char marca : janela().ModeloGrade()->marcas()) QCOMPARE(marca, char{0});
    QVERIFY(mensagens().caixas.isEmpty());
  }

  void todosMostraCadaPesavelComPreco() {
    programa().escolherModo(2);
    QVERIFY(mensagens().caixas.isEmpty());
    // Dictionary order of the name's Brazilian collation: PÃO before PICANHA.
    QCOMPARE(programa().codigosNaGrade(), (QStringList{"1001", "1004", "1003", "1002"}));
    QCOMPARE(programa().textoNaGrade(0, ModeloGradeProdutos::ColProduto), QStringLiteral("ALCATRA BOVINA"));
    QCOMPARE(programa().textoNaGrade(0, ModeloGradeProdutos::ColPreco), QStringLiteral("R$ 49,90"));
    // Thousands are grouped with a dot and cents follow a comma.
    QCOMPARE(programa().textoNaGrade(1, ModeloGradeProdutos::ColPreco), QStringLiteral("R$ 1.234,50"));
    QCOMPARE(programa().textoNaGrade(2, ModeloGradeProdutos::ColProduto), QStringLiteral("PÃO D'ÁGUA"));
    QVERIFY(!janela().edtFiltro->isEnabled());
    QVERIFY(!janela().BtnFiltro->isEnabled());
    for (int i = 0; i < 4; ++i) QVERIFY(!programa().marcadoNaGrade(i));
  }

  void todosSemProdutos() {
    m_programa.reset();
    // An empty product set gives a database with no products.
    PastaTeste vazia(QString{});
    EXIGIR_PASTA(vazia);
    ProgramaTeste p(vazia);
    p.escolherModo(2);
    // An empty catalogue yields one message and an empty grid, not an error.
    QCOMPARE(p.mensagens.textos(), QStringList{"Não foi encontrado produtos no cadastro !"});
    QCOMPARE(p.grade().rowCount(), 0);
  }

  void trocaDeModoFechaAsCadeias() {
    programa().escolherModo(2);
    QCOMPARE(programa().grade().rowCount(), 4);
    // Ticks "Marcar tudo" so the test can check that the mode change clears it again.
    janela().CheckBox1->setChecked(true);
    programa().escolherModo(1);
    QVERIFY(!janela().CheckBox1->isChecked());
    QVERIFY(janela().edtFiltro->isEnabled());
    QVERIFY(janela().BtnFiltro->isEnabled());
    QCOMPARE(programa().grade().rowCount(), 0);
    QVERIFY(!janela().ModeloGrade()->aberta());
    QVERIFY(mensagens().caixas.isEmpty());
  }

  // ---- Marks ----

  void clicarNaMarcaGravaTeF() {
    programa().escolherModo(2);
    const ModeloGradeProdutos& linhas = *janela().ModeloGrade();
    // Each click toggles the tick. The model (linhas) and the program's view of the grid must
    // agree, and row 0 stays untouched.
    programa().clicarMarca(1);
    QVERIFY(linhas.marcado(1));
    QVERIFY(programa().marcadoNaGrade(1));
    QVERIFY(!programa().marcadoNaGrade(0));
    programa().clicarMarca(1);
    QVERIFY(!linhas.marcado(1));
    // The space bar on the current cell ticks too.
    janela().cxGrid1->setCurrentIndex(programa().grade().index(2, ModeloGradeProdutos::ColMarca));
    // The space bar toggles the tick of the current cell in the tick column.
    QTest::keyClick(janela().cxGrid1, Qt::Key_Space);
    QVERIFY(linhas.marcado(2));
  }

  void variasLinhasSelecionaveis() {
    programa().escolherModo(2);
    QTableView* grid = janela().cxGrid1;
    grid->selectRow(0);
    const QModelIndex outra = programa().grade().index(2, ModeloGradeProdutos::ColProduto);
    // Under ExtendedSelection a Ctrl-click adds row 2 to row 0, giving two selected rows.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      grid->visualRect(outra).center());
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 2);
  }

  void marcarTudoTodos() {
    programa().escolherModo(2);
    // Row 0 is ticked before "Marcar tudo". It stays ticked on the first click, and the second
    // click unticks every row, this one too.
    programa().clicarMarca(0);
    QTest::mouseClick(janela().CheckBox1, Qt::LeftButton);
    QVERIFY(janela().CheckBox1->isChecked());
    for (int i = 0; i < 4; ++i) QVERIFY(programa().marcadoNaGrade(i));
    QTest::mouseClick(janela().CheckBox1, Qt::LeftButton);
    for (int i = 0; i < 4; ++i) QVERIFY(!programa().marcadoNaGrade(i));
  }

  void marcarTudoDescricaoSoNasLinhasDaPesquisa() {
    programa().escolherModo(1);
    QTest::keyClicks(janela().edtFiltro, "P");
    QTest::keyClick(janela().edtFiltro, Qt::Key_Return);
    QTest::mouseClick(janela().CheckBox1, Qt::LeftButton);
    QCOMPARE(programa().codigosNaGrade(), (QStringList{"1003", "1002"}));
    QVERIFY(programa().marcadoNaGrade(0));
    QVERIFY(programa().marcadoNaGrade(1));
    QStringList marcas;
    // marcas() covers every product, four here, not only the two found. The two "F" entries show
    // that the click left rows outside the search unticked.
    for (const char m : janela().ModeloGrade()->marcas()) marcas << (m ? "T" : "F");
    QCOMPARE(marcas, (QStringList{"F", "F", "T", "T"}));
  }

  // After a mode change the grid shows the chosen mode's list, empty until the first search, and
  // "Marcar tudo" ticks nothing the operator cannot see.
  void marcarTudoDescricaoAntesDaPesquisaNaoMarcaNada() {
    programa().escolherModo(2);
    programa().clicarMarca(0);
    programa().escolherModo(1);
    QCOMPARE(programa().grade().rowCount(), 0);
    QTest::mouseClick(janela().CheckBox1, Qt::LeftButton);
    QCOMPARE(programa().grade().rowCount(), 0);
    QVERIFY(!janela().ModeloGrade()->aberta());
    QTest::keyClicks(janela().edtFiltro, "P");
    QTest::keyClick(janela().edtFiltro, Qt::Key_Return);
    QCOMPARE(programa().codigosNaGrade(), (QStringList{"1003", "1002"}));
    QVERIFY(!programa().marcadoNaGrade(0));
    QVERIFY(!programa().marcadoNaGrade(1));
  }

  // "Marcar tudo" follows the list a run left unticked: one click ticks it all again.
  void marcarTudoDesmarcadoDepoisDaGeracao() {
    // Adds a configuration row so "Gerar" can run through to the end. Executar0 reports success,
    // so the insert is wrapped in QVERIFY.
    QVERIFY(
        Executar0("INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO, BALCONFIG_BALANCA, "
                  "BALCONFIG_MONITORAR) VALUES (1, 'Toledo MGV5', 'Nenhuma', 'F')"));
    programa().escolherModo(2);
    QTest::mouseClick(janela().CheckBox1, Qt::LeftButton);
    // After the run every tick and the "Marcar tudo" box are cleared. The next click therefore
    // ticks rather than unticks.
    QTest::mouseClick(janela().btnGerarArquivo, Qt::LeftButton);
    QVERIFY(!programa().marcadoNaGrade(0));
    QVERIFY(!janela().CheckBox1->isChecked());
    QTest::mouseClick(janela().CheckBox1, Qt::LeftButton);
    for (int i = 0; i < programa().grade().rowCount(); ++i) QVERIFY(programa().marcadoNaGrade(i));
  }

  // Enter on a focused button presses it, as on the operators' other programs.
  void enterNoBotaoFocadoPressiona() {
    programa().escolherModo(1);
    QTest::keyClicks(janela().edtFiltro, "P");
    janela().BtnFiltro->setFocus();
    // Return on the focused FILTRAR button runs the search with the "P" already typed.
    QTest::keyClick(janela().BtnFiltro, Qt::Key_Return);
    QCOMPARE(programa().codigosNaGrade(), (QStringList{"1003", "1002"}));
    // Clears the recorded boxes so only those from "Gerar" are counted.
    mensagens().limpar();
    janela().btnGerarArquivo->setFocus();
    QTest::keyClick(janela().btnGerarArquivo, Qt::Key_Enter);
    // Nothing ticked: the run's own refusal shows that "Gerar" ran.
    QCOMPARE(mensagens().caixas.size(), 1);
  }

  // The hint of the empty filter box shows whole, in every mode that has one.
  void dicaDaCaixaDeFiltroCabeInteira_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("contem");
    QTest::newRow("código") << 0 << "código";
    QTest::newRow("descrição") << 1 << "%BOVINA";
    QTest::newRow("sem modo") << -1 << "tipo de pesquisa";
  }
  void dicaDaCaixaDeFiltroCabeInteira() {
    QFETCH(int, modo);
    QFETCH(QString, contem);
    // A mode of -1 leaves no mode chosen, which gives the box its no-mode hint.
    programa().escolherModo(modo);
    QLineEdit* caixa = janela().edtFiltro;
    QVERIFY2(caixa->placeholderText().contains(contem), qPrintable(caixa->placeholderText()));
    QStyleOptionFrame opcao;
    opcao.initFrom(caixa);
    // The contents area comes from the style, as the line edit itself computes it. The hint's
    // width must fit inside it with 4 pixels to spare.
    const QRect area = caixa->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, caixa);
    QVERIFY2(caixa->fontMetrics().horizontalAdvance(caixa->placeholderText()) <= area.width() - 4,
             qPrintable(caixa->placeholderText()));
  }

  void marcarTudoCodigoNaoFazNada() {
    programa().escolherModo(0);
    QTest::keyClicks(janela().edtFiltro, "1001");
    QTest::keyClick(janela().edtFiltro, Qt::Key_Return);
    // In code mode the box does check, but it ticks no row.
    QTest::mouseClick(janela().CheckBox1, Qt::LeftButton);
    QVERIFY(janela().CheckBox1->isChecked());
    QVERIFY(!programa().marcadoNaGrade(0));
  }

  // ---- Esc ----

  void escFechaDeQualquerControle_data() {
    QTest::addColumn<QString>("controle");
    QTest::newRow("caixa de filtro") << "edtFiltro";
    QTest::newRow("grade") << "cxGrid1";
    QTest::newRow("modo") << "cbxFiltro";
    QTest::newRow("botão Gerar") << "btnGerarArquivo";
    QTest::newRow("marcar tudo") << "CheckBox1";
  }
  void escFechaDeQualquerControle() {
    QFETCH(QString, controle);
    programa().escolherModo(2);
    auto* alvo = janela().findChild<QWidget*>(controle);
    QVERIFY(alvo);
    alvo->setFocus();
    // Esc is sent to whichever control has the focus, and each one must close the window.
    QTest::keyClick(alvo, Qt::Key_Escape);
    QVERIFY(!janela().isVisible());
  }

  void escAindaChegaNaCaixaDeFiltro() {
    programa().escolherModo(1);
    QTest::keyClicks(janela().edtFiltro, "ALC");
    QTest::keyClick(janela().edtFiltro, Qt::Key_Escape);
    QVERIFY(!janela().isVisible());
    // Esc in the filter box closes the window and also leaves the box empty, dropping the typed
    // "ALC".
    QVERIFY(janela().edtFiltro->text().isEmpty());
  }

  void escFechaNaAbaDeConfiguracoes() {
    // Switches to the configuration tab so Esc comes from a control on the second page.
    janela().PageControl1->setCurrentIndex(1);
    janela().cbxModelo->setFocus();
    QTest::keyClick(janela().cbxModelo, Qt::Key_Escape);
    QVERIFY(!janela().isVisible());
  }

  // ---- Picture of the window ----

  void capturaGravaAJanelaComTodos() {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("janela.png");
    // CapturarJanela writes a PNG of the whole window, 703×673.
    QVERIFY(CapturarJanela(janela(), arquivo));
    const QImage imagem(arquivo);
    QCOMPARE(imagem.size(), QSize(703, 673));
    // After the capture the grid shows all four rows with only the first two ticked, and the
    // window is hidden again.
    QCOMPARE(programa().grade().rowCount(), 4);
    QVERIFY(programa().marcadoNaGrade(0));
    QVERIFY(programa().marcadoNaGrade(1));
    QVERIFY(!programa().marcadoNaGrade(2));
    QVERIFY(!janela().isVisible());
  }

  // ---- Price format ----

  void precoEmReais_data() {
    QTest::addColumn<qlonglong>("dezMilesimos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << 0LL << "R$ 0,00";
    QTest::newRow("quatro casas arredondadas") << 1234560LL << "R$ 123,46";
    QTest::newRow("milhar") << 12345600LL << "R$ 1.234,56";
    QTest::newRow("milhões") << 12345678900LL << "R$ 1.234.567,89";
    QTest::newRow("negativo") << -5000LL << "-R$ 0,50";
    QTest::newRow("meio centavo arredonda para cima") << 50LL << "R$ 0,01";
    // 9007199254740993 ten-thousandths is 900719925474.0993 reais. Rounded to cents that gives
    // ",10", with dots grouping the integer part.
    QTest::newRow("grande sem double") << 9007199254740993LL << "R$ 900.719.925.474,10";
  }
  void precoEmReais() {
    QFETCH(qlonglong, dezMilesimos);
    QFETCH(QString, texto);
    // The integer is turned into money with deDezMilesimos, then formatted. For example, 1234560
    // is 123.4560, which rounds to "R$ 123,46". 50 is half a cent and rounds up to "R$ 0,01", and
    // -5000 puts the minus before "R$".
    QCOMPARE(TextoMoeda(cargabal::Dinheiro::deDezMilesimos(dezMilesimos)), texto);
  }

 private:
  bool Executar0(const QString& sql) { return m_programa->executarNoBanco(sql); }
  // A statement on the program's own connection, committed at once.
  void Executar(const QString& sql) {
    // Uses the program's own connection, so the next fetch through the program sees the change.
    QSqlQuery comando(m_programa->programa->Dm().MyDB().Banco());
    // A failure here ends only this helper, because QVERIFY2 returns from the current function. It
    // is recorded as a failure, and the calling test keeps running.
    QVERIFY2(comando.exec(sql), qPrintable(comando.lastError().text()));
  }
  ProgramaTeste& programa() { return *m_programa; }
  TF_CorvanCArgaBal& janela() { return m_programa->janela(); }
  MensagensGravadas& mensagens() { return m_programa->mensagens; }

  // Lives for the whole run, while m_programa is rebuilt for each test.
  std::unique_ptr<PastaTeste> m_pasta;
  std::unique_ptr<ProgramaTeste> m_programa;
};

// Creates the application and runs each private slot as a test, with init() and cleanup() around
// each one.
QTEST_MAIN(JanelaTeste)
#include "Janela_teste.moc"
