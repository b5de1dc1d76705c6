#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QString>
#include <vector>

class QPlainTextEdit;
class Mensagens;

// "Últimos envios": the last runs that wrote a load into a load folder, as the folder's history keeps
// them (cargabal/carga/HistoricoEnvios.h, the reader `cargabal historico` uses), told to the operator in
// Portuguese: when, who and on which computer, program and mode, model, files, the products sent with
// their old and new values, and the products told removed.

// How many runs the dialog shows.
inline constexpr int kUltimosEnviosMostrados = 20;

// The last `quantos` entries, newest first, one block per run separated by a blank line.
QString TextoUltimosEnvios(const std::vector<QJsonObject>& entradas, int quantos = kUltimosEnviosMostrados);

// The window's dialog over the text (object name "UltimosEnvios"); closed with "Fechar" or Esc.
class DialogoUltimosEnvios : public QDialog {
  Q_OBJECT
 public:
  DialogoUltimosEnvios(const QString& pasta, const std::vector<QJsonObject>& entradas, QWidget* pai);

  QPlainTextEdit* texto() const { return m_texto; }

 private:
  QPlainTextEdit* m_texto = nullptr;
};

// Reads the history of `pasta` and opens the dialog over `pai` (window-modal, not waiting for it to
// close). A folder without a history, or a history that cannot be read, is told through `mensagens`.
void MostrarUltimosEnvios(const QString& pasta, Mensagens& mensagens, QWidget* pai);
