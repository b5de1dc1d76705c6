/*
 * Turns the command line into checked option values and reads the items document. Opcoes walks the
 * arguments once, after NomeLongo has spelled each common switch in full, and keeps each option's
 * value under its name. The free functions then read single options (PastaDeSaida, EsperaDaOpcao,
 * PosicaoDoItem, ModeloDaOpcao) and throw EUso on a bad one. LerDocumento gathers the document's
 * bytes from a file or standard input, keeping free room after them, and CarregarItens hands that
 * array to LerItensJson.
 */
#include "cli/Opcoes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "cargabal/modelo/Modelos.h"
#include "cli/Execucao.h"
#include "cli/LeitorItensJson.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace cargabal::cli {

QString NomeLongo(const QString& argumento) {
  if (argumento == QLatin1String("-q") || argumento == QLatin1String("--quiet"))
    return QStringLiteral("--silencioso");
  if (argumento == QLatin1String("-v")) return QStringLiteral("--detalhes");
  return argumento;
}

// semValor is taken by value, so adding the common switches leaves the caller's list alone. The
// switch test comes first, so a name in both lists is handled as a switch.
Opcoes::Opcoes(const QStringList& argumentos, const QStringList& comValor, QStringList semValor) {
  semValor << Execucao::ChavesComuns();
  for (qsizetype i = 0; i < argumentos.size(); ++i) {
    const QString argumento = NomeLongo(argumentos[i]);
    // Only the "--name" form passes. A bare "--" and any word not starting with "--" are refused,
    // and short spellings have already been lengthened by NomeLongo.
    if (!argumento.startsWith(QLatin1String("--")) || argumento.size() == 2)
      throw EUso(QStringLiteral("argumento inesperado: \"%1\"").arg(argumento));
    const qsizetype igual = argumento.indexOf(u'=');
    // For "--pasta=x", igual is 7, so the name is mid(2, 5), "pasta", and the value below is
    // mid(8), "x". Without '=' the whole rest of the argument is the name.
    const QString nome = argumento.mid(2, igual < 0 ? -1 : igual - 2);
    if (!comValor.contains(nome) && !semValor.contains(nome))
      throw EUso(QStringLiteral("opção desconhecida: --%1").arg(nome));
    if (m_valores.contains(nome))
      throw EUso(QStringLiteral("a opção --%1 foi dada mais de uma vez").arg(nome));
    if (semValor.contains(nome)) {
      if (igual >= 0) throw EUso(QStringLiteral("a opção --%1 não recebe valor").arg(nome));
      m_valores.insert(nome, QString());
    } else if (igual >= 0) {
      // An empty value after '=' ("--pasta=") is kept as an empty string and counts as given.
      m_valores.insert(nome, argumento.mid(igual + 1));
    } else {
      if (i + 1 >= argumentos.size()) throw EUso(QStringLiteral("falta o valor da opção --%1").arg(nome));
      // The next argument is taken as the value whatever it looks like, even one starting with
      // "--".
      m_valores.insert(nome, argumentos[++i]);
    }
  }
}

QString Opcoes::obrigatoria(const QString& nome) const {
  // An option given with an empty value passes; only one never given is refused.
  if (!tem(nome)) throw EUso(QStringLiteral("falta a opção --%1").arg(nome));
  return valor(nome);
}

QString PastaDeSaida(const QString& pasta) {
  if (pasta.contains(u'\n') || pasta.contains(u'\r'))
    throw EUso(
        QStringLiteral("a pasta de saída tem uma quebra de linha no nome; a lista de arquivos gravados "
                       "mostra um caminho por linha. Use uma pasta sem quebra de linha no nome."));
  return pasta;
}

std::chrono::milliseconds EsperaDaOpcao(const Opcoes& opcoes) {
  // The result is returned as seconds, which convert exactly to milliseconds.
  if (!opcoes.tem(QStringLiteral("esperar"))) return std::chrono::seconds(60);
  bool ok = false;
  // Surrounding blanks are trimmed before the number is read. The upper bound is one day, 86400
  // seconds.
  const int segundos = opcoes.valor(QStringLiteral("esperar")).trimmed().toInt(&ok);
  if (!ok || segundos < 0 || segundos > 24 * 60 * 60)
    throw EUso(QStringLiteral("--esperar precisa de um número de segundos entre 0 e 86400: \"%1\"")
                   .arg(opcoes.valor(QStringLiteral("esperar"))));
  return std::chrono::seconds(segundos);
}

int PosicaoDoItem(const QString& texto) {
  bool ok = false;
  const int posicao = texto.toInt(&ok);
  if (!ok || posicao < 1)
    throw EUso(
        QStringLiteral("--item espera a posição do item na lista, contando de 1; recebeu \"%1\"").arg(texto));
  return posicao;
}

