// Speed of the product chains on a shop of 100,000 weighed products: the whole fetch into the client
// dataset against isql-fb running the same SELECT on the same file, and the description search filter.

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "data/Carga.h"
#include "data/TDm_CorvanCargaBal.h"

namespace {

constexpr int kProdutos = 100000;

QString g_pasta;  // the "executable folder" with dbxconnections.ini
QString g_banco;
QString g_isql;

QString aspas(QString texto) {
  return texto.replace(u'\'', QStringLiteral("''"));
}

bool rodarIsql(const QStringList& argumentos, const QByteArray& script, bool descartarSaida) {
  QProcess processo;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
  processo.setProcessEnvironment(ambiente);
  if (descartarSaida) processo.setStandardOutputFile(QProcess::nullDevice());
  processo.start(g_isql, QStringList{QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                                     QStringLiteral("UTF8")} +
                             argumentos);
  processo.write(script);
  processo.closeWriteChannel();
  return processo.waitForFinished(600000) && processo.exitCode() == 0;
}

// The schema of the repository this benchmark was built from.
QString esquema() {
  return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../db/esquema.sql"));
}

// 100,000 weighed products spread over eight counters and five name prefixes, a few not weighed.
bool criarBanco(const QString& pasta) {
  g_isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
  if (g_isql.isEmpty()) return false;
  g_pasta = pasta;
  g_banco = QDir(pasta).filePath(QStringLiteral("CORVAN.FDB"));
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
      DECODE(MOD(:i, 5), 0, 'ALCATRA ', 1, 'PÃO ', 2, 'QUEIJO ', 3, 'MAÇÃ ', 'FILÉ ') || LPAD(:i, 7, '0') || ' ESPECIAL',
      MOD(:i, 9973) / 7.0 + 0.99, MOD(:i, 30), IIF(MOD(:i, 50) = 0, NULL, MOD(:i, 8) + 1), 'T');
    i = i + 1;
  END
  INSERT INTO emp_produto VALUES (%3 + 1, 'ARROZ 5KG', 27.90, NULL, 8, 'F');
END^
SET TERM ;^
COMMIT;
)")
                             .arg(aspas(g_banco), aspas(esquema()))
                             .arg(kProdutos);
  if (!rodarIsql({}, script.toUtf8(), false)) return false;
  QFile ini(QDir(pasta).filePath(QStringLiteral("dbxconnections.ini")));
  if (!ini.open(QIODevice::WriteOnly)) return false;
  ini.write(
      QStringLiteral("[LUMERIA]\nDatabase=%1\nUser_Name=sysdba\nPassword=bench\n").arg(g_banco).toUtf8());
  return true;
}

// The connection stays open across iterations, as in the window after start-up.
void BM_BuscaCompletaNoConjuntoDeDados(benchmark::State& state) {
  TDm dm(g_pasta);
  TDm_CorvanCargaBal modulo(dm);
  modulo.LigarCadeias();
  for (auto _ : state) {
    modulo.Reabrir(modulo.GridProdAll_CadCds);
    benchmark::DoNotOptimize(modulo.GridProdAll_CadCds.RecordCount());
  }
  state.counters["linhas"] = modulo.GridProdAll_CadCds.RecordCount();
}
BENCHMARK(BM_BuscaCompletaNoConjuntoDeDados)->Unit(benchmark::kMillisecond)->MinTime(3);

// Connect, fetch and disconnect: the same work as one isql-fb run below.
void BM_ConexaoEBuscaNoConjuntoDeDados(benchmark::State& state) {
  for (auto _ : state) {
    TDm dm(g_pasta);
    TDm_CorvanCargaBal modulo(dm);
    modulo.LigarCadeias();
    modulo.GridProdAll_CadCds.Open();
    benchmark::DoNotOptimize(modulo.GridProdAll_CadCds.RecordCount());
  }
}
BENCHMARK(BM_ConexaoEBuscaNoConjuntoDeDados)->Unit(benchmark::kMillisecond)->MinTime(3);

// isql-fb running the chain's SELECT on the same file (its output thrown away).
void BM_IsqlMesmoSelect(benchmark::State& state) {
  const QByteArray select = (TDm_CorvanCargaBal::SqlProdutos().join(QStringLiteral("\r\n")) + u';').toUtf8();
  for (auto _ : state)
    if (!rodarIsql({g_banco}, select, true)) state.SkipWithError("isql-fb falhou");
}
BENCHMARK(BM_IsqlMesmoSelect)->Unit(benchmark::kMillisecond)->MinTime(3);

// The description search on the fetched rows: each iteration sets a new filter text.
void BM_FiltroDeDescricao(benchmark::State& state) {
  TDm dm(g_pasta);
  TDm_CorvanCargaBal modulo(dm);
  modulo.LigarCadeias();
  TClientDataSet& cds = modulo.GridProdNome_CadCds;
  cds.Open();
  cds.SetFilter(FiltroDescricao(QStringLiteral("QUEIJO")));
  cds.SetFiltered(true);
  const QString filtros[] = {FiltroDescricao(QStringLiteral("ALCATRA")),
                             FiltroDescricao(QStringLiteral("PÃO 00"))};
  int i = 0;
  for (auto _ : state) {
    cds.SetFilter(filtros[i++ % 2]);
    benchmark::DoNotOptimize(cds.RecordCount());
  }
  state.counters["linhas"] = cds.RecordCount();
}
BENCHMARK(BM_FiltroDeDescricao)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir pasta;
  QElapsedTimer relogio;
  relogio.start();
  if (!pasta.isValid() || !criarBanco(pasta.path())) {
    std::fprintf(stderr, "Não foi possível criar o banco de %d produtos (isql-fb instalado?).\n", kProdutos);
    return 1;
  }
  std::fprintf(stderr, "Banco de %d produtos pesáveis criado em %lld ms.\n", kProdutos,
               static_cast<long long>(relogio.elapsed()));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
