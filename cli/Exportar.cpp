/*
 * Implements `cargabal exportar`. ComandoExportar answers --help or runs exportar inside
 * Execucao::Executar with a ParadaPorSinal. exportar checks the options and opens the database
 * from the connection folder. It takes the model from --modelo or from the settings table, then
 * picks the products: all of them, one code, a description prefix, or those changed since the
 * folder's last load plus its untaken partial load. It fills a TVektoCargaBal, closes the
 * database, may write the items document and apply --estrito, and then generates the files behind
 * a progress bar. Last it lists the files, the count and the notes. A database error raised along
 * the way is turned into the exit code for an interrupted run or the one for an unreachable
 * database.
 */
#include "cli/Exportar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/leitura/Leitura.h"
#include "cargabal/log/Log.h"
#include "cargabal/modelo/Modelos.h"
#include "cli/Comandos.h"
#include "cli/EscritaItensJson.h"
#include "cli/Execucao.h"
#include "cli/ExportarAlterados.h"
#include "cli/ExportarParada.h"
#include "cli/Opcoes.h"
#include "data/Carga.h"
#include "data/ConfiguracaoHistorico.h"
#include "data/ErroBanco.h"
#include "data/ModelosNaJanela.h"
#include "data/ProdutosAlterados.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"
#include "data/TSQLConnection.h"
#include "instalacao/Configuracao.h"
#include "instalacao/Instalacao.h"
#include "relatorio/Relatorio.h"

#ifdef Q_OS_WIN
#include <io.h>
// The C runtime on Windows spells isatty and fileno with a leading underscore; these macros give
// both platforms one name.
#define cargabal_isatty _isatty
#define cargabal_fileno _fileno
#else
#include <unistd.h>
#define cargabal_isatty isatty
#define cargabal_fileno fileno
#endif

