// What the next "Gerar" writes: the settings row's format and its folder, shown on the "Gerar Carga"
// tab, and the question when the "Configurações" tab shows another format, not saved.

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QScopedValueRollback>
#include <algorithm>
#include <exception>
#include <optional>

#include "app/Mensagens.h"
#include "app/U_CorvanCargaBal.h"
#include "data/Carga.h"
#include "data/RepositorioProdutos.h"

QString TF_CorvanCArgaBal::FormatoSalvo() const {
  return m_configuracao ? m_configuracao->cargaModelo : QString();
}

std::optional<cargabal::TVektoCargaBalModelo> TF_CorvanCArgaBal::ModeloSalvoOuAviso(const QString& semEle) {
  const std::optional<cargabal::TVektoCargaBalModelo> modelo = ModeloDoFormato(FormatoSalvo());
  if (!modelo)
    m_mensagens.informar(
        QStringLiteral("Nenhum formato de arquivo de carga está configurado. Escolha o modelo na aba "
                       "\"Configurações\" e clique em \"Salvar\"%1.")
            .arg(semEle));
  return modelo;
}

void TF_CorvanCArgaBal::LerConfiguracaoSalva() {
  m_configuracaoLida = false;
  m_configuracao.reset();
  m_configuracao = Repositorio().LerConfiguracao();
  m_configuracaoLida = true;
}

void TF_CorvanCArgaBal::MostrarProximaCarga() {
  const bool lida = m_configuracaoLida;
  const QString formato = FormatoSalvo();
  const std::optional<cargabal::TVektoCargaBalModelo> modelo = ModeloDoFormato(formato);
  QString texto;
  QString dica;
  bool alerta = true;
  if (!lida) {
    texto = QStringLiteral(
        "Próxima carga: formato desconhecido (as configurações não foram lidas do banco de "
        "dados).");
  } else if (!modelo) {
    texto = QStringLiteral(
        "Próxima carga: nenhum formato salvo. Escolha o modelo em \"Configurações\" e "
        "clique em \"Salvar\".");
  } else {
    // Until the operator chooses another format there, "Configurações" shows the saved one (a PC
    // without its settings file, or after another PC saved).
    const int salvo = cbxModelo->findText(formato, Qt::MatchExactly);
    if (!m_modeloEscolhido && salvo >= 0 && cbxModelo->currentIndex() != salvo) {
      const QScopedValueRollback<bool> programa(m_sincronizandoModelo, true);
      cbxModelo->setCurrentIndex(salvo);
    }
    const QString pasta = QDir::toNativeSeparators(PastaCarga(PastaExecutavel(), *modelo));
    const bool pendente = m_modeloEscolhido && cbxModelo->currentText() != formato;
    const QString inicio = QStringLiteral("Próxima carga: %1, em ").arg(formato);
    const QString fim =
        pendente
            ? QStringLiteral(" (\"%1\" em \"Configurações\" não foi salvo)").arg(cbxModelo->currentText())
            : QString();
    // A long folder gives up its middle, never the format or the end of the folder.
    const QFontMetrics medidas(lblProximaCarga->font());
    const int espaco = lblProximaCarga->width() - medidas.horizontalAdvance(inicio + fim) - 4;
    texto = inicio + medidas.elidedText(pasta, Qt::ElideMiddle, std::max(espaco, 80)) + fim;
    dica = QStringLiteral("O botão \"Gerar\" grava a carga %1 na pasta\n%2").arg(formato, pasta);
    alerta = pendente;
  }
  lblProximaCarga->setText(texto);
  lblProximaCarga->setToolTip(dica.isEmpty() ? texto : dica);
  QPalette cores = lblProximaCarga->palette();
  cores.setColor(QPalette::WindowText,
                 alerta ? QColor(0xA0, 0x10, 0x10) : palette().color(QPalette::WindowText));
  lblProximaCarga->setPalette(cores);
}

void TF_CorvanCArgaBal::AtualizarConfiguracaoSalva() {
  if (!m_repositorio || m_gerando) return;
  try {
    LerConfiguracaoSalva();
  } catch (const std::exception&) {
    // The line says the format is unknown; the next command reports the database's error.
  }
  MostrarProximaCarga();
}

bool TF_CorvanCArgaBal::ConfirmarFormatoSalvo(const QString& formato, const QString& pasta) {
  const QString escolhido = cbxModelo->currentText();
  if (!m_modeloEscolhido || escolhido == formato) return true;
  return m_mensagens.perguntar(
      QStringLiteral("A aba \"Configurações\" mostra o formato %1, que não foi salvo.\r\n"
                     "Esta carga será gravada no formato salvo, %2, na pasta %3.\r\n\r\n"
                     "Gerar a carga no formato %2?\r\n"
                     "(Para gerar no formato %1, responda não, clique em \"Salvar\" na aba "
                     "\"Configurações\" e clique em \"Gerar\" de novo.)")
          .arg(escolhido, formato, QDir::toNativeSeparators(pasta)));
}
