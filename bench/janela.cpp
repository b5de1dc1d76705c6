// Speed of the window on a shop of 10,000 weighed products, driven as the operator drives it:
//   choosing "  Todos" (close the chains, fetch all products, bind and paint the grid): under 300 ms;
//   a description search ("FILTRAR" in the description mode: clear the marks, filter, paint): under
//   50 ms; the first search after the mode change also fetches the products (reported, no target).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/Programa.h"
#include "app/U_CorvanCargaBal.h"
#include "data/TDm_CorvanCargaBal.h"

namespace {

constexpr int kProdutos = 10000;

QString Literal(QString texto) {
  return texto.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// The schema of the repository this benchmark was built from.
QString Esquema() {
  return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../db/esquema.sql"));
}

// 10,000 weighed products over eight counters and five name prefixes (2,000 each), and one product
// that is not weighed.
bool CriarBanco(const QString& pasta) {
  const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
  if (isql.isEmpty()) return false;
  const QString banco = QDir(pasta).filePath(QStringLiteral("CORVAN.FDB"));
  const QString script = QStringLiteral(R"(SET SQL DIALECT 3;
SET NAMES UTF8;
CREATE DATABASE '%1' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;
INPUT '%2';
INSERT INTO emp_produto_localizacao VALUES (1, 'Açougue');
INSERT INTO emp_produto_localizacao VALUES (2, 'Padaria');
INSERT INTO emp_produto_localizacao VALUES (3, 'Frios e Laticínios');
INSERT INTO emp_produto_localizacao VALUES (4, 'Hortifrúti');
INSERT INTO emp_produto_localizacao VALUES (5, 'Peixaria');
INSERT INTO emp_produto_localizacao VALUES (6, 'Rotisseria');
INSERT INTO emp_produto_localizacao VALUES (7, 'Doces e Confeitaria');
INSERT INTO emp_produto_localizacao VALUES (8, 'Mercearia');
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= %3) DO
  BEGIN
    INSERT INTO emp_produto VALUES (:i,
      DECODE(MOD(:i, 5), 0, 'ALCATRA ', 1, 'PÃO ', 2, 'QUEIJO ', 3, 'MAÇÃ ', 'FILÉ ') || LPAD(:i, 6, '0') || ' PESÁVEL',
      MOD(:i, 9973) / 7.0 + 0.99, MOD(:i, 30), IIF(MOD(:i, 50) = 0, NULL, MOD(:i, 8) + 1), 'T');
    i = i + 1;
  END
  INSERT INTO emp_produto VALUES (%3 + 1, 'ARROZ 5KG', 27.90, NULL, 8, 'F');
END^
SET TERM ;^
COMMIT;
)")
                             .arg(Literal(banco), Literal(Esquema()))
                             .arg(kProdutos);
  QProcess processo;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
  processo.setProcessEnvironment(ambiente);
  processo.start(isql,
                 {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"), QStringLiteral("UTF8")});
  processo.write(script.toUtf8());
  processo.closeWriteChannel();
  if (!processo.waitForFinished(600000) || processo.exitCode() != 0) return false;
  QFile conexoes(QDir(pasta).filePath(QStringLiteral("dbxconnections.ini")));
  if (!conexoes.open(QIODevice::WriteOnly)) return false;
  conexoes.write(QStringLiteral("[LUMERIA]\nDatabase=%1\nUser_Name=SYSDBA\n").arg(banco).toUtf8());
  return true;
}

// The program of the benchmarks, started once, its window on the (offscreen) screen.
QString g_pasta;
MensagensConsole g_mensagens;
std::unique_ptr<Programa> g_programa;

TF_CorvanCArgaBal& Janela() {
  return g_programa->F_CorvanCArgaBal();
}

// Lets the grid lay out and paint the rows it shows, as the operator would see them.
void Pintar() {
  QCoreApplication::processEvents();
  Janela().cxGrid1->viewport()->repaint();
}

void Marcar(int linha) {
  ModeloGradeProdutos* grade = Janela().ModeloGrade();
  grade->setData(grade->index(linha, ModeloGradeProdutos::ColMarca), Qt::Checked, Qt::CheckStateRole);
}

void EscolherModo(int modo) {
  Janela().cbxFiltro->setCurrentIndex(modo);
  Janela().cbxFiltroChange();
}

void BM_EscolherTodos(benchmark::State& state) {
  int linhas = 0;
  for (auto _ : state) {
    EscolherModo(2);
    Pintar();
    state.PauseTiming();
    linhas = Janela().ModeloGrade()->rowCount();
    if (linhas != kProdutos) state.SkipWithError("a grade não tem todos os produtos");
    EscolherModo(0);  // closes the chains again, for the next choice
    Pintar();
    state.ResumeTiming();
  }
  state.counters["linhas"] = linhas;
}
BENCHMARK(BM_EscolherTodos)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Searches one after another, as the operator narrows the list: the rows fetched when the mode was
// chosen are filtered again in memory; two ticks of the former result are cleared each time.
void BM_PesquisarDescricao(benchmark::State& state) {
  EscolherModo(1);
  const QString textos[] = {QStringLiteral("QUEIJO"), QStringLiteral("PÃO 00")};
  int i = 0;
  int linhas = 0;
  for (auto _ : state) {
    Janela().edtFiltro->setText(textos[i++ % 2]);
    Janela().BtnFiltroClick();
    Pintar();
    state.PauseTiming();
    linhas = Janela().ModeloGrade()->rowCount();
    if (linhas == 0) state.SkipWithError("a pesquisa não encontrou produtos");
    Marcar(0);
    Marcar(linhas - 1);
    state.ResumeTiming();
  }
  state.counters["linhas"] = linhas;
}
BENCHMARK(BM_PesquisarDescricao)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The first search after choosing "  Descrição", whose chain the mode change closed: it fetches the
// products again (the same work as choosing "  Todos").
void BM_PrimeiraPesquisaDescricao(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    EscolherModo(1);
    Pintar();
    state.ResumeTiming();
    Janela().edtFiltro->setText(QStringLiteral("QUEIJO"));
    Janela().BtnFiltroClick();
    Pintar();
  }
  state.counters["linhas"] = Janela().ModeloGrade()->rowCount();
}
BENCHMARK(BM_PrimeiraPesquisaDescricao)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir pasta;
  QElapsedTimer relogio;
  relogio.start();
  if (!pasta.isValid() || !CriarBanco(pasta.path())) {
    std::fprintf(stderr, "Não foi possível criar o banco de %d produtos (isql-fb instalado?).\n", kProdutos);
    return 1;
  }
  std::fprintf(stderr, "Banco de %d produtos pesáveis criado em %lld ms.\n", kProdutos,
               static_cast<long long>(relogio.elapsed()));
  g_programa =
      std::make_unique<Programa>(g_mensagens, QDir(pasta.path()).filePath(QStringLiteral("CorvanCargaBal")));
  Janela().show();
  QCoreApplication::processEvents();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_programa.reset();
  return 0;
}
