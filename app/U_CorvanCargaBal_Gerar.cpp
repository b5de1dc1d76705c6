// The "Gerar" command and its progress display.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTextStream>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/BarraProgresso.h"
#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/U_CorvanCargaBal.h"
#include "cargabal/modelo/Modelos.h"
#include "data/Carga.h"
#include "data/ConfiguracaoHistorico.h"
#include "data/ModelosNaJanela.h"
#include "data/ProdutosAlterados.h"
#include "data/RepositorioProdutos.h"
#include "relatorio/Relatorio.h"

// Keeps the operator's commands disabled while a load is generated (the progress report lets
// window events run) and gives them back as they were, whatever the outcome. The busy cursor and the
// disabled commands are painted at once, before the first row is read.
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_janela.repaint();
  }
  ~ComandosSuspensos() {
    QApplication::restoreOverrideCursor();
    for (auto& [comando, habilitado] : m_estados) comando->setEnabled(habilitado);
    m_janela.m_gerando = false;
    m_janela.m_interromper = false;
  }
  ComandosSuspensos(const ComandosSuspensos&) = delete;
  ComandosSuspensos& operator=(const ComandosSuspensos&) = delete;

 private:
  TF_CorvanCArgaBal& m_janela;
  std::vector<std::pair<QWidget*, bool>> m_estados;
};

namespace {

// The run abandoned because the system asked the program to end.
class GeracaoInterrompida : public std::exception {
 public:
  const char* what() const noexcept override { return "geração interrompida pelo encerramento do sistema"; }
};

}  // namespace

void TF_CorvanCArgaBal::btnGerarArquivoClick() {
  if (m_gerando) return;
  {
    ComandosSuspensos suspensos(*this);
    m_progresso = Progresso{};
    m_relogioPintura.invalidate();
    try {
      // The settings row decides the format, never the combo box or the settings file.
      LerConfiguracaoSalva();
      const QString formato = FormatoSalvo();
      MostrarProximaCarga();
      // Every refusal below comes before any file is written and keeps the operator's ticks.
      const std::optional<cargabal::TVektoCargaBalModelo> modelo =
          ModeloSalvoOuAviso(QStringLiteral("; nenhum arquivo foi gerado"));
      if (!modelo) return;
      const QString pasta = PastaCarga(PastaExecutavel(), *modelo);
      if (!ConfirmarFormatoSalvo(formato, pasta)) return;
      const int modo = cbxFiltro->currentIndex();
      if (modo >= 0 && !m_modeloGrade->aberta()) {
        m_mensagens.erro(
            QStringLiteral("Ocorreu o seguinte erro:\r\n") +
            QStringLiteral("Nenhuma pesquisa foi feita desde a escolha do tipo de pesquisa. "
                           "Digite o código ou a descrição, clique em \"FILTRAR\", marque os "
                           "produtos e clique em \"Gerar\" de novo; nenhum arquivo foi gerado."));
        return;
      }
      VektoCargaBal1.Modelo = *modelo;

      VektoCargaBal1.Produtos().Clear();
      const bool parcial = modo == ModoAlterados;
      if (modo >= 0) {
        BuscarMarcadosDeNovo(modo);
        std::vector<Produto> produtos;
        std::vector<char> marcas;
        LinhasDoGerar(produtos, marcas);
        // What the scale's software has not taken yet of the last partial load stays in this one.
        std::unique_ptr<cargabal::TVektoCargaBalItens> semLinha;
        if (parcial && std::find(marcas.begin(), marcas.end(), 1) != marcas.end())
          semLinha = MarcarCargaParcialPendente(produtos, marcas, *modelo, pasta);
        AdicionarItens(produtos, marcas, VektoCargaBal1.Produtos());
        if (semLinha)
          for (int32_t i = 0; i < semLinha->Count(); ++i)
            cargabal::ProdutoEnviado::DoItem((*semLinha)[i]).PreencherItem(VektoCargaBal1.Produtos().New());
      }
      VektoCargaBal1.CargaParcial = parcial;
      VektoCargaBal1.Historico = {{QStringLiteral("programa"), QStringLiteral("janela")},
                                  {QStringLiteral("modo"), cbxFiltro->currentText().trimmed()}};
      VektoCargaBal1.LimitesDoHistorico = LimitesHistoricoDaLoja(ArquivoConfiguracao());

      // A folder that cannot be created is reported by the generator, which refuses it.
      QDir().mkpath(pasta);
      // A Filizola load keeps the item file only: the side files leave the folder in the same
      // replacement as the old load, never after it.
      VektoCargaBal1.ArquivosDescartados = cargabal::ArquivosDescartadosNaJanela(*modelo);
      // The folder's record of what was sent goes with the load ("  Alterados" compares with it).
      VektoCargaBal1.RegistrarEnviados = true;
      VektoCargaBal1.GerarArquivos(pasta);
      MostrarProgresso();
      if (cargabal::NaJanela(*modelo).limparStatusAoFim) {
        lblStatus->setText(TextoStatus());
        ProgressBar1->SetMax(0);
      }
      // Once the load is written, fresh rows for the searches by code and of every product clear their
      // ticks; the description search keeps its own, on the rows fetched at the click. The box comes last,
      // so that nothing runs behind it once the operator has read it; a failure here is reported
      // after it, the load being written.
      std::exception_ptr falhaDepois;
      try {
        // Those lists come back unticked: "Marcar tudo" with them, so one click ticks them all again.
        if (modo == 0 || modo == 2) {
          BuscarProdutos(modo);
          CheckBox1->setChecked(false);
        }
        if (modo == ModoAlterados) MostrarAlterados(false);
      } catch (const std::exception&) {
        falhaDepois = std::current_exception();
      }
      InformarCargaGerada(pasta);
      if (falhaDepois) std::rethrow_exception(falhaDepois);
    } catch (const GeracaoInterrompida&) {
      MostrarProgresso();
    } catch (const std::exception& e) {
      // The label keeps the message of the step that failed, whole.
      MostrarProgresso();
      m_mensagens.erro(QStringLiteral("Ocorreu o seguinte erro:\r\n") + TextoDoErro(e));
    }
  }
  if (m_fecharAoTerminar) {
    m_fecharAoTerminar = false;
    close();
  }
}

