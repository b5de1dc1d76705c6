// The window's controls, where and how the operator sees them.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QValidator>
#include <algorithm>

#include "app/BarraProgresso.h"
#include "app/DelegadoMarca.h"
#include "app/Figura.h"
#include "app/Imagens.h"
#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/U_CorvanCargaBal.h"
#include "cargabal/modelo/Modelos.h"
#include "data/ModelosNaJanela.h"

namespace {

constexpr int kLarguraProduto = 424;
// The name beside the "Alteração" column: most names whole, the change readable beside it.
constexpr int kLarguraProdutoComAlteracao = 220;

// The window's font, Tahoma 8 (11 pixels), or the closest face the machine has.
QFont FonteTahoma(int pixels) {
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPixelSize(pixels);
  return fonte;
}

// The panel under every control, in the colour of an inactive caption's gradient.
class PainelFundo : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0xD7, 0xE4, 0xF2)); }
};

// The filter box turns letters into capitals as they are typed or pasted.
class Maiusculas : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& texto, int&) const override {
    texto = texto.toUpper();
    return Acceptable;
  }
};

QComboBox* Lista(QWidget* pai, const char* nome, const QStringList& itens, int escolhido, QRect geometria) {
  auto* combo = new QComboBox(pai);
  combo->setObjectName(QLatin1String(nome));
  combo->addItems(itens);
  combo->setCurrentIndex(escolhido);
  combo->setGeometry(geometria);
  return combo;
}

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, QPoint posicao) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setObjectName(QLatin1String(nome));
  rotulo->move(posicao);
  rotulo->adjustSize();
  return rotulo;
}

}  // namespace

