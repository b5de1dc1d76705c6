#include "app/U_CorvanCargaBal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/ArquivoIni.h"
#include "app/BarraProgresso.h"
#include "app/DelegadoMarca.h"
#include "app/Figura.h"
#include "app/Imagens.h"
#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "cargabal/EVektoCargaBal.h"
#include "data/Carga.h"
#include "data/ErroBanco.h"
#include "data/TDm_CorvanCargaBal.h"

namespace {

const QString kSecao = QStringLiteral("Configuracao");
const QString kMarca = QStringLiteral("TARCALC_STATUSINSERCAO");
const QString kStatus = QStringLiteral("Status:");
constexpr int kLarguraProduto = 424;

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

QString TextoDoErro(const std::exception& erro) {
  if (const auto* e = dynamic_cast<const cargabal::ErroCargaBal*>(&erro)) return e->mensagem();
  if (const auto* e = dynamic_cast<const ErroBanco*>(&erro)) return e->mensagem();
  return QString::fromUtf8(erro.what());
}

// Keeps the operator's commands disabled while a load is generated (the progress report lets
// window events run) and gives them back as they were, whatever the outcome.
class TF_CorvanCArgaBal::ComandosSuspensos {
 public:
  explicit ComandosSuspensos(TF_CorvanCArgaBal& janela) : m_janela(janela) {
    m_janela.m_gerando = true;
    for (QWidget* comando :
         {static_cast<QWidget*>(janela.cbxFiltro), static_cast<QWidget*>(janela.edtFiltro),
          static_cast<QWidget*>(janela.BtnFiltro), static_cast<QWidget*>(janela.CheckBox1),
          static_cast<QWidget*>(janela.cxGrid1), static_cast<QWidget*>(janela.btnGerarArquivo),
          static_cast<QWidget*>(janela.cbxModelo), static_cast<QWidget*>(janela.Button1)}) {
      m_estados.emplace_back(comando, comando->isEnabled());
      comando->setEnabled(false);
    }
  }
  ~ComandosSuspensos() {
    for (auto& [comando, habilitado] : m_estados) comando->setEnabled(habilitado);
    m_janela.m_gerando = false;
  }
  ComandosSuspensos(const ComandosSuspensos&) = delete;
  ComandosSuspensos& operator=(const ComandosSuspensos&) = delete;

 private:
  TF_CorvanCArgaBal& m_janela;
  std::vector<std::pair<QWidget*, bool>> m_estados;
};

TF_CorvanCArgaBal::TF_CorvanCArgaBal(Mensagens& mensagens, const QString& caminhoExecutavel, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_mensagens(mensagens),
      m_caminhoExecutavel(caminhoExecutavel) {
  setObjectName(QStringLiteral("F_CorvanCArgaBal"));
  criarControles();
  VektoCargaBal1.Modelo = cargabal::modFilizola;
  VektoCargaBal1.OnProgresso = [this](const QString& mensagem, int32_t atual, int32_t total) {
    VektoCargaBal1Progresso(mensagem, atual, total);
  };
  // The window sees every key before the focused control does (and the filter box's keys, and
  // the settings tab's size for its background, through the same filter).
  qApp->installEventFilter(this);
  FormCreate();
}

TF_CorvanCArgaBal::~TF_CorvanCArgaBal() {
  qApp->removeEventFilter(this);
}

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
                    {QStringLiteral("  Código"), QStringLiteral("  Descrição"), QStringLiteral("  Todos")},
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
  connect(m_modeloGrade, &ModeloGradeProdutos::falha, this,
          [this](const QString& texto) { m_mensagens.erro(texto); });
  cxGrid1->setModel(m_modeloGrade);
  m_delegadoMarca = new DelegadoMarca(cxGrid1);
  cxGrid1->setItemDelegateForColumn(ModeloGradeProdutos::ColMarca, m_delegadoMarca);
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->setSortingEnabled(false);
  cxGrid1->setWordWrap(false);
  cxGrid1->setCornerButtonEnabled(false);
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

  lblStatus = Rotulo(TabSheet1, "lblStatus", kStatus, QPoint(14, 446));

  ProgressBar1 = new BarraProgresso(TabSheet1);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(74, 443, 593, 22);

  btnGerarArquivo = new QPushButton(QStringLiteral("Gerar"), TabSheet1);
  btnGerarArquivo->setObjectName(QStringLiteral("btnGerarArquivo"));
  btnGerarArquivo->setGeometry(143, 479, 393, 45);
  btnGerarArquivo->setFont(FonteTahoma(19));
  btnGerarArquivo->setAutoDefault(false);
  connect(btnGerarArquivo, &QPushButton::clicked, this, &TF_CorvanCArgaBal::btnGerarArquivoClick);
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
  cbxModelo = Lista(GroupBox4, "cbxModelo", {QStringLiteral("Toledo MGV5"), QStringLiteral("Filizola")}, 0,
                    QRect(122, 31, 104, 22));

  criarGrupoBalanca();

  Button1 = new QPushButton(QStringLiteral("Salvar"), TabSheet2);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(150, 360, 382, 52);
  Button1->setFont(FonteTahoma(16));
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Executar([this] { Button1Click(); }); });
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

