/*
 * Routes every Qt log message through one process-wide handler that blanks registered secrets,
 * writes the line to standard error and, when a file is configured, appends it there with
 * size-based rotation. All of it works on one heap `Estado` whose mutex guards every field.
 * `IniciarLog` sets the destination and installs the handler; until then nothing reaches
 * `tratador`. `DefinirDetalhes` and `OcultarNoLog` change that state later. The filter rules set
 * by `aplicarRegras` decide which category lines reach the handler at all, and the handler then
 * picks between standard error and the file.
 */
#include "cargabal/log/Log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <mutex>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

// Each category starts at warnings and up; `aplicarRegras` lowers the threshold for all
// `cargabal.*` categories together.
Q_LOGGING_CATEGORY(lcBanco, "cargabal.banco", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCarga, "cargabal.carga", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCli, "cargabal.cli", QtWarningMsg)
Q_LOGGING_CATEGORY(lcJanela, "cargabal.janela", QtWarningMsg)

namespace cargabal::log {
namespace {

// `trava` guards every other field, since the handler can run on any thread that logs.
struct Estado {
  std::mutex trava;
  DestinoLog destino;
  bool diario = false;
  QFile arquivo;
  QStringList segredos;
};

// Never destroyed: Qt still logs while the program ends (plugins unloaded after main returns).
Estado& estado() {
  static Estado* const e = new Estado;
  return *e;
}

// systemd names the journal's stream of a service in JOURNAL_STREAM ("dispositivo:inode"); standard
// error is the journal only when it is that very file (a shell started from the service is not).
bool erroEhDiario() {
#ifdef Q_OS_WIN
  return false;
#else
  // The variable looks like "8:12345", which is compared with the device and inode of standard
  // error in that same form.
  const QByteArray fluxo = qgetenv("JOURNAL_STREAM");
  if (fluxo.isEmpty()) return false;
  struct stat info {};
  if (fstat(STDERR_FILENO, &info) != 0) return false;
  return fluxo == QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino));
#endif
}

// With `detalhes`, debug and info lines are let through. With only a file, info lines are let
// through so the file can keep them. Empty rules return each category to its warning default.
void aplicarRegras(const DestinoLog& destino) {
  if (destino.detalhes)
    QLoggingCategory::setFilterRules(QStringLiteral("cargabal.*.debug=true\ncargabal.*.info=true"));
  else if (!destino.arquivo.isEmpty())
    QLoggingCategory::setFilterRules(QStringLiteral("cargabal.*.info=true"));
  else
    QLoggingCategory::setFilterRules(QString());
}

bool ehAviso(QtMsgType tipo) {
  return tipo == QtWarningMsg || tipo == QtCriticalMsg || tipo == QtFatalMsg;
}

// Renames ARQUIVO.k to ARQUIVO.k+1, the oldest dropped, then ARQUIVO to ARQUIVO.1.
void girar(Estado& e) {
  const QString nome = e.destino.arquivo;
  e.arquivo.close();
  // With `copias` 3: ARQUIVO.3 is removed, .2 becomes .3, .1 becomes .2, then ARQUIVO becomes .1
  // and a fresh ARQUIVO is opened. If that open fails, the file stays closed and later writes are
  // skipped.
  QFile::remove(nome + u'.' + QString::number(e.destino.copias));
  for (int k = e.destino.copias - 1; k >= 1; --k)
    QFile::rename(nome + u'.' + QString::number(k), nome + u'.' + QString::number(k + 1));
  if (e.destino.copias > 0)
    QFile::rename(nome, nome + QStringLiteral(".1"));
  else
    QFile::remove(nome);
  e.arquivo.setFileName(nome);
  e.arquivo.open(QIODevice::WriteOnly | QIODevice::Append);
}

void gravarNoArquivo(Estado& e, const QString& linha) {
  if (!e.arquivo.isOpen()) return;
  e.arquivo.write(linha.toUtf8() + '\n');
  e.arquivo.flush();
  // The size is checked after the write, so the file can pass `tamanhoMaximo` by one line before
  // it is rotated.
  if (e.arquivo.size() > e.destino.tamanhoMaximo) girar(e);
}

