#include "cargabal/gravacao/TrocaCarga.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "cargabal/gravacao/ArquivoDaPasta.h"
#include "cargabal/gravacao/Disco.h"
#include "cargabal/gravacao/GravacaoArquivo.h"
#include "cargabal/gravacao/TravaPasta.h"
#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/Modelos.h"

namespace cargabal {

std::function<void()> TrocaCarga::AposPasso;

namespace {

void Passo() {
  if (TrocaCarga::AposPasso) TrocaCarga::AposPasso();
}

const QString kDiario = QStringLiteral(".cargabal-troca");
const QString kDesfazer = QStringLiteral(".cargabal-troca-desfazer");
const QByteArray kCabecalho = "cargabal troca 1";

QString Anterior(const QString& nome) {
  return u'.' + nome + QStringLiteral(".anterior");
}

// One line per entry: S (replaced) or R (removed), whether an old file was there, the temporary
// name and the name, separated by tabs; then "fim" and the count, so that a journal cut short is
// never taken for a whole one.
QByteArray Serializar(const std::vector<TrocaCarga::Entrada>& entradas) {
  QByteArray texto = kCabecalho + '\n';
  for (const TrocaCarga::Entrada& e : entradas)
    texto += QByteArray(e.temporario.isEmpty() ? "R" : "S") + '\t' + (e.tinhaAntigo ? "1" : "0") + '\t' +
             e.temporario.toUtf8() + '\t' + e.nome.toUtf8() + '\n';
  return texto + "fim\t" + QByteArray::number(static_cast<qulonglong>(entradas.size())) + '\n';
}

// A journal names at most the files of one load: far below this.
constexpr qint64 kMaiorDiario = qint64(1) << 20;

// False for a journal cut short or edited; something under its name that is not a regular file of
// bounded size is refused (ECargaDanificada).
bool Ler(const QString& caminho, std::vector<TrocaCarga::Entrada>& entradas) {
  if (!QFileInfo::exists(caminho)) return false;
  const QList<QByteArray> linhas = LerArquivoDaPasta(caminho, kMaiorDiario).split('\n');
  // Header, entries, "fim N", and the empty text after the last line end.
  if (linhas.size() < 3 || linhas.first() != kCabecalho || !linhas.last().isEmpty()) return false;
  for (qsizetype i = 1; i + 2 < linhas.size(); ++i) {
    const QList<QByteArray> campos = linhas[i].split('\t');
    if (campos.size() != 4 || (campos[0] != "S" && campos[0] != "R")) return false;
    const QString nome = QString::fromUtf8(campos[3]);
    const QString temporario = QString::fromUtf8(campos[2]);
    // Names of this folder only: a journal never reaches outside it.
    if (nome.isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || temporario.contains(u'/') ||
        temporario.contains(u'\\') || (campos[0] == "S") == temporario.isEmpty())
      return false;
    entradas.push_back({temporario, nome, campos[1] == "1"});
  }
  return linhas[linhas.size() - 2] == "fim\t" + QByteArray::number(static_cast<qulonglong>(entradas.size()));
}

QString FalhaSubstituir(const QString& pasta, const QString& nome, const QString& motivo) {
  return QStringLiteral("Não foi possível substituir o arquivo \"%1\" (está aberto em outro programa?) [%2].")
      .arg(QDir::toNativeSeparators(pasta + nome), motivo);
}

QString Remover(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.exists() || arquivo.remove()) return {};
  return arquivo.errorString();
}

bool MesmoArquivo(const QString& a, const QString& b) {
  std::error_code erro;
  return std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                     std::filesystem::path(b.toStdU16String()), erro) &&
         !erro;
}

