#include "cargabal/carga/TVektoCargaBal.h"

#include <QDir>
#include <QFileInfo>

#include "cargabal/carga/RegistroEnviados.h"
#include "cargabal/gravacao/GravacaoArquivo.h"
#include "cargabal/gravacao/TravaPasta.h"
#include "cargabal/gravacao/TrocaCarga.h"
#include "cargabal/registro/Windows1252.h"

namespace cargabal {
namespace {

QString comDelimitador(const QString& diretorio) {
  if (diretorio.endsWith(u'/') || diretorio.endsWith(QDir::separator())) return diretorio;
  return diretorio + QDir::separator();
}

}  // namespace

TVektoCargaBal::TVektoCargaBal() : m_Produtos(std::make_unique<TVektoCargaBalItens>()) {}

void TVektoCargaBal::SetProdutos(std::unique_ptr<TVektoCargaBalItens> produtos) {
  if (produtos) m_Produtos = std::move(produtos);
}

void TVektoCargaBal::executarEscritor(ExecucaoCarga& geracao) {
  if (const auto escritor = Descritor(Modelo).escritor) escritor(geracao);
}

void TVektoCargaBal::GerarArquivos(const QString& ADiretorio) {
  if (ADiretorio.trimmed().isEmpty())
    throw EVektoCargaBal(QStringLiteral("Informe o diretório onde serão gerados os arquivos de carga!"));
  if (!QFileInfo(ADiretorio).isDir()) throw EVektoCargaBal(QStringLiteral("Diretorio informado não existe!"));
  if (m_Produtos->Count() == 0)
    throw EVektoCargaBal(QStringLiteral("Não foram informados os produtos para a geração!"));

  m_ArquivosGerados.clear();
  m_Notas.clear();
  const QString pasta = comDelimitador(ADiretorio);
  const int32_t n = m_Produtos->Count();
  const TravaPasta trava(pasta, EsperaPastaOcupada, [&] {
    // Repeated while waiting, so that a window keeps repainting.
    if (OnProgresso)
      OnProgresso(QStringLiteral("Aguardando outra geração terminar de gravar em %1")
                      .arg(QDir::toNativeSeparators(pasta)),
                  0, n);
  });
  TrocaCarga::Recuperar(pasta, {RegistroEnviados::NomeArquivo()});
  TrocaCarga troca(pasta);
  QStringList gravados;
  {
    ExecucaoCarga geracao(*m_Produtos, Modelo, Descritor(Modelo).versao, OnProgresso, false);
    try {
      geracao.informar(QStringLiteral("Iniciando a geração dos arquivos"), 0, geracao.N);
      executarEscritor(geracao);
      m_Notas = std::move(geracao.notas());
      gravados = prepararTroca(geracao, pasta, troca);
      RegistroEnviados::PrepararTroca(pasta, Modelo, ArquivosDescartados, *m_Produtos, RegistrarEnviados,
                                      troca);
    } catch (const EErroGravacao& erro) {
      throw EErroGravacao(ComCargaAnteriorInteira(erro.mensagem()));
    }
  }
  troca.executar();
  m_ArquivosGerados = gravados;
  if (OnProgresso) OnProgresso(QStringLiteral("Terminado"), n, n);
}

QStringList TVektoCargaBal::prepararTroca(ExecucaoCarga& geracao, const QString& pasta, TrocaCarga& troca) {
  QStringList gravados;
  QStringList nomesDoModelo;
  for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
    const auto tipo = static_cast<TipoArquivo>(k);
    const QString nome = NomeArquivo(Modelo, tipo);
    if (nome.isEmpty()) continue;  // a writer filled a kind its model has no file for
    nomesDoModelo << nome;
    const ListaLinhas& lista = geracao.lista(tipo);
    if (lista.vazia() || ArquivosDescartados.contains(nome, Qt::CaseInsensitive)) continue;
    ArquivoEmGravacao arquivo(pasta + nome);
    arquivo.acrescentar(lista.bytes());
    troca.substituir(arquivo.terminar(), nome);
    arquivo.entregar();
    gravados.append(pasta + nome);
  }
  // The model's files this run does not write would mix an older load with this one.
  for (const QString& nome : nomesDoModelo + ArquivosDescartados)
    if (!gravados.contains(pasta + nome)) troca.remover(nome);
  return gravados;
}

TVektoCargaBal::Simulacao TVektoCargaBal::Simular(bool rastrearRegistros) {
  ExecucaoCarga geracao(*m_Produtos, Modelo, Descritor(Modelo).versao, {}, rastrearRegistros);
  executarEscritor(geracao);
  return {std::move(geracao.notas()), std::move(geracao.registros()), geracao.registrosPorTipo()};
}

TVektoCargaBal::Simulacao TVektoCargaBal::Simular(const OpcoesSimulacao& opcoes) {
  ExecucaoCarga geracao(*m_Produtos, Modelo, Descritor(Modelo).versao, {}, bool(opcoes.receber), &opcoes);
  executarEscritor(geracao);
  return {std::move(geracao.notas()), {}, geracao.registrosPorTipo()};
}

}  // namespace cargabal
