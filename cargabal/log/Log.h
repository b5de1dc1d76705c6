#pragma once

#include <QLoggingCategory>
#include <QString>

// The log's categories, one per area, each quiet below warnings unless switched on (`cargabal -v`, the
// window's log file, or QT_LOGGING_RULES="cargabal.*.debug=true"):
//   cargabal.banco   the connection file read, the server or file attached and in how long, the
//                    Firebird client's private configuration;
//   cargabal.carga   the loads written: files, sizes, products;
//   cargabal.cli     the command line's runs and why one was refused;
//   cargabal.janela  the window's start, its "Gerar" and "Salvar" and why one failed.
// No line ever carries a password: the connection never logs its parameters, and the handler blanks
// every secret registered through OcultarNoLog.
Q_DECLARE_LOGGING_CATEGORY(lcBanco)
Q_DECLARE_LOGGING_CATEGORY(lcCarga)
Q_DECLARE_LOGGING_CATEGORY(lcCli)
Q_DECLARE_LOGGING_CATEGORY(lcJanela)

namespace cargabal::log {

struct DestinoLog {
  // The debug and info lines of the program's categories go to standard error too (`-v`); otherwise
  // only warnings and errors do.
  bool detalhes = false;
  // A file that keeps every line from info up (the window's), renamed to ARQUIVO.1 (ARQUIVO.1 to
  // ARQUIVO.2 ...) when it passes `tamanhoMaximo` bytes, keeping `copias` old files; empty: none.
  QString arquivo;
  qint64 tamanhoMaximo = qint64{1024} * 1024;
  int copias = 3;
};

// Installs the process's message handler: every line of Qt's log (the program's categories and Qt's
// own warnings) goes to standard error, with the time, the level and the category; when standard error
// is the systemd journal's stream (JOURNAL_STREAM names it), with the journal's priority prefix and no
// time instead. Can be called again to change the destination.
void IniciarLog(const DestinoLog& destino);

// Switches the program's debug and info lines on standard error on or off (`-v`).
void DefinirDetalhes(bool detalhes);

// The log file in use; empty when there is none.
QString ArquivoLog();

// A secret (the connection's password) that the handler replaces by "****" in every line, whoever
// wrote it (a driver's warning included). Texts shorter than 3 characters are not registered.
void OcultarNoLog(const QString& segredo);

// One line as the handler writes it: "<3>cargabal.banco: texto" for the journal, else
// "2026-12-13 18:20:01.123 aviso cargabal.banco: texto". Without a line break at the end.
QString FormatarLinha(QtMsgType tipo, const char* categoria, const QString& texto, bool diario);

}  // namespace cargabal::log