// The entries whose new file is neither under its temporary name nor in place: removed by someone after
// the run that wrote them stopped. Finishing such a replacement would mix that file of the old load with
// the new load. A new file is in place when its name is there and, where an old file was, the old file
// still has its second name beside it (the journal leaves the folder before the second names do).
QStringList Desaparecidos(const QString& pasta, const std::vector<TrocaCarga::Entrada>& entradas) {
  QStringList nomes;
  for (const TrocaCarga::Entrada& e : entradas) {
    if (e.temporario.isEmpty() || QFile::exists(pasta + e.temporario)) continue;
    const QString nome = pasta + e.nome;
    const QString anterior = pasta + Anterior(e.nome);
    const bool colocado =
        QFile::exists(nome) && (!e.tinhaAntigo || (QFile::exists(anterior) && !MesmoArquivo(nome, anterior)));
    if (!colocado) nomes << e.nome;
  }
  return nomes;
}

// Puts every new file in place, keeping a second name for each old one. Empty when done; otherwise
// why it stopped.
QString Avancar(const QString& pasta, const std::vector<TrocaCarga::Entrada>& entradas) {
  for (const TrocaCarga::Entrada& e : entradas) {
    const QString nome = pasta + e.nome;
    const QString anterior = pasta + Anterior(e.nome);
    QString falha;
    if (!e.temporario.isEmpty()) {
      const QString temporario = pasta + e.temporario;
      if (!QFile::exists(temporario)) continue;  // already in place
      if (QFile::exists(nome) && !QFile::exists(anterior)) {
        if (!Ligar(nome, anterior)) falha = Renomear(nome, anterior);
        Passo();
      }
      if (falha.isEmpty()) falha = Renomear(temporario, nome);
      Passo();
    } else if (QFile::exists(nome)) {
      falha = QFile::exists(anterior) ? Remover(nome) : Renomear(nome, anterior);
      Passo();
    }
    if (!falha.isEmpty()) return FalhaSubstituir(pasta, e.nome, falha);
  }
  return {};
}

// Gives every old file its name back and removes the new ones, last entry first.
QString Desfazer(const QString& pasta, const std::vector<TrocaCarga::Entrada>& entradas) {
  for (auto e = entradas.rbegin(); e != entradas.rend(); ++e) {
    const QString nome = pasta + e->nome;
    const QString anterior = pasta + Anterior(e->nome);
    QString falha;
    const bool naoColocado = !e->temporario.isEmpty() && QFile::exists(pasta + e->temporario);
    if (naoColocado) falha = Remover(pasta + e->temporario);
    if (falha.isEmpty() && QFile::exists(anterior)) {
      // Not put in place and the old file still under its name: the second name is only a link.
      falha = (naoColocado || e->temporario.isEmpty()) && QFile::exists(nome) ? Remover(anterior)
                                                                              : Renomear(anterior, nome);
    } else if (falha.isEmpty() && !e->temporario.isEmpty() && !naoColocado && !e->tinhaAntigo) {
      falha = Remover(nome);  // a file the old load did not have
    }
    if (!falha.isEmpty())
      return QStringLiteral("não foi possível devolver o arquivo \"%1\" [%2]")
          .arg(QDir::toNativeSeparators(nome), falha);
  }
  return {};
}

// After every new file is in place: the journal goes, then the second names (a kill in between leaves
// second names that the next run removes; while the journal is there, every old file still has its second
// name, which tells a new file in place from one that never arrived).
void Encerrar(const QString& pasta, const std::vector<TrocaCarga::Entrada>& entradas, const QString& diario) {
  SincronizarPasta(pasta);
  Remover(pasta + diario);
  Passo();
  SincronizarPasta(pasta);
  for (const TrocaCarga::Entrada& e : entradas) {
    Remover(pasta + Anterior(e.nome));
    Passo();
  }
  SincronizarPasta(pasta);
}

// Undoes under the undo mark, then removes the mark. Empty when done.
QString DesfazerTudo(const QString& pasta, const std::vector<TrocaCarga::Entrada>& entradas) {
  QString falha = Desfazer(pasta, entradas);
  if (!falha.isEmpty()) return falha;
  SincronizarPasta(pasta);
  Remover(pasta + kDesfazer);
  SincronizarPasta(pasta);
  return {};
}

