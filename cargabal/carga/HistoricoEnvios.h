#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace cargabal {

// How long and how large a load folder's history may grow.
struct LimitesHistorico {
  static constexpr int kDiasPadrao = 90;
  static constexpr int kMaisDias = 36500;

  int dias = kDiasPadrao;                  // entries older than this are pruned by the runs
  qint64 bytes = qint64{8} * 1024 * 1024;  // the file is never larger than this

  // `dias` (the shop's setting), unless the environment variable CARGABAL_HISTORICO_DIAS says another
  // number; a value of it that is not a number of days is told through qWarning and not used.
  static LimitesHistorico DoAmbiente(int dias = kDiasPadrao);
  // A number of days as a setting writes it: a whole number from 1 to kMaisDias; none otherwise.
  static std::optional<int> DiasDoTexto(const QString& texto);
};

// The history of what was sent from a load folder: ".cargabal-historico" beside the load, one JSON object
// per line (UTF-8, LF), one line per run that wrote a load there, oldest first. Lines are only appended;
// the runs themselves drop the entries older than the days kept and, oldest first, the ones that would
// make the file larger than its bound (an entry alone larger than a tenth of the bound keeps only the
// first products, with "produtosOmitidos"). A file that is not such lines (edited by hand) is told
// through qWarning, kept aside as ".cargabal-historico.danificado" and a new one is started.
class HistoricoEnvios {
 public:
  static QString NomeArquivo();

  // Appends `entrada` with "quando" (local date and time with its offset), "usuario" and "computador"
  // added in front. Throws EErroGravacao.
  static void Registrar(const QString& pasta, QJsonObject entrada, const LimitesHistorico& limites,
                        const QDateTime& agora = QDateTime::currentDateTime());

  // The entries of the folder, oldest first; none without a history. Throws ECargaDanificada naming the
  // file when it is not a history (a line that is not a JSON object).
  static std::vector<QJsonObject> Ler(const QString& pasta);

  // Whether the entry tells of product `codigo` (sent or removed).
  static bool Cita(const QJsonObject& entrada, int32_t codigo);
};

}  // namespace cargabal