void ExigirItemNaCarga(int item, int32_t quantidade) {
  // Only the upper bound is checked here; PosicaoDoItem already refuses positions below 1.
  if (item > quantidade)
    throw EUso(
        QStringLiteral("--item %1: a carga tem %2")
            .arg(item)
            .arg(quantidade == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 itens").arg(quantidade)));
}

TVektoCargaBalModelo ModeloDaOpcao(const QString& nome) {
  if (auto modelo = ModeloPorNome(nome)) return *modelo;
  QStringList nomes;
  // The error lists every enumeration name, so the user sees which names are valid.
  for (std::string_view n : NomesEnumeracao<TVektoCargaBalModelo>::kNomes)
    nomes.append(QString::fromLatin1(n.data(), n.size()));
  throw EUso(QStringLiteral("modelo desconhecido: \"%1\" (modelos: %2)").arg(nome, nomes.join(u", ")));
}

namespace {

// The limit is shown in MiB: 1 << 30 shifted right by 20 is 1024.
QString documentoGrandeDemais(const QString& arquivo) {
  return QStringLiteral(
             "O arquivo de itens \"%1\" passa de %2 MiB, o máximo que o programa lê; nada foi gravado.")
      .arg(arquivo)
      .arg(kTamanhoMaximoDocumento >> 20);
}

}  // namespace

QByteArray LerDocumento(const QString& arquivo) {
  QFile entrada;
  bool aberto = false;
  if (arquivo == QLatin1String("-")) {
#ifdef Q_OS_WIN
    _setmode(_fileno(stdin), _O_BINARY);  // the document is UTF-8 bytes, not console text
#endif
    aberto = entrada.open(stdin, QIODevice::ReadOnly);
  } else {
    const QFileInfo info(arquivo);
    // Existence and being a folder are checked before opening, so these cases get their own
    // messages instead of the open error.
    if (!info.exists())
      throw ErroCargaBal(QStringLiteral("O arquivo de itens \"%1\" não existe.").arg(arquivo));
    if (info.isDir())
      throw ErroCargaBal(QStringLiteral("\"%1\" é uma pasta, não um arquivo de itens.").arg(arquivo));
    entrada.setFileName(arquivo);
    aberto = entrada.open(QIODevice::ReadOnly);
  }
  if (!aberto)
    throw ErroCargaBal(QStringLiteral("Não foi possível abrir o arquivo de itens \"%1\": %2")
                           .arg(arquivo, entrada.errorString()));
  // Read in pieces up to the limit, with room left after the text for the JSON reader's wide steps.
  // A regular file's size is known up front. A stream or a device may never end, but no JSON
  // document holds a NUL byte: its reading stops at the first one (/dev/zero ends at once) and the
  // reader reports the fault at its place.
  constexpr qsizetype kPedaco = qsizetype(1) << 20;
  constexpr qsizetype kFolga = 64;
  QByteArray documento;
  // A regular file over the limit is refused before any byte is read.
  if (entrada.size() > kTamanhoMaximoDocumento) throw ErroCargaBal(documentoGrandeDemais(arquivo));
  // A file is read into room for all of it (one byte more, for the read that finds its end).
  documento.reserve((entrada.isSequential() ? kPedaco : entrada.size() + 1) + kFolga);
  for (;;) {
    // When kFolga spare bytes or fewer are left, the capacity doubles. It is capped at the limit
    // plus one piece plus the room, which is the most a document can reach before the size check
    // below throws.
    if (documento.capacity() - documento.size() <= kFolga)
      documento.reserve(std::min(documento.capacity() * 2, kTamanhoMaximoDocumento + kPedaco + kFolga));
    const qsizetype antes = documento.size();
    // Each read stops kFolga bytes short of the capacity, so the room after the text always stays
    // free. For a 10-byte file the reserve is 75 bytes. The first read asks for 11 and gets 10;
    // the second asks for 1 and gets 0, which ends the loop without growing the array.
    const qsizetype pedaco = std::min(kPedaco, documento.capacity() - antes - kFolga);
    documento.resize(antes + pedaco);
    const qint64 lidos = entrada.read(documento.data() + antes, pedaco);
    // The array is cut back to the bytes actually read before any error is thrown, so it never
    // holds unread bytes.
    documento.resize(antes + std::max<qint64>(lidos, 0));
    if (lidos < 0)
      throw ErroCargaBal(QStringLiteral("Não foi possível ler o arquivo de itens \"%1\": %2")
                             .arg(arquivo, entrada.errorString()));
    if (lidos == 0) break;
    // The bytes up to and including the NUL are kept, so the JSON reader finds the NUL and reports
    // its place.
    if (entrada.isSequential() && std::memchr(documento.constData() + antes, 0, static_cast<size_t>(lidos)))
      break;
    if (documento.size() > kTamanhoMaximoDocumento) throw ErroCargaBal(documentoGrandeDemais(arquivo));
  }
  return documento;
}

std::unique_ptr<TVektoCargaBalItens> CarregarItens(const QString& arquivo) {
  // The array is passed whole, so LerItensJson takes its spare capacity, at least kFolga bytes, as
  // the room after the text.
  return LerItensJson(LerDocumento(arquivo));
}

}  // namespace cargabal::cli