namespace cargabal::cli {
namespace {

void EscreverAjudaExportar(QTextStream& saida) {
  saida << QStringLiteral(
      "Uso: cargabal exportar [--codigo N | --descricao PREFIXO | --alterados [--substituir]]\n"
      "                       [--modelo MODELO]\n"
      "                       [--saida PASTA] [--itens-saida ITENS.json]\n"
      "                       [--pasta-executavel PASTA] [--esperar SEGUNDOS] [--estrito]\n"
      "                       [--relatorio json] [-q | --quiet] [-v | --detalhes]\n"
      "\n"
      "Lê os produtos pesáveis do banco da loja (conexão \"LUMERIA\" de dbxconnections.ini) e grava a\n"
      "carga das balanças, como o botão \"Gerar\" da janela.\n"
      "\n");
  // The folder names come from compile-time definitions, so the help shows the paths of this
  // build.
  saida << QStringLiteral(
               "Pastas: o cargabal instalado em %1 lê %2/dbxconnections.ini e grava as cargas\n"
               "em \"%3/Arquivos Balança/<formato>/\"; uma cópia em qualquer outra pasta (a do\n"
               "build, uma cópia descompactada) procura o arquivo e grava as cargas ao lado do executável.\n"
               "\n")
               .arg(QStringLiteral(CARGABAL_PASTA_PROGRAMAS), QStringLiteral(CARGABAL_PASTA_CONEXAO),
                    QStringLiteral(CARGABAL_PASTA_ESTADO));
  saida << QStringLiteral(
      "  --codigo N            só o produto pesável de código N\n"
      "  --descricao PREFIXO   só os produtos cuja descrição começa por PREFIXO (em maiúsculas)\n"
      "  --alterados           só os produtos novos ou alterados desde a última carga gravada na pasta;\n"
      "                        imprime o que mudou em cada um (\"removido\", uma vez, para os que\n"
      "                        deixaram de ser pesáveis ou de existir: as balanças os mantêm); sem\n"
      "                        nenhum, imprime\n"
      "                        \"nenhum produto alterado\", não grava nada e sai com 0; a carga parcial\n"
      "                        anterior que as balanças ainda não levaram continua na nova\n"
      "  --substituir          com --alterados: se a carga parcial que a pasta ainda tem estiver\n"
      "                        danificada, grava só os produtos alterados agora no lugar dela (sem\n"
      "                        ele, a execução para sem gravar nada)\n"
      "  --modelo MODELO       formato da carga (ex.: \"Toledo MGV5\", modFilizola, \"Urano URF32\");\n"
      "                        sem ele vale o formato gravado em Configurações (EMP_BALANCA_CONFIG)\n"
      "  --saida PASTA         pasta da carga; sem ela, \"Arquivos Balança/<formato>/\" (veja Pastas)\n"
      "  --itens-saida ARQUIVO grava também os itens da carga no documento JSON que cargabal ler grava\n"
      "                        e verificar, previa e gerar leem (com --estrito, mesmo quando a carga\n"
      "                        é recusada): a lista completa das notas é\n"
      "                        cargabal verificar --modelo MODELO --itens ARQUIVO\n"
      "  --pasta-executavel P  pasta onde procurar dbxconnections.ini e criar \"Arquivos Balança\" em vez\n"
      "                        das de Pastas\n"
      "  --esperar SEGUNDOS    quanto esperar por outra geração que grava na mesma pasta (padrão 60)\n"
      "  --estrito             se algum campo seria cortado, não grava nada e sai com 3\n"
      "  --relatorio json      no fim, um objeto JSON na saída padrão (arquivos gravados com o tamanho,\n"
      "                        notas, produtos alterados e removidos, contagens, código de saída); as\n"
      "                        linhas para pessoas vão então para a saída de erros\n"
      "  -q, --quiet, --silencioso\n"
      "                        só os erros (e o relatório): nada de lista de arquivos, avisos ou contagem\n"
      "  -v, --detalhes        o registro de eventos (arquivo de conexões, conexão e quanto demorou,\n"
      "                        configuração do Firebird, arquivos gravados) na saída de erros\n"
      "\n"
      "Cada carga gravada entra no histórico da pasta (\"cargabal historico\", em \"cargabal --help\"),\n"
      "que guarda 90 dias, ou os de Dias= na seção [Historico] de CorvanCargaBal.ini, na pasta das\n"
      "configurações (a das cargas em Pastas), ou os de CARGABAL_HISTORICO_DIAS, que vale mais.\n"
      "\n"
      "Imprime os arquivos gravados (só quando a carga inteira foi gravada). Saída 0 em sucesso, 1 em\n"
      "erro (a pasta continua com a carga anterior inteira; senha errada, tabela que falta), 2 em uso\n"
      "incorreto, 3 quando --estrito recusou a carga, 4 quando outra geração ocupou a pasta durante toda\n"
      "a espera, 5 quando o banco não pôde ser alcançado (conexão recusada, servidor sem resposta, nome\n"
      "do servidor não encontrado: uma falha passageira, que uma tarefa agendada pode repetir), 128 + o\n"
      "número do sinal (143 SIGTERM, 130 SIGINT, 129 SIGHUP) quando um pedido de encerramento interrompeu\n"
      "a geração antes de a carga nova estar no lugar (a pasta continua com a anterior).\n");
}

// The progress bar redraws its line with a carriage return, which only makes sense on a terminal;
// in a file or a pipe it would leave a trail of partial lines.
bool erroEhTerminal() {
  return cargabal_isatty(cargabal_fileno(stderr)) != 0;
}

// One line redrawn in place: [##########----------]  50% Mensagem
class BarraProgresso {
 public:
  // The destructor ends the line, so an exception that leaves the scope does not leave the cursor
  // on the bar.
  explicit BarraProgresso(QTextStream& erros) : m_erros(erros) {}
  ~BarraProgresso() { terminar(); }

  void operator()(const QString& mensagem, int32_t atual, int32_t total) {
    constexpr int kLargura = 30;
    // Example: atual 50 of total 200 gives 30*50/200 = 7 filled cells and 25%. The 64-bit product
    // keeps large counts from overflowing, and clamp keeps the bar inside its width; a total of 0
    // draws an empty bar at 0%.
    const int cheios =
        total > 0 ? static_cast<int>(int64_t{kLargura} * std::clamp(atual, 0, total) / total) : 0;
    const int porcento = total > 0 ? static_cast<int>(int64_t{100} * std::clamp(atual, 0, total) / total) : 0;
    // One redraw per percent keeps a large load from flooding the terminal.
    if (m_desenhada && porcento == m_porcento && atual < total) return;
    m_porcento = porcento;
    // The message is cut or padded to exactly 40 characters, so a short message fully covers a
    // longer one from the line before.
    m_erros << '\r' << '[' << QString(cheios, u'#') << QString(kLargura - cheios, u'-') << "] "
            << QStringLiteral("%1%").arg(porcento, 3) << ' ' << mensagem.left(40).leftJustified(40)
            << Qt::flush;
    m_desenhada = true;
  }