void TF_CorvanCArgaBal::criarControles() {
  setWindowTitle(QStringLiteral("Corvan Balança"));
  setFont(FonteTahoma(11));
  setFixedSize(703, 673);

  Panel1 = new PainelFundo(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 0, 703, 673);

  Image1 = new Figura(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(6, 7, 690, 86);
  Image1->definirImagem(ImagemCabecalho(QSize(690, 86)));

  PageControl1 = new QTabWidget(Panel1);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(6, 99, 690, 566);
  PageControl1->setFont(FonteTahoma(12));

  criarAbaGerarCarga();
  criarAbaConfiguracoes();
  PageControl1->setCurrentIndex(0);
  DefinirOrdemTabulacao();
  criarBotaoUltimosEnvios();
  AtualizarDica();
}

void TF_CorvanCArgaBal::DefinirOrdemTabulacao() {
  // Reading order on each tab; hidden and disabled controls are skipped by Tab itself.
  const QList<QWidget*> ordem = {cbxFiltro,       edtFiltro, BtnFiltro,   CheckBox1,      cxGrid1,
                                 btnGerarArquivo, cbxModelo, cmbBalanca,  cmbPortaSerial, cmbBaudRate,
                                 cmbDataBits,     cmbParity, cmbStopBits, cmbHandShaking, chbMonitorar,
                                 edLog,           SbArqLog,  Button1};
  for (qsizetype i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);
  setTabOrder(btnGerarArquivo, btnPreviaEtiqueta);  // "Prévia da etiqueta" right after "Gerar"
}

void TF_CorvanCArgaBal::AtualizarDica() {
  // The description search matches the start of the name; % matches any run of characters.
  switch (cbxFiltro->currentIndex()) {
    case 0:
      edtFiltro->setPlaceholderText(QStringLiteral("Digite o código do produto e tecle Enter"));
      break;
    case 1:
      // Short enough to show whole in the box: the way to search inside a name is the point of it.
      edtFiltro->setPlaceholderText(QStringLiteral("Início do nome (ALCATRA); no meio: %BOVINA"));
      break;
    case 2:
    case ModoAlterados:
      edtFiltro->setPlaceholderText(QString());
      break;
    default:
      edtFiltro->setPlaceholderText(QStringLiteral("Escolha primeiro o tipo de pesquisa ao lado"));
      break;
  }
}

void TF_CorvanCArgaBal::criarAbaGerarCarga() {
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet1->setFont(FonteTahoma(11));
  PageControl1->addTab(TabSheet1, QStringLiteral("Gerar Carga"));

  GroupBox2 = new QGroupBox(QStringLiteral(" Filtrar por: "), TabSheet1);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(14, 10, 653, 80);

  cbxFiltro = Lista(GroupBox2, "cbxFiltro",
                    {QStringLiteral("  Código"), QStringLiteral("  Descrição"), QStringLiteral("  Todos"),
                     QStringLiteral("  Alterados")},
                    -1, QRect(22, 32, 104, 22));
  connect(cbxFiltro, &QComboBox::activated, this, [this] { Executar([this] { cbxFiltroChange(); }); });

  edtFiltro = new QLineEdit(GroupBox2);
  edtFiltro->setObjectName(QStringLiteral("edtFiltro"));
  edtFiltro->setGeometry(140, 32, 392, 22);
  edtFiltro->setValidator(new Maiusculas(edtFiltro));

  BtnFiltro = new QPushButton(QStringLiteral("FILTRAR"), GroupBox2);
  BtnFiltro->setObjectName(QStringLiteral("BtnFiltro"));
  BtnFiltro->setGeometry(545, 31, 90, 25);
  BtnFiltro->setAutoDefault(false);
  connect(BtnFiltro, &QPushButton::clicked, this, [this] { Executar([this] { BtnFiltroClick(); }); });

  CheckBox1 = new QCheckBox(QStringLiteral("Marcar tudo"), TabSheet1);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(14, 99, 97, 17);
  // Only the operator's click counts; the mode change clears the box without running it.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Executar([this] { CheckBox1Click(); }); });

  cxGrid1 = new QTableView(TabSheet1);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setGeometry(14, 122, 653, 297);
  m_modeloGrade = new ModeloGradeProdutos(this);
  m_filtroGrade = new FiltroGradeProdutos(m_modeloGrade, this);
  cxGrid1->setModel(m_filtroGrade);
  connect(m_filtroGrade, &QAbstractItemModel::modelReset, this, [this] { AjustarColunas(); });
  connect(m_filtroGrade, &QAbstractItemModel::layoutChanged, this, [this] { AjustarColunas(); });
  m_delegadoMarca = new DelegadoMarca(cxGrid1);
  cxGrid1->setItemDelegateForColumn(ModeloGradeProdutos::ColMarca, m_delegadoMarca);
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->setSortingEnabled(false);
  cxGrid1->setWordWrap(false);
  cxGrid1->setCornerButtonEnabled(false);
  // The columns always fill the grid's width exactly (AjustarColunas): a horizontal scroll bar would
  // only hide the code and the name.
  cxGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the grid for the next control; arrows move inside it and Space ticks.
  cxGrid1->setTabKeyNavigation(false);
  cxGrid1->verticalHeader()->hide();
  cxGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  cxGrid1->verticalHeader()->setDefaultSectionSize(cxGrid1->fontMetrics().height() + 6);
  QHeaderView* cabecalho = cxGrid1->horizontalHeader();
  cabecalho->setSectionsMovable(false);
  cabecalho->setHighlightSections(false);
  cabecalho->setStretchLastSection(false);
  cabecalho->setMinimumSectionSize(30);
  cabecalho->resizeSection(ModeloGradeProdutos::ColMarca, 30);
  cabecalho->resizeSection(ModeloGradeProdutos::ColCodigo, 81);
  cabecalho->resizeSection(ModeloGradeProdutos::ColProduto, kLarguraProduto);
  cabecalho->resizeSection(ModeloGradeProdutos::ColPreco, 115);
  cabecalho->setSectionResizeMode(ModeloGradeProdutos::ColMarca, QHeaderView::Fixed);

  // Under the grid: what the next "Gerar" writes and where; then the status, whose line is as wide as
  // the grid so that a whole progress message ("Gerando produto 000042 ...") reads, and the bar
  // below it.
  lblProximaCarga = new QLabel(TabSheet1);
  lblProximaCarga->setObjectName(QStringLiteral("lblProximaCarga"));
  lblProximaCarga->setGeometry(14, 424, 653, 17);
  lblProximaCarga->setTextFormat(Qt::PlainText);

  lblStatus = Rotulo(TabSheet1, "lblStatus", TextoStatus(), QPoint(14, 446));
  lblStatus->setTextFormat(Qt::PlainText);
  lblStatus->resize(653, 16);

  ProgressBar1 = new BarraProgresso(TabSheet1);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(14, 464, 653, 10);

  btnGerarArquivo = new QPushButton(QStringLiteral("Gerar"), TabSheet1);
  btnGerarArquivo->setObjectName(QStringLiteral("btnGerarArquivo"));
  btnGerarArquivo->setGeometry(143, 479, 393, 45);
  btnGerarArquivo->setFont(FonteTahoma(19));
  btnGerarArquivo->setAutoDefault(false);
  connect(btnGerarArquivo, &QPushButton::clicked, this, &TF_CorvanCArgaBal::btnGerarArquivoClick);

  btnPreviaEtiqueta = new QPushButton(QStringLiteral("Prévia da etiqueta"), TabSheet1);
  btnPreviaEtiqueta->setObjectName(QStringLiteral("btnPreviaEtiqueta"));
  btnPreviaEtiqueta->setGeometry(546, 487, 121, 30);
  btnPreviaEtiqueta->setAutoDefault(false);
  connect(btnPreviaEtiqueta, &QPushButton::clicked, this, &TF_CorvanCArgaBal::btnPreviaEtiquetaClick);
  connect(cxGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& indice) {
    if (indice.column() != ModeloGradeProdutos::ColMarca) MostrarPreviaEtiqueta(indice.row());
  });
}

