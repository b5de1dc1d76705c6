// The "Gerar" command and its progress display.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <optional>
#include <utility>
#include <vector>

#include "app/BarraProgresso.h"
#include "app/Mensagens.h"
#include "app/U_CorvanCargaBal.h"
#include "data/Carga.h"
#include "data/TDm_CorvanCargaBal.h"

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
        // A Filizola load keeps the item file only: the side files leave the folder in the same
        // replacement as the old load, never after it.
        VektoCargaBal1.ArquivosDescartados =
            *modelo == cargabal::modFilizola ? cargabal::ArquivosAuxiliaresFilizola() : QStringList();
        VektoCargaBal1.GerarArquivos(pasta);
        m_mensagens.informar(QStringLiteral("Arquivo gerado em") + QDir::toNativeSeparators(pasta));
        if (*modelo == cargabal::modToledoMGV5) {
          lblStatus->setText(TextoStatus());
          lblStatus->adjustSize();
          ProgressBar1->SetMax(0);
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
