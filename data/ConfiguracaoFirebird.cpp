#include "data/ConfiguracaoFirebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <clocale>
#include <memory>
#include <mutex>

#include "cargabal/log/Log.h"

#ifndef Q_OS_WIN
#include <langinfo.h>
#include <unistd.h>
#endif

namespace {

std::once_flag g_uma;
// Lives until the program ends: the client may read databases.conf again on later attaches.
std::unique_ptr<QTemporaryDir> g_pasta;
int g_tempoLimite = 0;

#ifndef Q_OS_WIN
// Debian's Firebird 3 keeps its configuration here; its plugins and messages stay in fixed folders
// whatever FIREBIRD says, so only the configuration moves.
const char* const kPastaInstalacao = "/etc/firebird/3.0";

// The character-set module (WIN1252, ISO8859_1 and their collations, common in shops' databases) is
// loaded from FIREBIRD's own intl folder, and only from a file that is really there: a link to the
// installation's is refused ("CHARACTER SET WIN1252 is not installed"). So the module and its list are
// copied; without them only UTF8 and the built-in sets work.
void copiarConjuntosDeCaracteres(const QString& pasta) {
  const QDir lib(QStringLiteral("/usr/lib"));
  for (const QString& arquitetura : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QDir intl(lib.filePath(arquitetura + QStringLiteral("/firebird/3.0/intl")));
    if (!intl.exists(QStringLiteral("libfbintl.so")) || !intl.exists(QStringLiteral("fbintl.conf"))) continue;
    const QDir destino(pasta + QStringLiteral("/intl"));
    if (!QDir().mkpath(destino.path())) return;
    for (const QString& nome : {QStringLiteral("libfbintl.so"), QStringLiteral("fbintl.conf")})
      QFile::copy(intl.filePath(nome), destino.filePath(nome));
    return;
  }
}

bool escrever(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         arquivo.write(conteudo) == conteudo.size();
}

// A setting written before the include wins over the installation's: the client keeps the first.
QByteArray incluirInstalacao(const QString& nome) {
  const QString original = QString::fromLatin1(kPastaInstalacao) + u'/' + nome;
  return QFileInfo::exists(original) ? "include " + QFile::encodeName(original) + '\n' : QByteArray();
}

const char kCabecalho[] = "# Configuração do cliente Firebird deste processo (Corvan Balança).\n";
const char kArquivoDono[] = "processo";

// This process as the owner file names it: its id and its start time (in clock ticks after the boot),
// so that a later process with the same id does not pass for it.
QByteArray identidade(qint64 processo) {
  QFile estado(QStringLiteral("/proc/%1/stat").arg(processo));
  if (!estado.open(QIODevice::ReadOnly)) return {};
  const QByteArray linha = estado.readAll();
  // The name in parentheses may hold blanks; the fields after it are plain numbers.
  const qsizetype fim = linha.lastIndexOf(')');
  if (fim < 0) return {};
  const QList<QByteArray> campos = linha.mid(fim + 2).split(' ');
  // starttime is field 22 of the whole line, the 20th after the name.
  return campos.size() > 19 ? QByteArray::number(processo) + ' ' + campos[19] : QByteArray();
}

// The folders that a process killed before its end left behind (SIGKILL, a crash, a power cut): each
// names its owner in kArquivoDono. Only a folder of this user, with this program's firebird.conf, whose
// owner is no longer running, is removed; any other is left alone.
void removerSobras() {
  const QDir temporaria = QDir::temp();
  const QFileInfoList pastas = temporaria.entryInfoList({QStringLiteral("corvan-firebird-??????")},
                                                        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& pasta : pastas) {
    if (pasta.isSymLink() || pasta.ownerId() != ::getuid()) continue;
    QFile conf(pasta.filePath() + QStringLiteral("/firebird.conf"));
    QFile dono(pasta.filePath() + u'/' + QString::fromLatin1(kArquivoDono));
    if (!conf.open(QIODevice::ReadOnly) || !conf.read(sizeof kCabecalho - 1).startsWith(kCabecalho) ||
        !dono.open(QIODevice::ReadOnly))
      continue;
    const QByteArray nome = dono.read(64).trimmed();
    bool numero = false;
    const qint64 processo = nome.split(' ').value(0).toLongLong(&numero);
    if (!numero || processo <= 0 || identidade(processo) == nome) continue;  // still running
    QDir(pasta.filePath()).removeRecursively();
  }
}

// The Firebird client takes the database's name, the login and the role in the character set of the
// process's LC_CTYPE and turns them into UTF-8 (Qt hands them over in UTF-8, its local 8-bit encoding
// on Unix). Under cron (no LANG), LANG=C or LC_ALL=POSIX that set is ASCII, and an accent in a path
// ends the attach with "Cannot transliterate character between character sets". LC_CTYPE alone
// becomes UTF-8 for the process then, so the names reach the client as they are; messages, dates and
// numbers keep the environment's locale.
void nomesEmUtf8() {
  const char* conjunto = nl_langinfo(CODESET);
  if (conjunto && (qstricmp(conjunto, "UTF-8") == 0 || qstricmp(conjunto, "utf8") == 0)) return;
  for (const char* nome : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "pt_BR.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, nome)) {
      qCInfo(lcBanco).noquote() << QStringLiteral(
                                       "Caracteres do ambiente em %1: LC_CTYPE do processo passou a %2 para "
                                       "os nomes de arquivo e o login do cliente Firebird")
                                       .arg(QString::fromLatin1(conjunto ? conjunto : "?"),
                                            QString::fromLatin1(nome));
      return;
    }
  }
  qCWarning(lcBanco).noquote()
      << QStringLiteral(
             "Nenhum locale UTF-8 instalado: caminhos e logins com acento podem falhar no cliente "
             "Firebird (LC_CTYPE em %1)")
             .arg(QString::fromLatin1(conjunto ? conjunto : "?"));
}

