/*
 * Runs one scale load from its items to a folder. GerarArquivos checks the input, takes the
 * folder's lock, finishes or undoes any replacement a killed run left, and then lets the model's
 * writer fill the line lists of an ExecucaoCarga. prepararTroca saves each kept list as a
 * temporary file and queues it in one TrocaCarga, together with the removal of every other known
 * load file; the record of what was sent joins that same replacement. Only after troca.executar()
 * are the paths published, the history written and the log lines emitted. Simular runs the same
 * writer without touching the disk.
 */
#include "cargabal/carga/TVektoCargaBal.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>

#include "cargabal/carga/RegistroEnviados.h"
#include "cargabal/formats/Escritores.h"
#include "cargabal/gravacao/GravacaoArquivo.h"
#include "cargabal/gravacao/TravaPasta.h"
#include "cargabal/gravacao/TrocaCarga.h"
#include "cargabal/log/Log.h"
#include "cargabal/modelo/Modelos.h"
#include "cargabal/registro/Windows1252.h"

namespace cargabal {
namespace {

// Adds the platform separator unless the path already ends in '/' or in it, so that pasta + nome
// later names a file inside the folder.
QString comDelimitador(const QString& diretorio) {
  if (diretorio.endsWith(u'/') || diretorio.endsWith(QDir::separator())) return diretorio;
  return diretorio + QDir::separator();
}

}  // namespace

// Starts with an empty list, so m_Produtos is never null for the dereferences below.
TVektoCargaBal::TVektoCargaBal() : m_Produtos(std::make_unique<TVektoCargaBalItens>()) {}

void TVektoCargaBal::SetProdutos(std::unique_ptr<TVektoCargaBalItens> produtos) {
  // A null pointer is ignored and the current list stays, which keeps m_Produtos non-null.
  if (produtos) m_Produtos = std::move(produtos);
}

void TVektoCargaBal::executarEscritor(ExecucaoCarga& geracao) {
  Gerar(Descritor(Modelo).escritor, geracao);
}

// Drops the notes whose file name is in ArquivosDescartados, compared without letter case; with no
// discarded names the notes pass through unchanged.
NotasTruncamento TVektoCargaBal::notasMantidas(NotasTruncamento notas) const {
  if (!ArquivosDescartados.isEmpty())
    std::erase_if(notas, [this](const NotaTruncamento& nota) {
      return ArquivosDescartados.contains(nota.arquivo, Qt::CaseInsensitive);
    });
  return notas;
}

void TVektoCargaBal::GerarArquivos(const QString& ADiretorio) {
  // All three checks throw before the folder is touched or any earlier result is cleared.
  if (ADiretorio.trimmed().isEmpty())
    throw EVektoCargaBal(QStringLiteral("Informe o diretório onde serão gerados os arquivos de carga!"));
  if (!QFileInfo(ADiretorio).isDir()) throw EVektoCargaBal(QStringLiteral("Diretorio informado não existe!"));
  if (m_Produtos->Count() == 0)
    throw EVektoCargaBal(QStringLiteral("Não foram informados os produtos para a geração!"));

  // Cleared here, so a run that throws later leaves no paths or notes of an earlier run.
  m_ArquivosGerados.clear();
  m_Notas.clear();
  QElapsedTimer relogio;
  relogio.start();
  const QString pasta = comDelimitador(ADiretorio);
  // The count is read once, for the waiting message, the final log line and the last progress
  // event.
  const int32_t n = m_Produtos->Count();
  // The lock lives until the function returns, so it covers recovery, writing, the replacement and
  // the history.
  const TravaPasta trava(pasta, EsperaPastaOcupada, [&] {
    // Repeated while waiting, so that a window keeps repainting.
    if (OnProgresso)
      OnProgresso(QStringLiteral("Aguardando outra geração terminar de gravar em %1")
                      .arg(QDir::toNativeSeparators(pasta)),
                  0, n);
  });
  // Must come before the new TrocaCarga: a replacement left half done in this folder, the record
  // and history files included, is settled first.
  TrocaCarga::Recuperar(pasta, ArquivosDeRegistro());
  TrocaCarga troca(pasta);
  QStringList gravados;
  // Filled on a copy, so Historico keeps what the caller set for the next run.
  QJsonObject entradaHistorico = Historico;
  {
    // Scoped so that the run's lists and lines are destroyed before the replacement is executed.
    ExecucaoCarga geracao(*m_Produtos, Modelo, Descritor(Modelo).versao, OnProgresso, false);
    try {
      geracao.informar(QStringLiteral("Iniciando a geração dos arquivos"), 0, geracao.N);
      executarEscritor(geracao);
      m_Notas = notasMantidas(std::move(geracao.notas()));
      gravados = prepararTroca(geracao, pasta, troca);
      RegistroEnviados::PrepararTroca(pasta, Modelo, ArquivosDescartados, *m_Produtos, RegistrarEnviados,
                                      troca, CargaParcial, m_arquivosParciais,
                                      Historico.isEmpty() ? nullptr : &entradaHistorico);
    } catch (const EErroGravacao& erro) {
      // A write failure is rethrown with ComCargaAnteriorInteira's wording of the message; any
      // other exception passes through unchanged.
      throw EErroGravacao(ComCargaAnteriorInteira(erro.mensagem()));
    }
  }
  // The files of the load arrive, and the old ones leave, in this one step; a throw here leaves
  // m_ArquivosGerados empty.
  troca.executar();
  m_ArquivosGerados = gravados;
  // A history entry is written only when the caller set one.
  if (!Historico.isEmpty()) registrarHistorico(pasta, std::move(entradaHistorico));
  for (const QString& arquivo : gravados)
    qCInfo(lcCarga).noquote() << QStringLiteral("Arquivo gravado: %1 (%2 bytes)")
                                     .arg(QDir::toNativeSeparators(arquivo))
                                     .arg(QFileInfo(arquivo).size());
  qCInfo(lcCarga).noquote() << QStringLiteral(
                                   "Carga de %1 produtos no formato %2 gravada em %3 em %4 ms (%5 notas)")
                                   .arg(n)
                                   .arg(QString::fromUtf8(Descritor(Modelo).texto),
                                        QDir::toNativeSeparators(pasta))
                                   .arg(relogio.elapsed())
                                   .arg(m_Notas.size());
  if (OnProgresso) OnProgresso(QStringLiteral("Terminado"), n, n);
}

// Completes the entry with the model's name, whether the load was partial, and the name and size
// on disk of each generated file, read after the replacement.
void TVektoCargaBal::registrarHistorico(const QString& pasta, QJsonObject entrada) const {
  const std::string_view modelo = NomeDe(Modelo);
  entrada.insert(QStringLiteral("modelo"),
                 QString::fromUtf8(modelo.data(), static_cast<qsizetype>(modelo.size())));
  entrada.insert(QStringLiteral("carga"),
                 CargaParcial ? QStringLiteral("parcial") : QStringLiteral("completa"));
  QJsonArray arquivos;
  for (const QString& arquivo : m_ArquivosGerados)
    arquivos.append(QJsonObject{{QStringLiteral("nome"), QFileInfo(arquivo).fileName()},
                                {QStringLiteral("bytes"), QFileInfo(arquivo).size()}});
  entrada.insert(QStringLiteral("arquivos"), arquivos);
  // The load is in place: a history that cannot be written is told, and the run still succeeds.
  try {
    HistoricoEnvios::Registrar(pasta, std::move(entrada), LimitesDoHistorico);
  } catch (const ErroCargaBal& erro) {
    qWarning().noquote() << erro.mensagem();
  }
}

// Kinds are visited in enum order, so the returned paths follow that order.
QStringList TVektoCargaBal::prepararTroca(ExecucaoCarga& geracao, const QString& pasta, TrocaCarga& troca) {
  QStringList gravados;
  QStringList nomesGravados;
  m_arquivosParciais.clear();
  for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
    const auto tipo = static_cast<TipoArquivo>(k);
    const QString nome = NomeArquivo(Modelo, tipo);
    if (nome.isEmpty()) continue;  // a writer filled a kind its model has no file for
    const ListaLinhas& lista = geracao.lista(tipo);
    // An empty list writes no file, and its name is then removed from the folder by the loop below
    // if it is a known load name.
    if (lista.vazia() || ArquivosDescartados.contains(nome, Qt::CaseInsensitive)) continue;
    ArquivoEmGravacao arquivo(pasta + nome);
    arquivo.acrescentar(lista.bytes());
    // terminar gives the temporary path; a partial load measures that file before the replacement
    // renames it.
    const QString temporario = arquivo.terminar();
    if (CargaParcial) m_arquivosParciais.push_back(ArquivoEnviado::Medir(temporario, nome));
    troca.substituir(temporario, nome);
    arquivo.entregar();
    gravados.append(pasta + nome);
    nomesGravados.append(nome);
  }
  // Every other load file in the folder, of this model or of any other (whatever the letter case of its
  // name), leaves it in the same replacement: a scale fed that folder, or `ler`, would otherwise mix it with
  // this load. Names that several models share are written by this run or removed, never kept.
  QSet<QString> nomesDeCarga;
  // Collects the file names of every model, not only the current one.
  for (const DescritorModelo& descritor : Descritores())
    for (const char* nome : descritor.arquivos)
      if (nome) nomesDeCarga.insert(QString::fromLatin1(nome));
  const QStringList presentes =
      QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // Names on disk are upper-cased before the lookup, so a lower-case cadtxt.txt still counts as a
  // load file.
  for (const QString& presente : presentes)
    if (nomesDeCarga.contains(presente.toUpper()) && !nomesGravados.contains(presente))
      troca.remover(presente);
  return gravados;
}

// No progress callback and no lock: nothing is written, and records are kept only when
// rastrearRegistros is set.
TVektoCargaBal::Simulacao TVektoCargaBal::Simular(bool rastrearRegistros) {
  ExecucaoCarga geracao(*m_Produtos, Modelo, Descritor(Modelo).versao, {}, rastrearRegistros);
  executarEscritor(geracao);
  return {notasMantidas(std::move(geracao.notas())), std::move(geracao.registros()),
          geracao.registrosPorTipo()};
}

// Records go to opcoes.receber, so the registros part of the result stays empty.
TVektoCargaBal::Simulacao TVektoCargaBal::Simular(const OpcoesSimulacao& opcoes) {
  ExecucaoCarga geracao(*m_Produtos, Modelo, Descritor(Modelo).versao, {}, bool(opcoes.receber), &opcoes);
  executarEscritor(geracao);
  return {notasMantidas(std::move(geracao.notas())), {}, geracao.registrosPorTipo()};
}

}  // namespace cargabal