void TF_CorvanCArgaBal::criarAbaConfiguracoes() {
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  TabSheet2->setFont(FonteTahoma(11));
  PageControl1->addTab(TabSheet2, QStringLiteral("Configurações"));

  Image2 = new Figura(TabSheet2);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->definirImagem(ImagemConfiguracoes(QSize(682, 536)));

  GroupBox4 = new QGroupBox(QStringLiteral(" Configurar Arquivos de Carga "), TabSheet2);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  GroupBox4->setGeometry(164, 49, 353, 104);

  Label1 = Rotulo(GroupBox4, "Label1", QStringLiteral("Modelo:"), QPoint(75, 34));
  QStringList formatos;  // "Toledo MGV5", "Filizola"
  for (const cargabal::TVektoCargaBalModelo modelo : cargabal::ModelosDaJanela())
    formatos << cargabal::TextoModelo(modelo);
  cbxModelo = Lista(GroupBox4, "cbxModelo", formatos, 0, QRect(122, 31, 104, 22));

  criarGrupoBalanca();

  Button1 = new QPushButton(QStringLiteral("Salvar"), TabSheet2);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(150, 360, 382, 52);
  Button1->setFont(FonteTahoma(16));
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Executar([this] { Button1Click(); }); });
  connect(cbxModelo, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_sincronizandoModelo) m_modeloEscolhido = true;
    MostrarProximaCarga();
  });
  // Back on the window or on a tab, the settings row is read again: the database may have come
  // back, or another PC may have saved another format.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { AtualizarConfiguracaoSalva(); });
}