void TF_CorvanCArgaBal::InformarCargaGerada(const QString& pasta) {
  const QString gerado = QStringLiteral("Arquivo gerado em") + QDir::toNativeSeparators(pasta);
  const cargabal::NotasTruncamento& notas = VektoCargaBal1.Notas();
  if (notas.empty()) return m_mensagens.informar(gerado);
  // Names the label splits and fields the layout cuts, told as `cargabal verificar` tells them.
  const QString pergunta =
      gerado + QStringLiteral("\r\n\r\n%1 (%2).\r\n\r\nMostrar as notas?")
                   .arg(cargabal::CabecalhoNotas(notas),
                        cargabal::Plural(static_cast<qsizetype>(notas.size()), QStringLiteral("nota"),
                                         QStringLiteral("notas")));
  if (!m_mensagens.perguntar(pergunta)) return;
  QString texto;
  QTextStream saida(&texto);
  cargabal::EscreverAvisoNotas(notas, saida, {}, -1);
  m_mensagens.mostrarTexto(texto);
}

void TF_CorvanCArgaBal::BuscarMarcadosDeNovo(int modo) {
  QSet<int32_t> marcados;
  for (size_t i = 0; i < m_modeloGrade->produtos().size(); ++i)
    if (m_modeloGrade->marcas()[i]) marcados.insert(m_modeloGrade->produtos()[i].codigo);
  // The changed products are compared again too; that list comes back with every row shown ticked.
  if (modo == ModoAlterados)
    MostrarAlterados(false);
  else
    BuscarProdutos(modo);
  // The rows shown keep the operator's ticks by product code; no other row is ticked.
  std::vector<char> marcas(m_modeloGrade->produtos().size(), 0);
  for (int linha = 0; linha < m_filtroGrade->rowCount(); ++linha) {
    const auto i = static_cast<size_t>(m_filtroGrade->linhaDoModelo(linha));
    marcas[i] = marcados.contains(m_modeloGrade->produtos()[i].codigo) ? 1 : 0;
  }
  m_modeloGrade->definirMarcas(std::move(marcas));
}

void TF_CorvanCArgaBal::LinhasDoGerar(std::vector<Produto>& produtos, std::vector<char>& marcas) const {
  // The description search walks the rows it shows, numbered as shown; the other modes walk every row
  // fetched (in "  Alterados" the unchanged products too, which a pending partial load may tick).
  if (cbxFiltro->currentIndex() != 1) {
    produtos = m_modeloGrade->produtos();
    marcas = m_modeloGrade->marcas();
    return;
  }
  for (int linha = 0; linha < m_filtroGrade->rowCount(); ++linha) {
    const auto i = static_cast<size_t>(m_filtroGrade->linhaDoModelo(linha));
    produtos.push_back(m_modeloGrade->produtos()[i]);
    marcas.push_back(m_modeloGrade->marcas()[i]);
  }
}

void TF_CorvanCArgaBal::VektoCargaBal1Progresso(const QString& Mensagem, int32_t ProgressoAtual,
                                                int32_t ProgressoTotal) {
  if (m_interromper) throw GeracaoInterrompida();
  m_progresso = {Mensagem, ProgressoAtual, ProgressoTotal};
  // The first and the last event always show; in between, at most one repaint per interval.
  const bool extremo = ProgressoAtual <= 0 || ProgressoAtual >= ProgressoTotal;
  if (!extremo && m_relogioPintura.isValid() && m_relogioPintura.elapsed() < IntervaloPintura) return;
  MostrarProgresso();
  QCoreApplication::processEvents();
  m_relogioPintura.start();
}

void TF_CorvanCArgaBal::MostrarProgresso() {
  if (m_progresso.mensagem.isEmpty()) return;
  lblStatus->setText(m_progresso.mensagem);
  ProgressBar1->SetMax(m_progresso.total);
  ProgressBar1->SetPosition(m_progresso.atual);
}
