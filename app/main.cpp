// CorvanCargaBal: the operator's window for sending weighed products to the shop's scales.
//
//   CorvanCargaBal                        opens the window
//   CorvanCargaBal --captura JANELA.png   renders the window into a picture and exits (works without
//                                         a display with QT_QPA_PLATFORM=offscreen); with
//                                         --aba configuracoes, the settings tab; with --gerando,
//                                         the middle of a real "Gerar" of every product
//   CorvanCargaBal --help | --version     prints the help (also the source of the manual page) or
//                                         the version, without a display

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "app/ArquivoIni.h"
#include "cargabal/log/Log.h"

#include "app/Captura.h"
#include "app/Encerramento.h"
#include "app/Mensagens.h"
#include "app/Programa.h"
#include "app/U_CorvanCargaBal.h"
#include "instalacao/Configuracao.h"
#include "instalacao/Instalacao.h"

namespace {

void escreverAjuda() {
  std::printf(
      "CorvanCargaBal - envia os produtos pesáveis da loja para as balanças\n"
      "\n"
      "Uso:\n"
      "  CorvanCargaBal\n"
      "  CorvanCargaBal --captura ARQUIVO.png [--aba configuracoes | --gerando]\n"
      "  CorvanCargaBal --help | --version\n"
      "\n"
      "A janela do operador: lê os produtos pesáveis do banco da loja, filtra-os por código ou por\n"
      "descrição, marca os que vão para as balanças e grava a carga no formato salvo em \"Configurações\"\n"
      "(Toledo MGV5 ou Filizola). \"Salvar\" grava as configurações no banco e no arquivo de\n"
      "configurações; \"Gerar\" grava a carga inteira ou nada, e a mensagem diz em qual pasta.\n"
      "\n"
      "Opções:\n"
      "  --captura ARQUIVO.png  desenha a janela num arquivo PNG e sai, sem precisar de tela\n"
      "                         (QT_QPA_PLATFORM=offscreen)\n"
      "  --aba configuracoes    com --captura: a aba \"Configurações\"\n"
      "  --gerando              com --captura: a janela no meio de um \"Gerar\" de todos os produtos\n"
      "                         (precisa de um formato salvo)\n"
      "  --help                 mostra este texto\n"
      "  --version              mostra a versão\n"
      "\n"
      "Arquivos:\n"
      "  A janela instalada em %s lê a conexão com o banco (seção [LUMERIA]) em\n"
      "  %s/dbxconnections.ini e guarda o arquivo de configurações\n"
      "  CorvanCargaBal.ini e as cargas (\"Arquivos Balança/<formato>/\") em\n"
      "  %s. Uma cópia em qualquer outra pasta (a pasta do build, uma cópia\n"
      "  descompactada) usa a pasta do próprio executável para tudo isso.\n"
      "\n"
      "Códigos de saída:\n"
      "  0  a janela foi fechada (ou a captura gravada)\n"
      "  1  a captura não pôde ser gravada\n"
      "  2  linha de comando incorreta\n",
      CARGABAL_PASTA_PROGRAMAS, CARGABAL_PASTA_CONEXAO, CARGABAL_PASTA_ESTADO);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before the window system is asked for a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      escreverAjuda();
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s\n", TextoVersao(QStringLiteral("CorvanCargaBal")).toUtf8().constData());
      return 0;
    }
  }
  Encerramento::ReservarSinais();
  QApplication app(argc, argv);
  PrepararProcesso(PastasDoExecutavel(QCoreApplication::applicationDirPath()));

  const QStringList argumentos = QCoreApplication::arguments();
  const qsizetype captura = argumentos.indexOf(QStringLiteral("--captura"));
  if (captura >= 0) {
    Encerramento::DevolverSinais();
    if (captura + 1 >= argumentos.size()) {
      std::fprintf(stderr, "Uso: CorvanCargaBal --captura ARQUIVO.png [--aba configuracoes | --gerando]\n");
      return 2;
    }
    MensagensConsole mensagens;
    Programa programa(mensagens, QCoreApplication::applicationFilePath());
    const qsizetype opcaoAba = argumentos.indexOf(QStringLiteral("--aba"));
    const int aba =
        opcaoAba >= 0 && argumentos.value(opcaoAba + 1) == QStringLiteral("configuracoes") ? 1 : 0;
    const bool gerando = argumentos.contains(QStringLiteral("--gerando"));
    if (gerando ? !CapturarGeracao(programa.F_CorvanCArgaBal(), argumentos[captura + 1])
                : !CapturarJanela(programa.F_CorvanCArgaBal(), argumentos[captura + 1], aba)) {
      std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(argumentos[captura + 1]));
      return 1;
    }
    return 0;
  }

  // The log file lives in the window's state folder, beside its settings file; a folder the operator
  // cannot write leaves the log on standard error alone (a warning says so).
  const QString configuracao = CaminhoConfiguracao(QCoreApplication::applicationFilePath());
  cargabal::log::DestinoLog destino;
  destino.arquivo = QFileInfo(configuracao).absoluteDir().filePath(QStringLiteral("corvan-balanca.log"));
  cargabal::log::IniciarLog(destino);
  qCInfo(lcJanela).noquote() << QStringLiteral("CorvanCargaBal iniciado: %1 (configuração %2)")
                                    .arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
                                         QDir::toNativeSeparators(configuracao));

  // Told to end (shutdown, log-off, SIGTERM): no more boxes, the window closes, and the program
  // leaves through its normal end, which closes the database connection.
  MensagensCaixa mensagens;
  Encerramento encerramento;
  TF_CorvanCArgaBal* janela = nullptr;
  QObject::connect(&encerramento, &Encerramento::pedido, &app, [&] {
    mensagens.silenciar();
    if (janela) janela->EncerrarPeloSistema();
    QCoreApplication::exit(0);
  });
  Programa programa(mensagens, QCoreApplication::applicationFilePath());
  if (encerramento.Pedido()) return 0;  // asked while the start-up's error box was open
  janela = &programa.F_CorvanCArgaBal();
  mensagens.definirJanela(janela);
  janela->show();
  return app.exec();
}
