/*
 * Reads the history length that the shop sets, from the key Dias of the section [Historico] in its
 * settings file, and passes it to LimitesHistorico::DoAmbiente as the base value. A missing file
 * or a missing key quietly keeps kDiasPadrao.
 */
#include "data/ConfiguracaoHistorico.h"

#include <QDebug>
#include <QDir>
#include <optional>

#include "data/LinhasIni.h"

cargabal::LimitesHistorico LimitesHistoricoDaLoja(const QString& arquivoConfiguracao) {
  using cargabal::LimitesHistorico;
  int dias = LimitesHistorico::kDiasPadrao;
  const QString valor =
      ValorIni(LinhasArquivoIni(arquivoConfiguracao), QStringLiteral("Historico"), QStringLiteral("Dias"));
  // An empty value (an absent key or "Dias=") skips the warning. Only a non-empty text that
  // DiasDoTexto rejects is reported.
  if (const std::optional<int> configurados = LimitesHistorico::DiasDoTexto(valor)) {
    dias = *configurados;
  } else if (!valor.isEmpty()) {
    qWarning().noquote()
        << QStringLiteral(
               "O arquivo de configurações \"%1\" diz Dias=%2 na seção [Historico], que não é "
               "um número de dias (um número inteiro de 1 a %3): o histórico das cargas "
               "guarda %4 dias.")
               .arg(QDir::toNativeSeparators(arquivoConfiguracao), valor)
               .arg(LimitesHistorico::kMaisDias)
               .arg(dias);
  }
  // Receives the file's days or the default; DoAmbiente decides the final limits.
  return LimitesHistorico::DoAmbiente(dias);
}

QString ArquivoConfiguracaoDaLoja(const QString& pastaEstado) {
  return QDir(pastaEstado).filePath(QStringLiteral("CorvanCargaBal.ini"));
}