void preparar(int segundos) {
  nomesEmUtf8();
  if (qEnvironmentVariableIsSet("FIREBIRD")) {
    qCInfo(lcBanco).noquote() << QStringLiteral(
                                     "Configuração do cliente Firebird: a da variável FIREBIRD (%1)")
                                     .arg(qEnvironmentVariable("FIREBIRD"));
    return;
  }
  if (!QFileInfo::exists(QString::fromLatin1(kPastaInstalacao) + QStringLiteral("/firebird.conf"))) {
    qCInfo(lcBanco).noquote() << QStringLiteral(
                                     "Configuração do cliente Firebird: a da instalação (%1 não existe)")
                                     .arg(QString::fromLatin1(kPastaInstalacao));
    return;
  }
  const auto semPropria = [](const QString& motivo) {
    qCWarning(lcBanco).noquote()
        << QStringLiteral(
               "Configuração própria do cliente Firebird não criada (%1): vale a da instalação, "
               "e o banco embutido não é compartilhado entre a janela e o cargabal")
               .arg(motivo);
  };
  removerSobras();
  auto pasta =
      std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("corvan-firebird-XXXXXX")));
  if (!pasta->isValid()) return semPropria(pasta->errorString());
  const QByteArray firebird = QByteArray(kCabecalho) +
                              "ServerMode = SuperClassic\n"
                              "ConnectionTimeout = " +
                              QByteArray::number(segundos) + '\n' +
                              incluirInstalacao(QStringLiteral("firebird.conf"));
  if (!escrever(pasta->filePath(QStringLiteral("firebird.conf")), firebird) ||
      !escrever(pasta->filePath(QStringLiteral("databases.conf")),
                incluirInstalacao(QStringLiteral("databases.conf"))) ||
      !escrever(pasta->filePath(QStringLiteral("plugins.conf")),
                incluirInstalacao(QStringLiteral("plugins.conf"))) ||
      !escrever(pasta->filePath(QString::fromLatin1(kArquivoDono)),
                identidade(QCoreApplication::applicationPid()) + '\n'))
    return semPropria(QStringLiteral("não foi possível gravar em %1").arg(pasta->path()));
  copiarConjuntosDeCaracteres(pasta->path());
  qputenv("FIREBIRD", QFile::encodeName(pasta->path()));
  qCInfo(lcBanco).noquote() << QStringLiteral(
                                   "Configuração própria do cliente Firebird: %1 (ServerMode = SuperClassic, "
                                   "ConnectionTimeout = %2, inclui a de %3)")
                                   .arg(pasta->path())
                                   .arg(segundos)
                                   .arg(QString::fromLatin1(kPastaInstalacao));
  g_pasta = std::move(pasta);
  g_tempoLimite = segundos;
}
#endif

}  // namespace

void PrepararConfiguracaoFirebird(int tempoLimiteSegundos) {
#ifdef Q_OS_WIN
  Q_UNUSED(tempoLimiteSegundos);
#else
  std::call_once(g_uma, [&] { preparar(tempoLimiteSegundos); });
#endif
}

QString PastaConfiguracaoFirebird() {
  return g_pasta ? g_pasta->path() : QString();
}

int TempoLimiteConfiguracaoFirebird() {
  return g_tempoLimite;
}
