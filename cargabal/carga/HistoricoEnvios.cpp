/*
 * Keeps an append-only log, one JSON object per line, of the load runs made into a folder, and
 * reads it back. Registrar stamps an entry with time, user and host and cuts its product list when
 * the entry alone is too big. It then reads the existing lines, setting aside a file whose lines
 * are not all JSON objects, drops old entries and then the oldest while over the byte bound, and
 * either appends or rewrites the whole file. Ler parses the same lines but throws instead of
 * setting the file aside, Cita searches one entry for a product code, and LimitesHistorico
 * supplies the day count, which the environment may override.
 */
#include "cargabal/carga/HistoricoEnvios.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>
#include <optional>

#include "cargabal/gravacao/ArquivoDaPasta.h"
#include "cargabal/gravacao/GravacaoArquivo.h"
#include "cargabal/modelo/EVektoCargaBal.h"

namespace cargabal {
namespace {

// "/srv/cargas" becomes "/srv/cargas/", while a folder already ending in either separator is kept
// as it is.
QString ComSeparador(const QString& pasta) {
  return pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta : pasta + u'/';
}

// The lines of the file, each a JSON object; none when a line is not.
std::optional<QList<QByteArray>> Linhas(const QByteArray& conteudo) {
  QList<QByteArray> linhas;
  for (const QByteArray& linha : conteudo.split('\n')) {
    // Blank lines are skipped, including the empty piece that split leaves after the final LF.
    if (linha.isEmpty()) continue;
    QJsonParseError erro{};
    // A single line that is not an object (an array, a number, broken JSON) rejects the whole
    // file, not just that line.
    if (!QJsonDocument::fromJson(linha, &erro).isObject()) return std::nullopt;
    linhas.append(linha);
  }
  // Text not ending in LF counts as cut short: "{}\n{\"a\":1}" is refused even though both lines
  // parse.
  if (!conteudo.isEmpty() && !conteudo.endsWith('\n')) return std::nullopt;
  return linhas;
}

QString Usuario() {
  // The first non-empty of the three variables wins; with none set, "usuario" is written as an
  // empty string.
  for (const char* nome : {"USER", "USERNAME", "LOGNAME"}) {
    QString valor = qEnvironmentVariable(nome);
    if (!valor.isEmpty()) return valor;
  }
  return {};
}

}  // namespace

LimitesHistorico LimitesHistorico::DoAmbiente(int dias) {
  LimitesHistorico limites;
  limites.dias = dias;
  const QString variavel = qEnvironmentVariable("CARGABAL_HISTORICO_DIAS");
  // An unset or empty variable is silent; only a present but invalid value is warned about.
  if (variavel.isEmpty()) return limites;
  if (const std::optional<int> doAmbiente = DiasDoTexto(variavel)) {
    limites.dias = *doAmbiente;
  } else {
    qWarning().noquote()
        << QStringLiteral(
               "A variável de ambiente CARGABAL_HISTORICO_DIAS=\"%1\" não é um número de dias "
               "(um número inteiro de 1 a %2): o histórico das cargas guarda %3 dias.")
               .arg(variavel)
               .arg(kMaisDias)
               .arg(dias);
  }
  return limites;
}

std::optional<int> LimitesHistorico::DiasDoTexto(const QString& texto) {
  bool ok = false;
  // Surrounding spaces are ignored, so " 30 " gives 30, while "0", "30.5" and "36501" give none.
  const int dias = texto.trimmed().toInt(&ok);
  if (!ok || dias < 1 || dias > kMaisDias) return std::nullopt;
  return dias;
}

QString HistoricoEnvios::NomeArquivo() {
  return QStringLiteral(".cargabal-historico");
}

void HistoricoEnvios::Registrar(const QString& pasta, QJsonObject entrada, const LimitesHistorico& limites,
                                const QDateTime& agora) {
  const QString caminho = ComSeparador(pasta) + NomeArquivo();
  QJsonObject linha{
      {QStringLiteral("quando"), agora.toOffsetFromUtc(agora.offsetFromUtc()).toString(Qt::ISODate)},
      {QStringLiteral("usuario"), Usuario()},
      {QStringLiteral("computador"), QSysInfo::machineHostName()}};
  // Keys of `entrada` overwrite the three stamped ones on a clash.
  for (auto it = entrada.begin(); it != entrada.end(); ++it) linha.insert(it.key(), it.value());
  QByteArray nova = QJsonDocument(linha).toJson(QJsonDocument::Compact) + '\n';
  // One entry never takes more than a tenth of the bound: its first products only.
  const qint64 maiorEntrada = limites.bytes / 10;
  // Only an array under "produtos" is cut; an oversized entry without one is written whole.
  if (nova.size() > maiorEntrada && linha.value(QStringLiteral("produtos")).isArray()) {
    QJsonArray produtos = linha.value(QStringLiteral("produtos")).toArray();
    const qsizetype total = produtos.size();
    while (!produtos.isEmpty() && nova.size() > maiorEntrada) {
      // Halving each round: 1000 products become 500, then 250, until the line fits or the array
      // is empty; "produtosOmitidos" then holds 1000 - 250 = 750.
      const qsizetype manter = produtos.size() / 2;
      while (produtos.size() > manter) produtos.removeLast();
      linha.insert(QStringLiteral("produtos"), produtos);
      linha.insert(QStringLiteral("produtosOmitidos"), static_cast<qint64>(total - produtos.size()));
      nova = QJsonDocument(linha).toJson(QJsonDocument::Compact) + '\n';
    }
  }

  QList<QByteArray> linhas;
  if (QFileInfo::exists(caminho)) {
    const QByteArray conteudo = LerArquivoDaPasta(caminho);
    if (const auto lidas = Linhas(conteudo)) {
      linhas = *lidas;
    } else {
      // A previous ".danificado" is removed first so the rename has a free name; the lines stay
      // empty, so the new file starts with this entry alone.
      const QString aParte = caminho + QStringLiteral(".danificado");
      QFile::remove(aParte);
      QFile::rename(caminho, aParte);
      qWarning().noquote() << QStringLiteral(
                                  "O histórico do que foi enviado às balanças \"%1\" está danificado: ele "
                                  "foi guardado como \"%2\" e um novo foi começado.")
                                  .arg(QDir::toNativeSeparators(caminho), QDir::toNativeSeparators(aParte));
    }
  }
  // Entries older than the days kept leave, then the oldest ones while the file would pass its bound.
  const QDateTime limite = agora.addDays(-limites.dias);
  // Counts leading entries to drop: those older than the limit or whose "quando" does not parse,
  // stopping at the first recent one.
  qsizetype primeira = 0;
  while (primeira < linhas.size()) {
    const QDateTime quando = QDateTime::fromString(
        QJsonDocument::fromJson(linhas[primeira]).object().value(QStringLiteral("quando")).toString(),
        Qt::ISODate);
    if (quando.isValid() && quando >= limite) break;
    ++primeira;
  }
  // Each kept line counts its LF: bound 100, new entry 30, lines of 40 and 50 give 30 + 41 + 51 =
  // 122, so the first goes and 81 remain.
  qint64 tamanho = nova.size();
  for (qsizetype i = primeira; i < linhas.size(); ++i) tamanho += linhas[i].size() + 1;
  while (primeira < linhas.size() && tamanho > limites.bytes) tamanho -= linhas[primeira++].size() + 1;
  // Appending is only possible when nothing is dropped and the file is still there; a file just
  // renamed aside takes the rewrite path.
  if (primeira == 0 && QFileInfo::exists(caminho)) {
    // Nothing to prune: the entry is appended.
    QFile arquivo(caminho);
    // A failed open, a short write or a failed flush is thrown with Qt's error text.
    if (!arquivo.open(QIODevice::Append) || arquivo.write(nova) != nova.size() || !arquivo.flush())
      throw EErroGravacao(QStringLiteral("Não foi possível acrescentar ao histórico \"%1\": %2")
                              .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
    return;
  }
  QByteArray conteudo;
  for (qsizetype i = primeira; i < linhas.size(); ++i) conteudo += linhas[i] + '\n';
  // With lines dropped or no file yet, the survivors and the new entry are written as the whole
  // file.
  GravarArquivoInteiro(caminho, conteudo + nova);
}

std::vector<QJsonObject> HistoricoEnvios::Ler(const QString& pasta) {
  const QString caminho = ComSeparador(pasta) + NomeArquivo();
  std::vector<QJsonObject> entradas;
  // No history file is no error: an empty list.
  if (!QFileInfo::exists(caminho)) return entradas;
  const auto linhas = Linhas(LerArquivoDaPasta(caminho));
  if (!linhas)
    throw ECargaDanificada(QStringLiteral("%1: o histórico está danificado (uma linha não é um objeto JSON)")
                               .arg(QDir::toNativeSeparators(caminho)));
  // Every line was checked by Linhas, so each converts to its object.
  for (const QByteArray& linha : *linhas) entradas.push_back(QJsonDocument::fromJson(linha).object());
  return entradas;
}

bool HistoricoEnvios::Cita(const QJsonObject& entrada, int32_t codigo) {
  // Both lists are searched; an entry lacking one gives an empty array there.
  for (const QString& lista : {QStringLiteral("produtos"), QStringLiteral("removidos")})
    for (const QJsonValue p : entrada.value(lista).toArray())
      if (p.toObject().value(QStringLiteral("codigo")).toInteger() == codigo) return true;
  return false;
}

}  // namespace cargabal