void TF_CorvanCArgaBal::AssociarModulo(TDm_CorvanCargaBal* modulo) {
  m_modulo = modulo;
}

QString TF_CorvanCArgaBal::PastaExecutavel() const {
  return QFileInfo(m_caminhoExecutavel).absolutePath();
}

QString TF_CorvanCArgaBal::ArquivoConfiguracao() const {
  return CaminhoConfiguracao(m_caminhoExecutavel);
}

TDm_CorvanCargaBal& TF_CorvanCArgaBal::Modulo() const {
  if (!m_modulo) throw ErroBanco(QStringLiteral("O módulo de dados dos produtos não foi criado."));
  return *m_modulo;
}

void TF_CorvanCArgaBal::Executar(const std::function<void()>& comando) {
  try {
    comando();
  } catch (const std::exception& e) {
    m_mensagens.erro(TextoDoErro(e));
  }
}

// ---- Window -------------------------------------------------------------------------------------

void TF_CorvanCArgaBal::FormCreate() {
  LerConfiguracao();
}

void TF_CorvanCArgaBal::FormKeyPress(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) close();
}

bool TF_CorvanCArgaBal::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* alvo = qobject_cast<QWidget*>(objeto);
    // The key reaches the window first, once (it may travel up the parents afterwards), and is
    // never taken from the control.
    if (alvo && isVisible() && (alvo == this || isAncestorOf(alvo))) FormKeyPress(tecla);
    if (objeto == edtFiltro) return edtFiltroKeyPress(tecla);
  } else if (objeto == cxGrid1->viewport() && evento->type() == QEvent::Resize) {
    AjustarColunaProduto();
  } else if (objeto == TabSheet2 && evento->type() == QEvent::Resize) {
    Image2->setGeometry(TabSheet2->rect());
    Image2->lower();
  }
  return QWidget::eventFilter(objeto, evento);
}

void TF_CorvanCArgaBal::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (m_centralizada) return;
  m_centralizada = true;
  if (const QScreen* tela = screen()) {
    QRect quadro = frameGeometry();
    quadro.moveCenter(tela->availableGeometry().center());
    move(quadro.topLeft());
  }
}

void TF_CorvanCArgaBal::closeEvent(QCloseEvent* evento) {
  // A load being written finishes first; the window closes right after it.
  if (m_gerando) {
    m_fecharAoTerminar = true;
    evento->ignore();
    return;
  }
  QWidget::closeEvent(evento);
}

void TF_CorvanCArgaBal::AjustarColunaProduto() {
  // The four columns are 650 pixels wide and fill the grid; when the vertical scroll bar shows,
  // the product name gives up its width so that the price is never hidden under the bar.
  QHeaderView* cabecalho = cxGrid1->horizontalHeader();
  const int outras = cabecalho->sectionSize(ModeloGradeProdutos::ColMarca) +
                     cabecalho->sectionSize(ModeloGradeProdutos::ColCodigo) +
                     cabecalho->sectionSize(ModeloGradeProdutos::ColPreco);
  const int livre = cxGrid1->viewport()->width() - outras;
  cabecalho->resizeSection(ModeloGradeProdutos::ColProduto, std::clamp(livre, 200, kLarguraProduto));
}

// ---- Filter, grid and marking --------------------------------------------------------------------

TClientDataSet* TF_CorvanCArgaBal::CadeiaDoModo(int modo) const {
  switch (modo) {
    case 0:
      return &Modulo().GridProdCod_CadCds;
    case 1:
      return &Modulo().GridProdNome_CadCds;
    case 2:
      return &Modulo().GridProdAll_CadCds;
    default:
      return nullptr;
  }
}

void TF_CorvanCArgaBal::FecharCadeia(TClientDataSet& cds) {
  Modulo().QueryDe(cds).Close();
  cds.Close();
}