QString ComSeparador(const QString& pasta) {
  return pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta : pasta + u'/';
}

}  // namespace

QString TrocaCarga::NomeDiario() {
  return kDiario;
}

bool TrocaCarga::EhTemporarioDoPrograma(const QString& nome, const QStringList& outrosArquivos) {
  static const QRegularExpression sufixo(QStringLiteral("^(?:[A-Za-z0-9]{6}|anterior)$"));
  for (const QString& outro : outrosArquivos) {
    const QString inicio = u'.' + outro + u'.';
    if (nome.startsWith(inicio) && sufixo.match(nome.mid(inicio.size())).hasMatch()) return true;
  }
  static const QRegularExpression padrao = [] {
    QStringList nomes{QRegularExpression::escape(kDiario)};
    for (const DescritorModelo& d : Descritores())
      for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
        const QString n = NomeArquivo(d.modelo, static_cast<TipoArquivo>(k));
        if (!n.isEmpty()) nomes << QRegularExpression::escape(n);
      }
    nomes.removeDuplicates();
    return QRegularExpression(
        QStringLiteral("^\\.(?:%1)\\.(?:[A-Za-z0-9]{6}|anterior)$").arg(nomes.join(u'|')));
  }();
  return padrao.match(nome).hasMatch();
}

TrocaCarga::TrocaCarga(const QString& pasta) : m_pasta(ComSeparador(pasta)) {}

TrocaCarga::~TrocaCarga() {
  if (m_iniciada) return;
  for (const Entrada& e : m_entradas)
    if (!e.temporario.isEmpty()) Remover(m_pasta + e.temporario);
}

void TrocaCarga::substituir(const QString& temporario, const QString& nome) {
  m_entradas.push_back({QFileInfo(temporario).fileName(), nome, false});
}

void TrocaCarga::remover(const QString& nome) {
  if (QFile::exists(m_pasta + nome)) m_entradas.push_back({QString(), nome, true});
}

void TrocaCarga::executar() {
  if (m_entradas.empty()) return;
  for (Entrada& e : m_entradas) e.tinhaAntigo = QFile::exists(m_pasta + e.nome);
  Passo();  // the new files are finished under their temporary names
  try {
    GravarArquivoInteiro(m_pasta + kDiario, Serializar(m_entradas));
  } catch (const EErroGravacao& erro) {
    throw EErroGravacao(ComCargaAnteriorInteira(erro.mensagem()));
  }
  m_iniciada = true;  // from here on the journal owns the temporary files
  Passo();

  const QString falha = Avancar(m_pasta, m_entradas);
  if (falha.isEmpty()) {
    Encerrar(m_pasta, m_entradas, kDiario);
    return;
  }
  // Undone under a mark of its own: a kill now must not be finished forward by the next run.
  const QString semMarca = Renomear(m_pasta + kDiario, m_pasta + kDesfazer);
  const QString falhaDesfazer = semMarca.isEmpty() ? DesfazerTudo(m_pasta, m_entradas) : semMarca;
  if (falhaDesfazer.isEmpty()) throw EErroGravacao(ComCargaAnteriorInteira(falha));
  throw EErroGravacao(falha +
                      QStringLiteral(" A troca da carga ficou incompleta (%1): a próxima geração nesta "
                                     "pasta a conclui ou desfaz antes de gravar.")
                          .arg(falhaDesfazer));
}

