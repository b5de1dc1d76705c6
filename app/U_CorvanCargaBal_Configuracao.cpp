// The "Configurações" tab: the settings row and the settings file.

#include <QCheckBox>
#include <QComboBox>
#include <QScopedValueRollback>

#include "app/ArquivoIni.h"
#include "app/Mensagens.h"
#include "app/U_CorvanCargaBal.h"
#include "data/TDm_CorvanCargaBal.h"

namespace {

const QString kSecao = QStringLiteral("Configuracao");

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
  cds.ApplyUpdates();
  GravarConfiguracao();
  LerConfiguracao();
  m_modeloEscolhido = false;
  MostrarProximaCarga();
  m_mensagens.informar(QStringLiteral("Configurações Salvas!"));
}