void TF_CorvanCArgaBal::MostrarCadeia(TClientDataSet* cds) {
  m_modeloGrade->definirConjunto(cds);
}

bool TF_CorvanCArgaBal::GradeVazia() const {
  const TClientDataSet* cds = m_modeloGrade->conjunto();
  return !cds || !cds->Active() || cds->RecordCount() == 0;
}

void TF_CorvanCArgaBal::cbxFiltroChange() {
  if (m_gerando) return;
  TDm_CorvanCargaBal& dm = Modulo();
  const int modo = cbxFiltro->currentIndex();
  if (modo == 0 || modo == 1) {
    CheckBox1->setChecked(false);
    edtFiltro->setEnabled(true);
    BtnFiltro->setEnabled(true);
    edtFiltro->clear();
    FecharCadeia(dm.GridProdAll_CadCds);
    FecharCadeia(dm.GridProdNome_CadCds);
    FecharCadeia(dm.GridProdCod_CadCds);
    edtFiltro->setFocus();
  } else if (modo == 2) {
    CheckBox1->setChecked(false);
    edtFiltro->clear();
    edtFiltro->setEnabled(false);
    BtnFiltro->setEnabled(false);
    FecharCadeia(dm.GridProdCod_CadCds);
    FecharCadeia(dm.GridProdNome_CadCds);
    FecharCadeia(dm.GridProdAll_CadCds);
    dm.GridProdAll_CadCds.Open();
    MostrarCadeia(&dm.GridProdAll_CadCds);
    if (GradeVazia()) m_mensagens.informar(QStringLiteral("Não foi encontrado produtos no cadastro !"));
  }
}

void TF_CorvanCArgaBal::BtnFiltroClick() {
  if (m_gerando) return;
  const int modo = cbxFiltro->currentIndex();
  if (modo == -1) {
    m_mensagens.informar(QStringLiteral("Escolha o tipo de pesquisa !"));
    return;
  }
  if (modo != 0 && modo != 1) return;
  const QString texto = edtFiltro->text();
  if (texto.isEmpty()) {
    m_mensagens.informar(QStringLiteral("Campo vazio. Preencha para realizar a pesquisa !"));
    return;
  }
  TDm_CorvanCargaBal& dm = Modulo();
  if (modo == 0) {
    TClientDataSet& cds = dm.GridProdCod_CadCds;
    FecharCadeia(cds);
    cds.FetchParams();
    bool ok = false;
    const int32_t codigo = texto.toInt(&ok);
    if (!ok) {
      // A pasted text or a number beyond 32 bits: the chain stays closed.
      m_mensagens.informar(QStringLiteral("Código inválido: %1").arg(texto));
      return;
    }
    cds.SetParamAsInteger(QStringLiteral("COD"), codigo);
    cds.Open();
    MostrarCadeia(&cds);
  } else {
    TClientDataSet& cds = dm.GridProdNome_CadCds;
    // Every search starts from unmarked rows. The rows fetched when the mode was chosen are
    // filtered again in memory; only a closed chain (after a mode change) goes to the database.
    if (cds.Active()) {
      cds.SetFiltered(false);
      DesmarcarTodas(cds);
    } else {
      dm.Reabrir(cds);
    }
    MostrarCadeia(&cds);
    cds.SetFiltered(false);
    cds.SetFilter(FiltroDescricao(texto));
    cds.SetFiltered(true);
  }
  if (GradeVazia()) m_mensagens.informar(QStringLiteral("Produto não encontrado !"));
}

bool TF_CorvanCArgaBal::edtFiltroKeyPress(QKeyEvent* evento) {
  const int tecla = evento->key();
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) Executar([this] { BtnFiltroClick(); });
  if (tecla == Qt::Key_Escape) edtFiltro->clear();
  if (cbxFiltro->currentIndex() != 0) return false;
  // In the code mode only digits and Backspace get through; keys that type no character
  // (arrows, Delete, Tab) are not characters and pass.
  const QString texto = evento->text();
  if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete || tecla == Qt::Key_Tab ||
      tecla == Qt::Key_Backtab || texto.isEmpty()) {
    return false;
  }
  return !(texto.size() == 1 && texto[0] >= QLatin1Char('0') && texto[0] <= QLatin1Char('9'));
}

void TF_CorvanCArgaBal::CheckBox1Click() {
  if (m_gerando) return;
  const int modo = cbxFiltro->currentIndex();
  if (modo != 1 && modo != 2) return;
  MarcarTodos(*CadeiaDoModo(modo), CheckBox1->isChecked());
}