void tratador(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensagem) {
  Estado& e = estado();
  const char* categoria = contexto.category ? contexto.category : "default";
  // 9 is the length of "cargabal.", so only the program's own categories count as ours.
  const bool nossa = qstrncmp(categoria, "cargabal.", 9) == 0;
  std::lock_guard<std::mutex> guarda(e.trava);
  QString texto = mensagem;
  // Secrets are replaced before either output is written, so neither standard error nor the file
  // holds them.
  for (const QString& segredo : e.segredos) texto.replace(segredo, QStringLiteral("****"));
  // Standard error gets every line under `-v`, otherwise warnings and worse, plus any line from a
  // category that is not the program's own, such as Qt's.
  if (e.destino.detalhes || ehAviso(tipo) || !nossa) {
    const QByteArray linha = FormatarLinha(tipo, categoria, texto, e.diario).toUtf8() + '\n';
    std::fwrite(linha.constData(), 1, static_cast<size_t>(linha.size()), stderr);
    std::fflush(stderr);
  }
  // The file keeps everything except debug lines, which it keeps only under `detalhes`.
  if (tipo != QtDebugMsg || e.destino.detalhes)
    gravarNoArquivo(e, FormatarLinha(tipo, categoria, texto, false));
  // The fatal line is already flushed to both outputs before the process aborts.
  if (tipo == QtFatalMsg) std::abort();
}

}  // namespace

QString FormatarLinha(QtMsgType tipo, const char* categoria, const QString& texto, bool diario) {
  // The journal's priorities (sd-daemon.h): 7 debug, 6 info, 4 warning, 3 error, 2 critical.
  const char* nome = "";
  int prioridade = 6;
  switch (tipo) {
    case QtDebugMsg:
      nome = "depuração";
      prioridade = 7;
      break;
    case QtInfoMsg:
      nome = "info";
      prioridade = 6;
      break;
    case QtWarningMsg:
      nome = "aviso";
      prioridade = 4;
      break;
    case QtCriticalMsg:
      nome = "erro";
      prioridade = 3;
      break;
    case QtFatalMsg:
      nome = "fatal";
      prioridade = 2;
      break;
  }
  const QString origem = QString::fromUtf8(categoria) + QStringLiteral(": ") + texto;
  // The journal form drops the time and the level name, because the numeric prefix carries the
  // level.
  if (diario) return u'<' + QString::number(prioridade) + u'>' + origem;
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + u' ' +
         QString::fromUtf8(nome) + u' ' + origem;
}

void IniciarLog(const DestinoLog& destino) {
  Estado& e = estado();
  {
    std::lock_guard<std::mutex> guarda(e.trava);
    e.destino = destino;
    // Checked again on every call, since standard error may differ from one call to the next.
    e.diario = erroEhDiario();
    e.arquivo.close();
    if (!destino.arquivo.isEmpty()) {
      e.arquivo.setFileName(destino.arquivo);
      // A file that cannot be opened is cleared from the destination, so `ArquivoLog` reports none
      // and no info rule is set for it. The check below compares it with the path that was asked
      // for.
      if (!e.arquivo.open(QIODevice::WriteOnly | QIODevice::Append)) e.destino.arquivo.clear();
    }
  }
  // Installed after the lock is released, because the warning below goes through `tratador`, which
  // takes `trava`, and `std::mutex` is not recursive.
  qInstallMessageHandler(tratador);
  aplicarRegras(e.destino);
  if (!destino.arquivo.isEmpty() && e.destino.arquivo.isEmpty())
    qCWarning(lcJanela).noquote() << QStringLiteral("Não foi possível gravar o registro de eventos em %1: %2")
                                         .arg(destino.arquivo, e.arquivo.errorString());
}

void DefinirDetalhes(bool detalhes) {
  Estado& e = estado();
  DestinoLog destino;
  {
    std::lock_guard<std::mutex> guarda(e.trava);
    e.destino.detalhes = detalhes;
    // The destination is copied under the lock, and the rules are applied outside it.
    destino = e.destino;
  }
  aplicarRegras(destino);
}

QString ArquivoLog() {
  Estado& e = estado();
  std::lock_guard<std::mutex> guarda(e.trava);
  // The path is resolved against the working directory at the time of the call.
  return e.arquivo.isOpen() ? QFileInfo(e.destino.arquivo).absoluteFilePath() : QString();
}

void OcultarNoLog(const QString& segredo) {
  // Empty texts and texts of one or two characters are ignored, and a secret already held is not
  // added again.
  if (segredo.size() < 3) return;
  Estado& e = estado();
  std::lock_guard<std::mutex> guarda(e.trava);
  if (!e.segredos.contains(segredo)) e.segredos.append(segredo);
}

}  // namespace cargabal::log
