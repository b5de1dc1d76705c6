// Speed of the window on a large shop (100,000 weighed products), driven as the operator drives it,
// each figure beside its target:
//   start-up to a usable window (modules created, chains opened, window shown and painted): 1.5 s;
//   choosing "  Todos" (close the chains, fetch all products, bind and paint the grid): 0.5 s;
//   "Marcar tudo" in "  Todos" (every row ticked or cleared, grid painted): 0.3 s;
//   "Gerar" of every product as Toledo MGV5, with the grid on screen: 1.3x the time of
//   `cargabal exportar` of the same products (a fresh process reading the same database);
//   a description search over the products fetched (reported);
//   the same SELECT read through the database driver alone, nothing kept (reported: the floor under
//   "  Todos", which must fetch every product afresh).
// The machine is shared, so each figure is the fastest of a few runs.
//
//   bench_janela [PRODUTOS]     (default 100000)

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/Programa.h"
#include "app/U_CorvanCargaBal.h"
#include "bench/BancoBench.h"
#include "bench/JanelaBench.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"
#include "data/TSQLConnection.h"

namespace {

int g_produtos = 100000;

using cargabal::bench::EscreverConexoes;

// The weighed products over eight counters and five name prefixes, one product that is not
// weighed, and the settings row "Toledo MGV5".
bool CriarBanco(const QString& pasta) {
  return !cargabal::bench::CriarBancoBench(pasta, g_produtos).isEmpty();
}

using cargabal::bench::EscolherModo;
using cargabal::bench::g_mensagens;
using cargabal::bench::g_programa;
using cargabal::bench::Janela;
using cargabal::bench::kRodadas;
using cargabal::bench::MarcarTudo;
using cargabal::bench::Melhor;
using cargabal::bench::Pintar;

void Relatar(const char* oque, double segundos, const QString& alvo) {
  std::printf("%-46s %8.3f s   alvo %s\n", oque, segundos, qPrintable(alvo));
  std::fflush(stdout);
}

// `cargabal exportar` of the same products in a fresh process, on a copy of the database (the
// embedded engine gives a database file to one process at a time).
double Exportar(const QString& pastaCopia) {
  const QString saida = QDir(pastaCopia).filePath(QStringLiteral("saida"));
  return Melhor([&] { QDir(saida).removeRecursively(); },
                [&] {
                  QProcess processo;
                  processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                  processo.start(QStringLiteral(CARGABAL_PROGRAMA),
                                 {QStringLiteral("exportar"), QStringLiteral("--pasta-executavel"),
                                  pastaCopia, QStringLiteral("--saida"), saida});
                  if (!processo.waitForFinished(600000) || processo.exitCode() != 0)
                    std::fprintf(stderr, "cargabal exportar falhou\n");
                });
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  if (argc > 1) g_produtos = std::max(1, QByteArray(argv[1]).toInt());
  QTemporaryDir pasta;
  QTemporaryDir copia;
  QElapsedTimer relogio;
  relogio.start();
  if (!pasta.isValid() || !copia.isValid() || !CriarBanco(pasta.path())) {
    std::fprintf(stderr, "Não foi possível criar o banco de %d produtos (isql-fb instalado?).\n", g_produtos);
    return 1;
  }
  const QString bancoCopia = QDir(copia.path()).filePath(QStringLiteral("CORVAN.FDB"));
  if (!QFile::copy(QDir(pasta.path()).filePath(QStringLiteral("CORVAN.FDB")), bancoCopia) ||
      !EscreverConexoes(copia.path(), bancoCopia))
    return 1;
  std::fprintf(stderr, "Banco de %d produtos pesáveis criado em %lld ms.\n", g_produtos,
               static_cast<long long>(relogio.elapsed()));
  std::printf("Janela com %d produtos pesáveis (o melhor de %d rodadas)\n", g_produtos, kRodadas);
  const QString executavel = QDir(pasta.path()).filePath(QStringLiteral("CorvanCargaBal"));

  // Start-up: the program's objects in their order, the window shown and painted.
  const double partida = Melhor([] { g_programa.reset(); },
                                [&] {
                                  g_programa = std::make_unique<Programa>(g_mensagens, executavel);
                                  Janela().show();
                                  Pintar();
                                });
  Relatar("Partida até a janela utilizável", partida, QStringLiteral("1,5 s"));

  const double todos = Melhor(
      [] {
        EscolherModo(0);
        Pintar();
      },
      [] {
        EscolherModo(2);
        Pintar();
      });
  Relatar("\"  Todos\"", todos, QStringLiteral("0,5 s"));
  if (Janela().FiltroGrade()->rowCount() != g_produtos)
    std::fprintf(stderr, "a grade não tem todos os produtos\n");

  // The floor under "  Todos": the same SELECT through the driver alone on the program's connection,
  // every row fetched and nothing kept (the engine's sort and fetch, the driver's own conversions).
  const double driver = Melhor(nullptr, [] {
    QSqlQuery consulta(g_programa->Dm().MyDB().Banco());
    consulta.setForwardOnly(true);
    consulta.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    int linhas = 0;
    if (consulta.exec(RepositorioProdutos::SqlProdutos()))
      while (consulta.next()) ++linhas;
    if (linhas != g_produtos) std::fprintf(stderr, "a leitura crua não trouxe todos os produtos\n");
  });
  Relatar("Leitura crua do mesmo SELECT pelo driver", driver, QStringLiteral("(piso do \"  Todos\")"));

  bool marcar = false;
  const double marcarTudo = Melhor([&] { marcar = !marcar; },
                                   [&] {
                                     MarcarTudo(marcar);
                                     Pintar();
                                   });
  Relatar("\"Marcar tudo\"", marcarTudo, QStringLiteral("0,3 s"));

  const double exportar = Exportar(copia.path());
  const double gerar = Melhor(
      [] {
        EscolherModo(2);
        MarcarTudo(true);
        Pintar();
      },
      [] { Janela().btnGerarArquivoClick(); });
  Relatar("\"Gerar\" de todos (Toledo MGV5)", gerar,
          QStringLiteral("1,3x exportar = %1 s (%2x)")
              .arg(1.3 * exportar, 0, 'f', 3)
              .arg(gerar / exportar, 0, 'f', 2));
  Relatar("cargabal exportar dos mesmos produtos", exportar, QStringLiteral("(referência)"));

  EscolherModo(1);
  Janela().edtFiltro->setText(QStringLiteral("QUEIJO"));
  Janela().BtnFiltroClick();  // the first search fetches the products again
  int i = 0;
  const double pesquisa = Melhor(nullptr, [&] {
    Janela().edtFiltro->setText(i++ % 2 ? QStringLiteral("QUEIJO") : QStringLiteral("PÃO 00"));
    Janela().BtnFiltroClick();
    Pintar();
  });
  Relatar("Pesquisa por descrição (produtos já lidos)", pesquisa, QStringLiteral("(referência)"));

  g_programa.reset();
  return 0;
}
