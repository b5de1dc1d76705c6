// The grid's rows and what it shows of them, checked against the contract of Qt's item models.

#include <QAbstractItemModelTester>
#include <QTest>

#include "app/ModeloGradeProdutos.h"

namespace {

// The price is passed as centavos times 100. For example, 123450 becomes 12345000, which the grid
// shows as "R$ 1.234,50".
Produto Um(int32_t codigo, const char* nome, int64_t centavos) {
  Produto p;
  p.codigo = codigo;
  p.nome = QString::fromUtf8(nome);
  p.preco = cargabal::Dinheiro::deDezMilesimos(centavos * 100);
  return p;
}

// The codes are deliberately out of order (1001, 1004, 1003, 1002), so the checks can tell the
// grid's order from a sorted one. The names include accents and an apostrophe.
std::vector<Produto> Quatro() {
  return {Um(1001, "ALCATRA BOVINA", 4990), Um(1004, "FILÉ SEM SETOR", 123450), Um(1003, "PÃO D'ÁGUA", 1850),
          Um(1002, "PICANHA BOVINA", 8990)};
}

// Reads the code column through the model's own index() and data(). This makes it work on the
// filter as well, listing exactly the rows the view would show, in the view's order.
QStringList Codigos(const QAbstractItemModel& modelo) {
  QStringList codigos;
  for (int i = 0; i < modelo.rowCount(); ++i)
    codigos << modelo.index(i, ModeloGradeProdutos::ColCodigo).data().toString();
  return codigos;
}

}  // namespace

class ModeloTeste : public QObject {
  Q_OBJECT

 private slots:
  void linhasMarcasEFiltro() {
    ModeloGradeProdutos modelo;
    FiltroGradeProdutos filtro(&modelo);
    // Each tester watches its model for the rest of the test and fails it on any breach of the
    // item model contract during every change below.
    QAbstractItemModelTester testeModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester testeFiltro(&filtro, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(!modelo.aberta());
    QCOMPARE(filtro.rowCount(), 0);

    modelo.definirProdutos(Quatro());
    QVERIFY(modelo.aberta());
    QCOMPARE(filtro.columnCount(), 4);
    QStringList titulos;
    for (int c = 0; c < filtro.columnCount(); ++c) titulos << filtro.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titulos, (QStringList{"Add.", "Código", "Produto", "Preço"}));
    QCOMPARE(Codigos(filtro), (QStringList{"1001", "1004", "1003", "1002"}));
    QCOMPARE(filtro.index(1, ModeloGradeProdutos::ColPreco).data().toString(), QStringLiteral("R$ 1.234,50"));
    QCOMPARE(filtro.index(2, ModeloGradeProdutos::ColProduto).data().toString(),
             QStringLiteral("PÃO D'ÁGUA"));
    QVERIFY(filtro.flags(filtro.index(0, ModeloGradeProdutos::ColMarca)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(filtro.flags(filtro.index(0, ModeloGradeProdutos::ColPreco)) & Qt::ItemIsUserCheckable));

    // A tick through what the grid shows lands on the row in memory.
    QVERIFY(filtro.setData(filtro.index(2, ModeloGradeProdutos::ColMarca), Qt::Checked, Qt::CheckStateRole));
    // Marks are indexed by the model's rows, so ticking the filter's row 2 sets the third element.
    QCOMPARE(modelo.marcas(), (std::vector<char>{0, 0, 1, 0}));

    // The description search: the start of the name, "%" inside it.
    filtro.definirDescricao(QStringLiteral("PICANHA"));
    QCOMPARE(Codigos(filtro), QStringList{"1002"});
    // linhaDoModelo maps the filter's only row back to model row 3, where PICANHA was placed.
    QCOMPARE(filtro.linhaDoModelo(0), 3);
    filtro.definirDescricao(QStringLiteral("%BOVINA"));
    QCOMPARE(Codigos(filtro), (QStringList{"1001", "1002"}));
    filtro.definirDescricao(QStringLiteral("BOVINA"));
    // "BOVINA" is not at the start of any name, so nothing matches; an empty description shows all
    // four rows again.
    QCOMPARE(filtro.rowCount(), 0);
    filtro.definirDescricao(QString());
    QCOMPARE(filtro.rowCount(), 4);

    // Only two values are given: the first two rows are set and the remaining rows are cleared.
    modelo.definirMarcas({1, 1});
    QCOMPARE(modelo.marcas(), (std::vector<char>{1, 1, 0, 0}));
    QCOMPARE(filtro.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // With what changed: a fifth column, and only the changed products shown.
    modelo.definirAlterados(Quatro(), {QString(), QStringLiteral("preço 1.234,00 → 1.234,50"), QString(),
                                       QStringLiteral("novo")});
    QCOMPARE(filtro.columnCount(), 5);
    QCOMPARE(filtro.headerData(ModeloGradeProdutos::ColAlteracao, Qt::Horizontal).toString(),
             QStringLiteral("Alteração"));
    QCOMPARE(Codigos(filtro), (QStringList{"1004", "1002"}));
    QCOMPARE(filtro.index(1, ModeloGradeProdutos::ColAlteracao).data().toString(), QStringLiteral("novo"));
    // Loading the changed products clears the earlier marks.
    QCOMPARE(modelo.marcas(), (std::vector<char>{0, 0, 0, 0}));

    modelo.definirProdutos(Quatro());
    // Loading products without changes drops the fifth column again; closing the model then
    // empties the filter.
    QCOMPARE(filtro.columnCount(), 4);
    modelo.fechar();
    QVERIFY(!modelo.aberta());
    QCOMPARE(filtro.rowCount(), 0);
  }
};

QTEST_MAIN(ModeloTeste)
#include "Modelo_teste.moc"