void TF_CorvanCArgaBal::DesmarcarTodas(TClientDataSet& cds) {
  const QString marcado = QStringLiteral("T");
  for (int linha = 0, quantas = cds.RecordCount(); linha < quantas; ++linha) {
    if (cds.Valor(linha, kMarca).toString() == marcado) cds.DefinirValor(linha, kMarca, QStringLiteral("F"));
  }
}

void TF_CorvanCArgaBal::MarcarTodos(TClientDataSet& cds, bool marcar) {
  // Reopened first: the rows the filter lets through are all marked, or all cleared.
  Modulo().Reabrir(cds);
  const int quantos = cds.RecordCount();
  const QString valor = marcar ? QStringLiteral("T") : QStringLiteral("F");
  cds.First();
  for (int i = 0; i < quantos; ++i) {
    cds.Edit();
    cds.SetFieldAsString(kMarca, valor);
    cds.Post();
    cds.Next();
  }
  cds.First();
}

// ---- Load generation ------------------------------------------------------------------------------

void TF_CorvanCArgaBal::btnGerarArquivoClick() {
  if (m_gerando) return;
  {
    ComandosSuspensos suspensos(*this);
    try {
      TDm_CorvanCargaBal& dm = Modulo();
      dm.Reabrir(dm.Config_CadCds);
      // The settings row decides the format, never the combo box or the settings file.
      const QString formato = dm.Config_CadCds.FieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO"));
      const std::optional<cargabal::TVektoCargaBalModelo> modelo = ModeloDoFormato(formato);
      if (modelo) VektoCargaBal1.Modelo = *modelo;

      VektoCargaBal1.Produtos().Clear();
      if (TClientDataSet* cds = CadeiaDoModo(cbxFiltro->currentIndex())) {
        AdicionarItens(*cds, VektoCargaBal1.Produtos(), true);
      }
      // Fresh rows for the code and all-products chains clear their marks; the description chain
      // keeps its own.
      dm.Reabrir(dm.GridProdCod_CadCds);
      dm.Reabrir(dm.GridProdAll_CadCds);

      if (!modelo) {
        m_mensagens.informar(
            QStringLiteral("Nenhum formato de arquivo de carga está configurado. Escolha o modelo na aba "
                           "\"Configurações\" e clique em \"Salvar\"; nenhum arquivo foi gerado."));
      } else {
        const QString pasta = PastaCarga(PastaExecutavel(), *modelo);
        // A folder that cannot be created is reported by the generator, which refuses it.
        QDir().mkpath(pasta);
        VektoCargaBal1.GerarArquivos(pasta);
        m_mensagens.informar(QStringLiteral("Arquivo gerado em") + QDir::toNativeSeparators(pasta));
        if (*modelo == cargabal::modToledoMGV5) {
          lblStatus->setText(kStatus);
          lblStatus->adjustSize();
          ProgressBar1->SetMax(0);
        } else {
          ApagarArquivosAuxiliaresFilizola(pasta);
        }
      }
    } catch (const std::exception& e) {
      m_mensagens.erro(QStringLiteral("Ocorreu o seguinte erro:\r\n") + TextoDoErro(e));
    }
  }
  if (m_fecharAoTerminar) {
    m_fecharAoTerminar = false;
    close();
  }
}

void TF_CorvanCArgaBal::VektoCargaBal1Progresso(const QString& Mensagem, int32_t ProgressoAtual,
                                                int32_t ProgressoTotal) {
  lblStatus->setText(Mensagem);
  lblStatus->adjustSize();
  ProgressBar1->SetMax(ProgressoTotal);
  ProgressBar1->SetPosition(ProgressoAtual);
  QCoreApplication::processEvents();
}

// ---- Settings ---------------------------------------------------------------------------------------