  void terminar() {
    if (m_desenhada) m_erros << '\n' << Qt::flush;
    m_desenhada = false;
  }

 private:
  QTextStream& m_erros;
  bool m_desenhada = false;
  int m_porcento = -1;
};

// " 12 " gives 12; text that is not an integer, or one out of the int range, fails the conversion
// and becomes a usage error (exit 2).
int32_t codigoDaOpcao(const QString& texto) {
  bool ok = false;
  const int32_t codigo = texto.trimmed().toInt(&ok);
  if (!ok) throw EUso(QStringLiteral("--codigo precisa de um número inteiro de 32 bits: \"%1\"").arg(texto));
  return codigo;
}

// The format saved on the settings tab, read from the table as the window does at each generation.
TVektoCargaBalModelo modeloConfigurado(RepositorioProdutos& repositorio) {
  // An empty EMP_BALANCA_CONFIG table gives no configuration, which is refused because no format
  // could be chosen.
  const std::optional<ConfiguracaoBalanca> config = repositorio.LerConfiguracao();
  if (!config)
    throw ErroCargaBal(QStringLiteral(
        "Nenhum formato de carga configurado: a tabela EMP_BALANCA_CONFIG está vazia. Salve o formato na "
        "aba \"Configurações\" da janela ou informe --modelo (ex.: --modelo \"Toledo MGV5\")."));
  // A stored format that ModeloDoFormato does not recognise is refused, quoting the stored text.
  if (const auto modelo = ModeloDoFormato(config->cargaModelo)) return *modelo;
  throw ErroCargaBal(
      QStringLiteral("O formato de carga configurado em EMP_BALANCA_CONFIG (\"%1\") não é "
                     "\"Toledo MGV5\" nem \"Filizola\". Salve o formato na aba \"Configurações\" "
                     "da janela ou informe --modelo.")
          .arg(config->cargaModelo));
}

// A path as a shell takes it: quoted when it holds a blank or a character the shell reads.
QString argumentoDeShell(const QString& caminho) {
  // Example: /tmp/my items.json becomes '/tmp/my items.json', and a path with no special character
  // is returned unchanged.
  QString nativo = QDir::toNativeSeparators(caminho);
  static const QString kEspeciais = QStringLiteral(" \t'\"$`\\!*?[]{}()<>|&;#~");
  if (std::none_of(nativo.begin(), nativo.end(), [](QChar c) { return kEspeciais.contains(c); }))
    return nativo;
#ifdef Q_OS_WIN
  return u'"' + nativo + u'"';  // a Windows file name holds no quote
#else
  QString entreAspas = nativo;
  // A single quote cannot appear inside single quotes, so each one closes the quoting, adds an
  // escaped quote and reopens it: it's becomes 'it'\''s'.
  entreAspas.replace(u'\'', QStringLiteral("'\\''"));
  return u'\'' + entreAspas + u'\'';
#endif
}

// Where to read the notes the export does not print: `verificar` on the export's items.
QString listaCompleta(TVektoCargaBalModelo modelo, const QString& itensSaida) {
  // Without --itens-saida there is no file to point at, so the hint tells the user how to produce
  // one.
  if (itensSaida.isEmpty())
    return QStringLiteral(
               "exporte com --itens-saida ITENS.json e use cargabal verificar --modelo %1 --itens "
               "ITENS.json")
        .arg(NomeModelo(modelo));
  return QStringLiteral("cargabal verificar --modelo %1 --itens %2")
      .arg(NomeModelo(modelo), argumentoDeShell(itensSaida));
}

// The export; a database that could not be reached ends it with its own exit code.
int exportar(const QStringList& argumentos, Execucao& execucao, ParadaPorSinal& parada) {
  const Opcoes opcoes(
      argumentos,
      {QStringLiteral("codigo"), QStringLiteral("descricao"), QStringLiteral("modelo"),
       QStringLiteral("saida"), QStringLiteral("itens-saida"), QStringLiteral("pasta-executavel"),
       QStringLiteral("esperar"), Execucao::OpcaoRelatorio()},
      {QStringLiteral("alterados"), QStringLiteral("estrito"), QStringLiteral("substituir")});
  execucao.Configurar(opcoes);
  const bool alterados = opcoes.tem(QStringLiteral("alterados"));
  // These usage checks all run before the database is opened, so a bad command line costs no
  // connection.
  if (opcoes.tem(QStringLiteral("substituir")) && !alterados)
    throw EUso(QStringLiteral("--substituir só vale com --alterados"));
  if (alterados && (opcoes.tem(QStringLiteral("codigo")) || opcoes.tem(QStringLiteral("descricao"))))
    throw EUso(QStringLiteral("use --alterados sem --codigo nem --descricao"));
  if (opcoes.tem(QStringLiteral("codigo")) && opcoes.tem(QStringLiteral("descricao")))
    throw EUso(QStringLiteral("use --codigo ou --descricao, não os dois"));
  std::optional<int32_t> codigo;
  if (opcoes.tem(QStringLiteral("codigo"))) codigo = codigoDaOpcao(opcoes.valor(QStringLiteral("codigo")));
  // The filter box of the window turns letters into capitals; the search here does the same.
  const QString descricao = opcoes.valor(QStringLiteral("descricao")).toUpper();
  if (opcoes.tem(QStringLiteral("descricao")) && descricao.isEmpty())
    throw EUso(QStringLiteral("--descricao precisa de um texto"));
  std::optional<TVektoCargaBalModelo> modelo;
  if (opcoes.tem(QStringLiteral("modelo"))) modelo = ModeloDaOpcao(opcoes.valor(QStringLiteral("modelo")));
  if (opcoes.tem(QStringLiteral("saida")) && opcoes.valor(QStringLiteral("saida")).trimmed().isEmpty())
    throw EUso(QStringLiteral("--saida precisa de uma pasta"));
  const QString itensSaida = opcoes.valor(QStringLiteral("itens-saida"));
  if (opcoes.tem(QStringLiteral("itens-saida")) && itensSaida.trimmed().isEmpty())
    throw EUso(QStringLiteral("--itens-saida precisa de um arquivo"));
  const std::chrono::milliseconds espera = EsperaDaOpcao(opcoes);
  const PastasDoPrograma pastas = opcoes.tem(QStringLiteral("pasta-executavel"))
                                      ? PastasAoLado(opcoes.valor(QStringLiteral("pasta-executavel")))
                                      : PastasDoExecutavel(QCoreApplication::applicationDirPath());

  qCInfo(lcCli).noquote() << QStringLiteral("cargabal exportar: arquivo de conexões em %1, cargas em %2")
                                 .arg(QDir::toNativeSeparators(pastas.conexao),
                                      QDir::toNativeSeparators(pastas.estado));
  TDm dm(pastas.conexao);
  RepositorioProdutos repositorio(dm.MyDB());
  // The configured model lives in a database table, so it can only be read after the connection
  // above; --modelo skips the lookup.
  if (!modelo) modelo = modeloConfigurado(repositorio);

  // --saida is made absolute and given a trailing slash; without it, the folder is the model's own
  // folder under the state folder.
  const QString pasta = PastaDeSaida(opcoes.tem(QStringLiteral("saida"))
                                         ? QDir(opcoes.valor(QStringLiteral("saida"))).absolutePath() + u'/'
                                         : PastaCarga(pastas.estado, *modelo));
  execucao.Informar(QStringLiteral("modelo"), NomeModelo(*modelo));
  execucao.Informar(QStringLiteral("pasta"), QDir::toNativeSeparators(pasta));

  std::vector<Produto> produtos;
  std::vector<char> marcas;  // the rows to send; every row when empty
  QString nenhum;
  int marcados = 0;
  // The products of the folder's partial load that no longer have a row: kept in the new load.
  std::unique_ptr<TVektoCargaBalItens> pendentesSemLinha;
  QJsonArray removidos;  // told by this run, for the folder's history
  if (alterados) {
    produtos = repositorio.Todos();
    const std::vector<AlteracaoProduto> alteracoes =
        MarcarAlterados(produtos, marcas, *modelo, pasta, espera, execucao.Resultado());
    marcados = static_cast<int>(std::count_if(alteracoes.begin(), alteracoes.end(),
                                              [](const AlteracaoProduto& a) { return a.indice >= 0; }));
    // The removed products are kept whether or not a report was asked for, because they go into
    // the folder's history.
    removidos = AlteracoesEmJson(alteracoes).value(QStringLiteral("removidos")).toArray();
    if (execucao.ComRelatorio()) {
      const QJsonObject json = AlteracoesEmJson(alteracoes);
      for (auto it = json.begin(); it != json.end(); ++it) execucao.Informar(it.key(), it.value());
    }
    // No changed product ends the run with success and writes nothing; the report still gets
    // "produtos" 0 and an empty "arquivos".
    if (marcados == 0) {
      execucao.Resultado() << QStringLiteral("nenhum produto alterado") << '\n';
      execucao.Resultado().flush();
      execucao.Informar(QStringLiteral("produtos"), 0);
      execucao.Informar(QStringLiteral("arquivos"), QJsonArray());
      qCInfo(lcCli) << "cargabal exportar --alterados: nenhum produto alterado, nada gravado";
      return static_cast<int>(kSaidaSucesso);
    }
    // What the scale's software has not taken yet stays in the folder's load.
    try {
      // The folder's partial load that the scales have not taken yet is marked again. Its items
      // that no longer match a row come back here to be added to the new load.
      pendentesSemLinha = MarcarCargaParcialPendente(produtos, marcas, *modelo, pasta);
    } catch (const leitura::ECargaDanificada& erro) {
      // Without --substituir the damaged-load error is rethrown with the advice added. With it the
      // message is printed and the run goes on with only the products changed now.
      if (!opcoes.tem(QStringLiteral("substituir")))
        throw leitura::ECargaDanificada(
            erro.mensagem() + QStringLiteral(" Confira a pasta, ou use --substituir para gravar no lugar "
                                             "dela só os produtos alterados agora."));
      execucao.Erros() << erro.mensagem() << '\n'
                       << QStringLiteral(
                              "--substituir: a carga da pasta é substituída pelos produtos "
                              "alterados agora.")
                       << '\n';
    }
  } else if (codigo) {
    produtos = repositorio.PorCodigo(*codigo);
    nenhum = QStringLiteral("Produto não encontrado: o código %1 não existe ou não é vendido por peso.")
                 .arg(*codigo);
  } else if (!descricao.isEmpty()) {
    produtos = repositorio.Todos();
    // CasaDescricao matches each name against the upper-cased prefix; the products that do not
    // match are dropped.
    std::erase_if(produtos, [&](const Produto& p) { return !CasaDescricao(p.nome, descricao); });
    nenhum =
        QStringLiteral("Produto não encontrado: nenhum produto pesável tem descrição começando por \"%1\".")
            .arg(descricao);
  } else {
    produtos = repositorio.Todos();
    nenhum = QStringLiteral("Não foi encontrado produtos pesáveis no cadastro.");
  }
  // Each branch set its own message, so an empty result names the code or prefix that found
  // nothing.
  if (produtos.empty()) throw ErroCargaBal(nenhum);

  TVektoCargaBal carga;
  carga.Modelo = *modelo;
  carga.EsperaPastaOcupada = espera;
  // The window's Filizola load keeps the item file only; the side files leave the folder in the same
  // replacement as the old load.
  carga.ArquivosDescartados = ArquivosDescartadosNaJanela(*modelo);
  // In changed mode only the marked rows are added, so the reservation uses the marked count
  // instead of every product read.
  carga.Produtos().Reservar(alterados ? marcados : static_cast<int32_t>(produtos.size()));
  AdicionarItens(produtos, marcas, carga.Produtos());
  if (pendentesSemLinha)
    for (int32_t i = 0; i < pendentesSemLinha->Count(); ++i)
      ProdutoEnviado::DoItem((*pendentesSemLinha)[i]).PreencherItem(carga.Produtos().New());
  carga.RegistrarEnviados = true;
  carga.CargaParcial = alterados;
  carga.Historico = {{QStringLiteral("programa"), QStringLiteral("cargabal exportar")},
                     {QStringLiteral("modo"), alterados              ? QStringLiteral("alterados")
                                              : codigo               ? QStringLiteral("codigo")
                                              : !descricao.isEmpty() ? QStringLiteral("descricao")
                                                                     : QStringLiteral("todos")},
                     {QStringLiteral("removidos"), removidos}};
  carga.LimitesDoHistorico = LimitesHistoricoDaLoja(ArquivoConfiguracaoDaLoja(pastas.estado));
  // The database is not needed any more: an embedded file is free for the window again.
  dm.MyDB().Close();
  execucao.Informar(QStringLiteral("produtos"), carga.Produtos().Count());
  // The items as the database gave them, before a writer fills codes of its own.
  if (!itensSaida.isEmpty()) {
    // Written before the --estrito check and before generation, so the document exists even when
    // the load is refused. It holds every model's properties, so any model can read it.
    GravarDocumentoItens(itensSaida, EscreverItensJson(carga.Produtos(), PropriedadesDeTodosOsModelos()));
    execucao.Informar(QStringLiteral("itensSaida"), QDir::toNativeSeparators(itensSaida));
  }
  const QString lista = listaCompleta(*modelo, itensSaida);
  // RecusarSeCortaria is true when some field would be cut; the run then ends with exit 3 and no
  // load written.
  if (opcoes.tem(QStringLiteral("estrito")) && RecusarSeCortaria(carga, execucao, lista))
    return static_cast<int>(kSaidaCortes);

  // A folder that cannot be made is refused by the generator with its own message.
  QDir().mkpath(pasta);

  // The bar writes to the error stream, so it never mixes with a JSON report on standard output.
  BarraProgresso barra(execucao.Erros());
  if (erroEhTerminal() && !execucao.Silenciosa())
    carga.OnProgresso = [&barra](const QString& mensagem, int32_t atual, int32_t total) {
      barra(mensagem, atual, total);
    };
  // ComVerificacao wraps the callback, which is empty when there is no bar, so every progress step
  // checks for a stop request. It must come after the bar's assignment so that it wraps the bar.
  carga.OnProgresso = parada.ComVerificacao(std::move(carga.OnProgresso));
  try {
    carga.GerarArquivos(pasta);
  } catch (...) {
    // Nothing is listed: the folder holds the old load, as the message says.
    barra.terminar();
    throw;
  }
  barra.terminar();

  // Reached only after GerarArquivos returned, so the list names the files of a load written in
  // full.
  ListarArquivos(carga.ArquivosGerados(), execucao);
  execucao.Avisos() << QStringLiteral("%1 no formato %2 para %3")
                           .arg(Plural(carga.Produtos().Count(), QStringLiteral("produto exportado"),
                                       QStringLiteral("produtos exportados")),
                                TextoModelo(*modelo), QDir::toNativeSeparators(pasta))
                    << '\n';
  EscreverAvisoNotas(carga.Notas(), execucao.Avisos(), lista);
  execucao.InformarNotas(carga.Notas());
  return static_cast<int>(kSaidaSucesso);
}

}  // namespace

int ComandoExportar(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  // --help is looked for anywhere in the arguments before they are parsed, so it wins even over
  // options that would be refused.
  if (argumentos.contains(QStringLiteral("--help")) || argumentos.contains(QStringLiteral("-h"))) {
    EscreverAjudaExportar(saida);
    return kSaidaSucesso;
  }
  ParadaPorSinal parada;
  Execucao execucao(QStringLiteral("exportar"), saida, erros);
  // parada.Codigo returns the final exit code from the one Executar returns; it is the code that
  // reports a stop request when the run was interrupted by one.
  return parada.Codigo(execucao.Executar([&] {
    try {
      return exportar(argumentos, execucao, parada);
    } catch (const ErroBancoInterrompido&) {
      // Verificar runs before the database error is rethrown, so a pending stop request can end
      // the run in its own way.
      parada.Verificar();
      throw;
    } catch (const ErroBancoInacessivel& erro) {
      // An unreachable database becomes an ESaida with its own exit code, which the ESaida branch
      // of Executar keeps.
      throw ESaida(erro.mensagem(), kSaidaBancoInacessivel);
    }
  }));
}

}  // namespace cargabal::cli