void TrocaCarga::Recuperar(const QString& pastaInformada, const QStringList& outrosArquivos) {
  const QString pasta = ComSeparador(pastaInformada);
  std::vector<Entrada> entradas;
  QString falha;
  if (QFile::exists(pasta + kDesfazer)) {
    if (Ler(pasta + kDesfazer, entradas))
      falha = DesfazerTudo(pasta, entradas);
    else
      Remover(pasta + kDesfazer);
  } else if (QFile::exists(pasta + kDiario)) {
    if (!Ler(pasta + kDiario, entradas)) {
      // Only a whole journal is ever put under this name; one cut short never started a replacement.
      Remover(pasta + kDiario);
    } else if (const QStringList desaparecidos = Desaparecidos(pasta, entradas); !desaparecidos.isEmpty()) {
      throw EErroGravacao(
          QStringLiteral(
              "A pasta \"%1\" tem uma troca de carga interrompida cujos arquivos novos %2 "
              "desapareceram antes de serem colocados: os arquivos da pasta são de cargas "
              "diferentes (misturados). Nada foi gravado nem lido; grave a carga de novo depois de "
              "remover o arquivo \"%3\".")
              .arg(QDir::toNativeSeparators(pastaInformada), desaparecidos.join(QStringLiteral(", ")),
                   kDiario));
    } else if (Avancar(pasta, entradas).isEmpty()) {
      Encerrar(pasta, entradas, kDiario);
    } else {
      falha = Renomear(pasta + kDiario, pasta + kDesfazer);
      if (falha.isEmpty()) falha = DesfazerTudo(pasta, entradas);
    }
  }
  if (!falha.isEmpty())
    throw EErroGravacao(
        QStringLiteral("A pasta \"%1\" tem uma troca de carga interrompida que não pôde ser concluída nem "
                       "desfeita: %2. Nada foi gravado; os arquivos da pasta podem ser de cargas diferentes.")
            .arg(QDir::toNativeSeparators(pastaInformada), falha));

  bool removidos = false;
  const QStringList nomes = QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& nome : nomes)
    if (EhTemporarioDoPrograma(nome, outrosArquivos)) removidos = QFile::remove(pasta + nome) || removidos;
  if (removidos) SincronizarPasta(pasta);
}

bool TrocaCarga::Interrompida(const QString& pastaInformada) {
  const QString pasta = ComSeparador(pastaInformada);
  return QFileInfo::exists(pasta + kDiario) || QFileInfo::exists(pasta + kDesfazer) ||
         QFileInfo(pasta + kDiario).isSymLink() || QFileInfo(pasta + kDesfazer).isSymLink();
}

void TrocaCarga::RecuperarAntesDeLer(const QString& pasta, std::chrono::milliseconds espera,
                                     const QStringList& outrosArquivos) {
  // Anything a run of this program left (a journal, second names, temporary files, its lock) is cleared
  // under the lock; a folder without any is read as it stands.
  const bool interrompida = Interrompida(pasta);
  bool deixado = interrompida || QFileInfo(ComSeparador(pasta) + TravaPasta::NomeArquivo()).exists();
  if (!deixado) {
    const QStringList nomes = QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System);
    deixado = std::any_of(nomes.begin(), nomes.end(),
                          [&](const QString& nome) { return EhTemporarioDoPrograma(nome, outrosArquivos); });
  }
  if (!deixado) return;
  try {
    // A folder that does not allow writing cannot take the lock (not even one its dead owner left).
    if (!QFileInfo(pasta).isWritable()) throw EErroGravacao(QStringLiteral("A pasta não permite gravação."));
    const TravaPasta trava(pasta, espera, {});
    Recuperar(pasta, outrosArquivos);
  } catch (const EErroGravacao& erro) {
    // Without a journal the load is whole: leftovers that cannot be removed (a folder that does not allow
    // writing) do not stop the reading.
    if (!interrompida) return;
    throw EErroGravacao(
        QStringLiteral(
            "A pasta \"%1\" tem uma troca de carga interrompida que não pôde ser concluída antes da "
            "leitura, e a carga não foi lida: os arquivos da pasta podem ser de cargas diferentes. %2")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(pasta)), erro.mensagem()));
  }
}

}  // namespace cargabal
