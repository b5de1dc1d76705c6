#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

#include "app/Mensagens.h"
#include "cargabal/carga/TVektoCargaBal.h"
#include "data/Produto.h"

class BarraProgresso;
class DelegadoMarca;
class Figura;
class FiltroGradeProdutos;
class ModeloGradeProdutos;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class RepositorioProdutos;

// The main window: the "Gerar Carga" tab, where the operator filters the weighed products, ticks
// the ones to send and writes the scale load, and the "Configurações" tab with the load format and
// the serial-scale settings. Every box it shows goes through the message service it is given.
//
// The window is created before the connection (nothing in its creation reads the database); the
// product repository is handed over with AssociarRepositorio once it exists.
class TF_CorvanCArgaBal : public QWidget {
  Q_OBJECT
 public:
  // `caminhoExecutavel` is the running program's full path: the load folders go below its folder
  // and the settings file is named after it.
  TF_CorvanCArgaBal(Mensagens& mensagens, const QString& caminhoExecutavel, QWidget* parent = nullptr);
  ~TF_CorvanCArgaBal() override;

  void AssociarRepositorio(RepositorioProdutos* repositorio);

  // Where the loads go and the settings file lives: beside the executable, or the state folder of an
  // installed copy (instalacao/Instalacao.h).
  QString PastaExecutavel() const;
  QString ArquivoConfiguracao() const;
  // True from the start to the end of a "Gerar" command; the commands are disabled meanwhile.
  bool Gerando() const { return m_gerando; }
  // The least time between two repaints of the progress display during a run (the first and the
  // last event always show): the operator reads at a human rate, and a repaint per item would cost
  // more than writing the item.
  int IntervaloPintura = 50;  // milliseconds
  // The rows of the grid (the products fetched for the filter mode, with their ticks) and what the grid
  // shows of them.
  ModeloGradeProdutos* ModeloGrade() const { return m_modeloGrade; }
  FiltroGradeProdutos* FiltroGrade() const { return m_filtroGrade; }
  // The filter mode that lists the products changed since the last load (U_CorvanCargaBal_Alterados).
  static constexpr int ModoAlterados = 3;

  // The load generator; its design model is Filizola, and each run keeps the model it used.
  cargabal::TVektoCargaBal VektoCargaBal1;

  // Window frame and "Gerar Carga" tab.
  QWidget* Panel1 = nullptr;
  Figura* Image1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QComboBox* cbxFiltro = nullptr;
  QLineEdit* edtFiltro = nullptr;
  QPushButton* BtnFiltro = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QTableView* cxGrid1 = nullptr;
  QLabel* lblProximaCarga = nullptr;  // the format and folder of the next "Gerar"
  QLabel* lblStatus = nullptr;
  BarraProgresso* ProgressBar1 = nullptr;
  QPushButton* btnGerarArquivo = nullptr;
  QPushButton* btnUltimosEnvios = nullptr;   // the folder's last runs (UltimosEnvios.cpp)
  QPushButton* btnPreviaEtiqueta = nullptr;  // "Prévia da etiqueta" of the current row

  // "Configurações" tab.
  QWidget* TabSheet2 = nullptr;
  Figura* Image2 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* cbxModelo = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // the serial scale: saved and read back, never shown
  QComboBox* cmbBalanca = nullptr;
  QComboBox* cmbPortaSerial = nullptr;
  QComboBox* cmbBaudRate = nullptr;
  QComboBox* cmbDataBits = nullptr;
  QComboBox* cmbParity = nullptr;
  QComboBox* cmbStopBits = nullptr;
  QComboBox* cmbHandShaking = nullptr;
  QCheckBox* chbMonitorar = nullptr;
  QLineEdit* edLog = nullptr;
  QToolButton* SbArqLog = nullptr;
  QPushButton* Button1 = nullptr;

  // Event handlers, named after their control and event.
  void FormCreate();
  void FormKeyPress(QKeyEvent* evento);
  void cbxFiltroChange();
  void BtnFiltroClick();
  // True when the key is dropped before it reaches the filter box.
  bool edtFiltroKeyPress(QKeyEvent* evento);
  void CheckBox1Click();
  void btnGerarArquivoClick();
  void btnUltimosEnviosClick();
  // The label of the grid's row `linha` (the current row for the button; -1 for none) in the saved
  // format (U_CorvanCargaBal_Etiqueta).
  void btnPreviaEtiquetaClick();
  void MostrarPreviaEtiqueta(int linha);
  void VektoCargaBal1Progresso(const QString& Mensagem, int32_t ProgressoAtual, int32_t ProgressoTotal);
  void Button1Click();

  // The settings file beside the executable.
  void GravarConfiguracao();
  void LerConfiguracao();