namespace {

struct ChaveCombo {
  const char* chave;
  QComboBox* TF_CorvanCArgaBal::*combo;
  const char* coluna;
  const char* rotulo;
};

// The eight lists in the settings file's key order, with the column of the settings row each one
// fills; Monitorar follows them.
const ChaveCombo kCombos[] = {
    {"Modelo", &TF_CorvanCArgaBal::cbxModelo, "BALCONFIG_CARGA_MODELO", "Modelo"},
    {"Balanca", &TF_CorvanCArgaBal::cmbBalanca, "BALCONFIG_BALANCA", "Balanca"},
    {"PortaSerial", &TF_CorvanCArgaBal::cmbPortaSerial, "BALCONFIG_PORTA_SERIAL", "Porta Serial"},
    {"BaudRate", &TF_CorvanCArgaBal::cmbBaudRate, "BALCONFIG_BAUD_RATE", "Baud rate"},
    {"DataBits", &TF_CorvanCArgaBal::cmbDataBits, "BALCONFIG_DATA_BITS", "Data Bits"},
    {"Parity", &TF_CorvanCArgaBal::cmbParity, "BALCONFIG_PARITY", "Parity"},
    {"StopBits", &TF_CorvanCArgaBal::cmbStopBits, "BALCONFIG_STOP_BITS", "Stop Bits"},
    {"HandShaking", &TF_CorvanCArgaBal::cmbHandShaking, "BALCONFIG_HANDSHAKING", "Handshaking"},
};
const char* const kChaveMonitorar = "Monitorar";
const char* const kColunaMonitorar = "BALCONFIG_MONITORAR";

// The item whose text is exactly the value; -1 for an empty value or one that is no item.
int ItemExato(const QComboBox* combo, const QString& valor) {
  if (valor.isEmpty()) return -1;
  for (int i = 0; i < combo->count(); ++i) {
    if (combo->itemText(i) == valor) return i;
  }
  return -1;
}

}  // namespace

void TF_CorvanCArgaBal::GravarConfiguracao() {
  ArquivoIni ini(ArquivoConfiguracao());
  for (const ChaveCombo& c : kCombos)
    ini.GravarTexto(kSecao, QLatin1String(c.chave), (this->*c.combo)->currentText());
  ini.GravarTexto(kSecao, QLatin1String(kChaveMonitorar),
                  chbMonitorar->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
  ini.Salvar();
}

void TF_CorvanCArgaBal::LerConfiguracao() {
  const ArquivoIni ini(ArquivoConfiguracao());
  for (const ChaveCombo& c : kCombos) {
    QComboBox* combo = this->*c.combo;
    const int item = ItemExato(combo, ini.LerTexto(kSecao, QLatin1String(c.chave)));
    if (item >= 0) combo->setCurrentIndex(item);
  }
  const QString monitorar = ini.LerTexto(kSecao, QLatin1String(kChaveMonitorar));
  if (monitorar == QLatin1String("True")) chbMonitorar->setChecked(true);
  if (monitorar == QLatin1String("False")) chbMonitorar->setChecked(false);
}

QString TF_CorvanCArgaBal::ValorQueNaoCabe() const {
  const TClientDataSet& cds = Modulo().Config_CadCds;
  for (const ChaveCombo& c : kCombos) {
    const QString valor = (this->*c.combo)->currentText();
    for (const TFieldDef& campo : cds.FieldDefs) {
      if (campo.Name != QLatin1String(c.coluna)) continue;
      const bool texto = campo.DataType == TFieldType::ftString || campo.DataType == TFieldType::ftFixedChar;
      if (texto && campo.Size > 0 && valor.size() > campo.Size) {
        return QStringLiteral(
                   "O valor \"%1\" de \"%2\" tem %3 caracteres, mas cabem no máximo %4. "
                   "Corrija-o e salve de novo; nada foi gravado.")
            .arg(valor, QLatin1String(c.rotulo))
            .arg(valor.size())
            .arg(campo.Size);
      }
    }
  }
  return QString();
}

void TF_CorvanCArgaBal::Button1Click() {
  if (m_gerando) return;
  // Refused before anything is written, so that the table and the file never disagree.
  const QString naoCabe = ValorQueNaoCabe();
  if (!naoCabe.isEmpty()) {
    m_mensagens.informar(naoCabe);
    return;
  }
  TDm_CorvanCargaBal& dm = Modulo();
  TClientDataSet& cds = dm.Config_CadCds;
  dm.Reabrir(cds);
  const int32_t id = cds.FieldAsInteger(QStringLiteral("BALCONFIG_ID"));
  dm.Reabrir(cds);
  if (id != 0) {
    cds.First();
    cds.Edit();
  } else {
    cds.Append();
    cds.SetFieldAsInteger(QStringLiteral("BALCONFIG_ID"), 1);
  }
  for (const ChaveCombo& c : kCombos)
    cds.SetFieldAsString(QLatin1String(c.coluna), (this->*c.combo)->currentText());
  cds.SetFieldAsString(QLatin1String(kColunaMonitorar),
                       chbMonitorar->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
  cds.ApplyUpdates(0);
  GravarConfiguracao();
  LerConfiguracao();
  m_mensagens.informar(QStringLiteral("Configurações Salvas!"));
}
