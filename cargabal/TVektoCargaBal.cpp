/*
 * Runs a load through the model's writer. GerarArquivos checks its input, locks the folder and
 * recovers any swap left by an earlier run. It then fills a Geracao through the writer thread and
 * stages every file and the sent-products record in a TrocaCarga. The swap runs only after the
 * generation and its thread are gone. Simular drives the same writer with no progress and no disk,
 * returning the notes, the counts per kind and, if asked, the records.
 */
#include "cargabal/TVektoCargaBal.h"

#include <QDir>
#include <QFileInfo>

#include "cargabal/RegistroEnviados.h"
#include "cargabal/TravaPasta.h"
#include "cargabal/TrocaCarga.h"
#include "cargabal/Windows1252.h"
#include "cargabal/formats/Escritores.h"

namespace cargabal {
namespace {

struct Escritor {
  void (*gerar)(Geracao&);
  int versao;
};

Escritor EscritorDe(TVektoCargaBalModelo modelo) {
  // Several Toledo models share GerarToledo and differ only by the version passed on to Geracao. A
  // model outside this switch gets a null writer, so the run writes no records but still completes
  // its pending work.
  switch (modelo) {
    case modFilizola:
      return {GerarFilizola, 0};
    case modToledo:
      return {GerarToledo, 0};
    case modUrano:
      return {GerarUrano, 0};
    case modUranoS:
      return {GerarUranoS, 0};
    case modToledoMGV5:
      return {GerarToledo, 2};
    case modToledoMGV6:
      return {GerarToledo, 3};
    case modToledoMGV7:
      return {GerarToledoMGV7, 4};
    case modUranoURF32:
      return {GerarUranoURF32, 0};
    case modRamuza:
      return {GerarRamuza, 0};
    case modToledoMGV5Ver1:
      return {GerarToledo, 1};
    case modTriunfoRdc429:
      return {GerarTriunfo, 4};
  }
  return {nullptr, 0};
}

QString comDelimitador(const QString& diretorio) {
  // Both '/' and the native separator count as an ending, so "/tmp/carga" becomes "/tmp/carga/"
  // and "/tmp/carga/" stays as it is.
  if (diretorio.endsWith(u'/') || diretorio.endsWith(QDir::separator())) return diretorio;
  return diretorio + QDir::separator();
}

}  // namespace

TVektoCargaBal::TVektoCargaBal() : m_Produtos(std::make_unique<TVektoCargaBalItens>()) {}

void TVektoCargaBal::SetProdutos(std::unique_ptr<TVektoCargaBalItens> produtos) {
  // A null list is ignored, so m_Produtos is never null; Produtos() and the runs dereference it.
  if (produtos) m_Produtos = std::move(produtos);
}

void TVektoCargaBal::executarEscritor(Geracao& geracao) {
  const Escritor escritor = EscritorDe(Modelo);
  if (escritor.gerar) escritor.gerar(geracao);
  geracao.concluirPendentes();
}

void TVektoCargaBal::GerarArquivos(const QString& ADiretorio) {
  if (ADiretorio.trimmed().isEmpty())
    throw EVektoCargaBal(QStringLiteral("Informe o diretório onde serão gerados os arquivos de carga!"));
  if (!QFileInfo(ADiretorio).isDir()) throw EVektoCargaBal(QStringLiteral("Diretorio informado não existe!"));
  if (m_Produtos->Count() == 0)
    throw EVektoCargaBal(QStringLiteral("Não foram informados os produtos para a geração!"));

  // Both are emptied before the run. If the run throws, no earlier run's files or notes are left
  // behind.
  m_ArquivosGerados.clear();
  m_Notas.clear();
  const QString pasta = comDelimitador(ADiretorio);
  const int32_t n = m_Produtos->Count();
  // The lock lives until the function returns, so it also covers troca.executar.
  const TravaPasta trava(pasta, EsperaPastaOcupada, [&] {
    // Repeated while waiting, so that a window keeps repainting.
    if (OnProgresso)
      OnProgresso(QStringLiteral("Aguardando outra geração terminar de gravar em %1")
                      .arg(QDir::toNativeSeparators(pasta)),
                  0, n);
  });
  // Any swap left unfinished in this folder is settled before a new one is staged.
  TrocaCarga::Recuperar(pasta);
  TrocaCarga troca(pasta);
  QStringList gravados;
  {
    // Declared before the Geracao so it is destroyed after it. The closing brace ends both before
    // troca.executar.
    LinhaDeGravacao linha;  // the run's one writer thread: it outlives the lists that use it
    Geracao geracao(*m_Produtos, Modelo, EscritorDe(Modelo).versao, OnProgresso, false);
    try {
      geracao.gravarNaPasta(pasta, linha);
      geracao.informar(QStringLiteral("Iniciando a geração dos arquivos"), 0, geracao.N);
      executarEscritor(geracao);
      m_Notas = std::move(geracao.notas());
      gravados = prepararTroca(geracao, pasta, troca);
      RegistroEnviados::PrepararTroca(pasta, Modelo, ArquivosDescartados, *m_Produtos, RegistrarEnviados,
                                      troca);
    } catch (const EErroGravacao& erro) {
      // The message is rewrapped through ComCargaAnteriorInteira. The throw leaves before
      // troca.executar runs.
      throw EErroGravacao(ComCargaAnteriorInteira(erro.mensagem()));
    }
  }
  troca.executar();
  // Set only after the swap has run.
  m_ArquivosGerados = gravados;
  if (OnProgresso) OnProgresso(QStringLiteral("Terminado"), n, n);
}

QStringList TVektoCargaBal::prepararTroca(Geracao& geracao, const QString& pasta, TrocaCarga& troca) {
  QStringList gravados;
  QStringList nomesDoModelo;
  // Kinds are visited in enum order, which makes `gravados` follow the save order.
  for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
    const auto tipo = static_cast<TipoArquivo>(k);
    const QString nome = NomeArquivo(Modelo, tipo);
    if (nome.isEmpty()) continue;  // a writer filled a kind its model has no file for
    nomesDoModelo << nome;
    ListaLinhas& lista = geracao.lista(tipo);
    // An empty list or a discarded name is not staged. The loop below then schedules that name for
    // removal.
    if (lista.vazia() || ArquivosDescartados.contains(nome, Qt::CaseInsensitive)) continue;
    troca.substituir(lista.terminar(), nome);
    lista.entregar();
    gravados.append(pasta + nome);
  }
  // The model's files this run does not write would mix an older load with this one.
  for (const QString& nome : nomesDoModelo + ArquivosDescartados)
    if (!gravados.contains(pasta + nome)) troca.remover(nome);
  return gravados;
}

TVektoCargaBal::Simulacao TVektoCargaBal::Simular(bool rastrearRegistros) {
  // The run keeps a reference to its progress handler: it must outlive the run.
  const TVektoCargaBalProgresso semProgresso;
  Geracao geracao(*m_Produtos, Modelo, EscritorDe(Modelo).versao, semProgresso, rastrearRegistros);
  executarEscritor(geracao);
  return {std::move(geracao.notas()), std::move(geracao.registros()), geracao.registrosPorTipo()};
}

TVektoCargaBal::Simulacao TVektoCargaBal::Simular(const OpcoesSimulacao& opcoes) {
  const TVektoCargaBalProgresso semProgresso;
  // Records are tracked only when `opcoes.receber` is set. They go to it and not into the result,
  // whose record list stays empty.
  Geracao geracao(*m_Produtos, Modelo, EscritorDe(Modelo).versao, semProgresso, bool(opcoes.receber),
                  &opcoes);
  executarEscritor(geracao);
  return {std::move(geracao.notas()), {}, geracao.registrosPorTipo()};
}

}  // namespace cargabal