  // Shows under the grid the format that the next "Gerar" writes (the settings row's) and its
  // folder, and whether the "Configurações" tab holds another format not yet saved.
  void MostrarProximaCarga();
  // The settings row read again (a failure leaves it unread) and the line under the grid refreshed.
  void AtualizarConfiguracaoSalva();

  // The system asks the program to end (shutdown, log-off, SIGTERM): any open box is closed, a
  // load being written is abandoned (its folder keeps the load it had), and the window closes.
  void EncerrarPeloSistema();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  class ComandosSuspensos;
  struct Progresso {
    QString mensagem;
    int32_t atual = 0;
    int32_t total = 0;
  };

  static QString TextoStatus() { return QStringLiteral("Status:"); }

  void criarControles();
  void criarAbaGerarCarga();
  void criarAbaConfiguracoes();
  void criarGrupoBalanca();
  void criarBotaoUltimosEnvios();

  RepositorioProdutos& Repositorio() const;
  // The modes that list without a search ("  Todos", "  Alterados"): ticks cleared, the filter box
  // emptied and disabled with FILTRAR, the grid emptied.
  void PrepararModoSemFiltro();
  // The rows of the mode fetched from the database again, none ticked: every weighed product, or the
  // one of the code last searched; the description search stays in force.
  void BuscarProdutos(int modo);
  bool GradeVazia() const;
  // The columns fill the grid's width; the "Alteração" column, when shown, takes what the others leave.
  void AjustarColunas();
  // Each row as high as its "Alteração" text, wrapped to the column, needs: the change reads whole.
  void AjustarAlturaDasLinhas();
  void DefinirOrdemTabulacao();
  // Space in the grid: the current row's mark, or the marks of every selected row, are flipped.
  void AlternarMarcasSelecionadas();
  // The settings row's load format; empty when the row is missing or cannot be read.
  QString FormatoSalvo() const;
  // The saved format's model; without one, the operator is told to choose and save one, the message
  // ending with `semEle` (what cannot be done), and there is none.
  std::optional<cargabal::TVektoCargaBalModelo> ModeloSalvoOuAviso(const QString& semEle);
  // The settings row read again; a failure leaves it unread and is thrown.
  void LerConfiguracaoSalva();
  // Asks before a run when the settings tab shows another format than the saved one that the run
  // will write; false when the operator declines.
  bool ConfirmarFormatoSalvo(const QString& formato, const QString& pasta);
  // "Arquivo gerado em" and the folder; with the run's notes (names the label splits, fields it cuts),
  // how many there were and the offer to show them.
  void InformarCargaGerada(const QString& pasta);
  // The last progress event on the label and the bar.
  void MostrarProgresso();
  void AtualizarDica();
  // Every row shown ticked (or cleared), every other row cleared.
  void MarcarVisiveis(bool marcar);
  // The "  Alterados" mode: the all-products chain fetched again, and the grid cut to the products
  // that are new or differ from the record of the saved format's folder, each ticked. `avisarVazio`
  // tells the operator when there are none.
  void MostrarAlterados(bool avisarVazio);
  // Just before a run: the rows of mode `modo` fetched again, so that the load carries what the
  // database holds at the click, and the rows the grid showed ticked ticked again by product code
  // (a product gone from the database, or from the list, is no longer sent).
  void BuscarMarcadosDeNovo(int modo);
  // The rows "Gerar" walks and their ticks: those shown in the description mode, every row otherwise.
  void LinhasDoGerar(std::vector<Produto>& produtos, std::vector<char>& marcas) const;
  // The value of the settings controls that does not fit its column, as a message; empty when all fit.
  QString ValorQueNaoCabe() const;

  // Runs a command; an error reaches the operator as the default error box does.
  void Executar(const std::function<void()>& comando);

  MensagensSemEspera m_caixas;  // the service given, with the arrow cursor over every box
  Mensagens& m_mensagens = m_caixas;
  QString m_caminhoExecutavel;
  RepositorioProdutos* m_repositorio = nullptr;
  // The settings row as last read: unread (a failure), missing (an empty table) or read.
  bool m_configuracaoLida = false;
  std::optional<ConfiguracaoBalanca> m_configuracao;
  int32_t m_codigoPesquisado = 0;  // the code of the last search by code
  ModeloGradeProdutos* m_modeloGrade = nullptr;
  FiltroGradeProdutos* m_filtroGrade = nullptr;
  DelegadoMarca* m_delegadoMarca = nullptr;
  bool m_gerando = false;
  bool m_fecharAoTerminar = false;
  bool m_interromper = false;  // the system asked to end during a run
  Progresso m_progresso;
  QElapsedTimer m_relogioPintura;
  bool m_centralizada = false;
  // The operator chose a format on "Configurações" since the last save; until then the tab follows
  // the settings row's format.
  bool m_modeloEscolhido = false;
  bool m_sincronizandoModelo = false;  // the program, not the operator, is setting the format box
};

// The text of an error as the operator reads it.
QString TextoDoErro(const std::exception& erro);
