// CorvanCargaBal: the operator's window for sending weighed products to the shop's scales.
//
//   CorvanCargaBal                        opens the window
//   CorvanCargaBal --captura JANELA.png   renders the window into a picture and exits (works without
//                                         a display with QT_QPA_PLATFORM=offscreen); with
//                                         --aba configuracoes, the settings tab; with --gerando,
//                                         the middle of a real "Gerar" of every product

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "app/ArquivoIni.h"
#include "cargabal/log/Log.h"

#include "app/Captura.h"
#include "app/Encerramento.h"
#include "app/Mensagens.h"
#include "app/Programa.h"
#include "app/U_CorvanCargaBal.h"

int main(int argc, char* argv[]) {
  Encerramento::ReservarSinais();
  QApplication app(argc, argv);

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