void TF_CorvanCArgaBal::criarGrupoBalanca() {
  GroupBox1 = new QGroupBox(QStringLiteral(" Configurar Balanças"), TabSheet2);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(164, 363, 353, 30);
  QPalette branco = GroupBox1->palette();
  branco.setColor(QPalette::Window, Qt::white);
  GroupBox1->setPalette(branco);
  GroupBox1->setAutoFillBackground(true);

  Rotulo(GroupBox1, "lblBalanca", QStringLiteral("Balanca"), QPoint(10, 20));
  cmbBalanca = Lista(GroupBox1, "cmbBalanca", {QStringLiteral("Nenhuma"), QStringLiteral("Toledo")}, 0,
                     QRect(90, 16, 120, 22));
  Rotulo(GroupBox1, "lblPortaSerial", QStringLiteral("Porta Serial"), QPoint(10, 48));
  cmbPortaSerial =
      Lista(GroupBox1, "cmbPortaSerial",
            {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
             QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8")},
            0, QRect(90, 44, 120, 22));
  cmbPortaSerial->setEditable(true);
  cmbPortaSerial->setInsertPolicy(QComboBox::NoInsert);
  cmbPortaSerial->setCurrentIndex(0);
  Rotulo(GroupBox1, "lblBaudRate", QStringLiteral("Baud rate"), QPoint(10, 76));
  cmbBaudRate = Lista(
      GroupBox1, "cmbBaudRate",
      {QStringLiteral("110"), QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"),
       QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("14400"),
       QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("56000"), QStringLiteral("57600")},
      0, QRect(90, 72, 120, 22));
  Rotulo(GroupBox1, "lblDataBits", QStringLiteral("Data Bits"), QPoint(10, 104));
  cmbDataBits = Lista(GroupBox1, "cmbDataBits",
                      {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}, 0,
                      QRect(90, 100, 120, 22));
  Rotulo(GroupBox1, "lblParity", QStringLiteral("Parity"), QPoint(10, 132));
  cmbParity = Lista(GroupBox1, "cmbParity",
                    {QStringLiteral("none"), QStringLiteral("odd"), QStringLiteral("even"),
                     QStringLiteral("mark"), QStringLiteral("space")},
                    0, QRect(90, 128, 120, 22));
  Rotulo(GroupBox1, "lblStopBits", QStringLiteral("Stop Bits"), QPoint(10, 160));
  cmbStopBits = Lista(GroupBox1, "cmbStopBits",
                      {QStringLiteral("s1"), QStringLiteral("s1,5"), QStringLiteral("s2"), QString()}, 0,
                      QRect(90, 156, 120, 22));
  Rotulo(GroupBox1, "lblHandShaking", QStringLiteral("Handshaking"), QPoint(10, 188));
  cmbHandShaking = Lista(GroupBox1, "cmbHandShaking",
                         {QStringLiteral("Nenhum"), QStringLiteral("XON/XOFF"), QStringLiteral("RTS/CTS"),
                          QStringLiteral("DTR/DSR")},
                         0, QRect(90, 184, 120, 22));
  chbMonitorar = new QCheckBox(QStringLiteral("Monitorar a Balança"), GroupBox1);
  chbMonitorar->setObjectName(QStringLiteral("chbMonitorar"));
  chbMonitorar->setGeometry(10, 214, 200, 17);
  Rotulo(GroupBox1, "lblLog", QStringLiteral("Arq.Log:"), QPoint(10, 242));
  edLog = new QLineEdit(QStringLiteral("BalLog.txt"), GroupBox1);
  edLog->setObjectName(QStringLiteral("edLog"));
  edLog->setGeometry(90, 238, 200, 22);
  SbArqLog = new QToolButton(GroupBox1);
  SbArqLog->setObjectName(QStringLiteral("SbArqLog"));
  SbArqLog->setText(QStringLiteral("..."));
  SbArqLog->setGeometry(292, 238, 22, 22);
  GroupBox1->hide();
}

void TF_CorvanCArgaBal::AjustarColunas() {
  // The four columns are 650 pixels wide and fill the grid; when the vertical scroll bar shows,
  // the product name gives up its width so that the price is never hidden under the bar. With the
  // "Alteração" column, the name keeps a narrower width and the change takes what is left.
  QHeaderView* cabecalho = cxGrid1->horizontalHeader();
  const int outras = cabecalho->sectionSize(ModeloGradeProdutos::ColMarca) +
                     cabecalho->sectionSize(ModeloGradeProdutos::ColCodigo) +
                     cabecalho->sectionSize(ModeloGradeProdutos::ColPreco);
  const int livre = cxGrid1->viewport()->width() - outras;
  if (cabecalho->count() <= ModeloGradeProdutos::ColAlteracao) {
    cabecalho->resizeSection(ModeloGradeProdutos::ColProduto, std::clamp(livre, 200, kLarguraProduto));
    return;
  }
  cabecalho->resizeSection(ModeloGradeProdutos::ColProduto, kLarguraProdutoComAlteracao);
  cabecalho->resizeSection(ModeloGradeProdutos::ColAlteracao,
                           std::max(livre - kLarguraProdutoComAlteracao, 60));
  AjustarAlturaDasLinhas();
}
