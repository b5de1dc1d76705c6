// The "Configurações" tab: the settings row and the settings file.

#include <QCheckBox>
#include <QComboBox>
#include <QScopedValueRollback>

#include "app/ArquivoIni.h"
#include "app/Mensagens.h"
#include "app/U_CorvanCargaBal.h"
#include "data/RepositorioProdutos.h"

namespace {

const QString kSecao = QStringLiteral("Configuracao");

struct ChaveCombo {
  const char* chave;
  QComboBox* TF_CorvanCArgaBal::*combo;
  QString ConfiguracaoBalanca::*coluna;
  const char* rotulo;
};

// The eight lists in the settings file's key order, with the column of the settings row each one
// fills; Monitorar follows them.
const ChaveCombo kCombos[] = {
    {"Modelo", &TF_CorvanCArgaBal::cbxModelo, &ConfiguracaoBalanca::cargaModelo, "Modelo"},
    {"Balanca", &TF_CorvanCArgaBal::cmbBalanca, &ConfiguracaoBalanca::balanca, "Balanca"},
    {"PortaSerial", &TF_CorvanCArgaBal::cmbPortaSerial, &ConfiguracaoBalanca::portaSerial, "Porta Serial"},
    {"BaudRate", &TF_CorvanCArgaBal::cmbBaudRate, &ConfiguracaoBalanca::baudRate, "Baud rate"},
    {"DataBits", &TF_CorvanCArgaBal::cmbDataBits, &ConfiguracaoBalanca::dataBits, "Data Bits"},
    {"Parity", &TF_CorvanCArgaBal::cmbParity, &ConfiguracaoBalanca::parity, "Parity"},
    {"StopBits", &TF_CorvanCArgaBal::cmbStopBits, &ConfiguracaoBalanca::stopBits, "Stop Bits"},
    {"HandShaking", &TF_CorvanCArgaBal::cmbHandShaking, &ConfiguracaoBalanca::handshaking, "Handshaking"},
};
const char* const kChaveMonitorar = "Monitorar";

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
  const QScopedValueRollback<bool> programa(m_sincronizandoModelo, true);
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
  for (const ChaveCombo& c : kCombos) {
    const QString valor = (this->*c.combo)->currentText();
    for (const ColunaConfiguracao& coluna : kColunasConfiguracao) {
      if (coluna.campo != c.coluna || valor.size() <= coluna.tamanho) continue;
      return QStringLiteral(
                 "O valor \"%1\" de \"%2\" tem %3 caracteres, mas cabem no máximo %4. "
                 "Corrija-o e salve de novo; nada foi gravado.")
          .arg(valor, QLatin1String(c.rotulo))
          .arg(valor.size())
          .arg(coluna.tamanho);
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
  // The row as it is now is the one updated (or, with none, a row 1 is inserted).
  LerConfiguracaoSalva();
  ConfiguracaoBalanca nova = m_configuracao.value_or(ConfiguracaoBalanca{});
  for (const ChaveCombo& c : kCombos) nova.*c.coluna = (this->*c.combo)->currentText();
  nova.monitorar = chbMonitorar->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
  Repositorio().GravarConfiguracao(m_configuracao, nova);
  GravarConfiguracao();
  LerConfiguracao();
  m_modeloEscolhido = false;
  AtualizarConfiguracaoSalva();
  m_mensagens.informar(QStringLiteral("Configurações Salvas!"));
}
