// The "  Alterados" filter mode: the weighed products that are new or differ from what the saved
// format's folder was last sent, ticked, with what changed; "Gerar" sends them and they leave the list.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>

#include "Apoio.h"
#include "cargabal/carga/HistoricoEnvios.h"
#include "data/TDm.h"

namespace {

QString Pasta(const PastaTeste& pasta) {
  return QDir(pasta.pasta()).filePath(QStringLiteral("Arquivos Balança/ToledoMGV5/"));
}

QStringList CodigosNaCarga(const QString& pasta) {
  QStringList codigos;
  QFile f(pasta + QStringLiteral("ITENSMGV.TXT"));
  if (!f.open(QIODevice::ReadOnly)) return codigos;
  for (const QByteArray& linha : f.readAll().split('\n'))
    if (!linha.isEmpty()) codigos << QString::fromLatin1(linha.mid(3, 6));
  return codigos;
}

}  // namespace

class AlteradosTeste : public QObject {
  Q_OBJECT

  // Changes the shop's products over the window's own connection, as another program of the shop would.
  static bool executar(ProgramaTeste& p, const QStringList& comandos) {
    QSqlDatabase banco = p.programa->Dm().MyDB().Banco();
    banco.transaction();
    for (const QString& comando : comandos) {
      QSqlQuery consulta(banco);
      if (!consulta.exec(comando)) {
        qWarning("%s: %s", qPrintable(comando), qPrintable(consulta.lastError().text()));
        banco.rollback();
        return false;
      }
    }
    return banco.commit();
  }

  static QStringList alteracoes(ProgramaTeste& p) {
    QStringList textos;
    for (int i = 0; i < p.grade().rowCount(); ++i)
      textos << p.codigosNaGrade()[i] + u' ' + p.textoNaGrade(i, ModeloGradeProdutos::ColAlteracao);
    return textos;
  }

 private slots:
  void listaOQueMudouEDepoisDoGerarNada() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    QCOMPARE(p.janela().cbxFiltro->itemText(3), QStringLiteral("  Alterados"));

    // Nothing sent yet: every weighed product is new, ticked, and the filter box is off as in "  Todos".
    p.escolherModo(3);
    QVERIFY(p.mensagens.textos().isEmpty());
    QCOMPARE(p.grade().columnCount(), 5);
    QCOMPARE(p.grade().headerData(4, Qt::Horizontal).toString(), QStringLiteral("Alteração"));
    QCOMPARE(alteracoes(p), (QStringList{"1001 novo", "1004 novo", "1003 novo", "1002 novo"}));
    for (int i = 0; i < 4; ++i) QVERIFY(p.marcadoNaGrade(i));
    QVERIFY(!p.janela().edtFiltro->isEnabled());
    QVERIFY(!p.janela().BtnFiltro->isEnabled());

    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.textos(), QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(Pasta(pasta))});
    QCOMPARE(CodigosNaCarga(Pasta(pasta)).size(), 4);
    QCOMPARE(p.grade().rowCount(), 0);

    p.mensagens.limpar();
    p.escolherModo(3);
    QCOMPARE(p.mensagens.textos(), QStringList{"Nenhum produto alterado desde a última carga."});
    QCOMPARE(p.grade().rowCount(), 0);

    // A price, a description and a sector change; a product is added and one is no longer weighed.
    QVERIFY(executar(
        p, {QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = 51.5 WHERE prd_id = 1001"),
            QStringLiteral("UPDATE emp_produto SET prd_nomecont = 'PÃO FRANCÊS' WHERE prd_id = 1003"),
            QStringLiteral("UPDATE emp_produto SET prd_fkloc_id = 2 WHERE prd_id = 1002"),
            QStringLiteral("INSERT INTO emp_produto VALUES (1005, 'CUPIM', 28, 4, 1, 'T')"),
            QStringLiteral("UPDATE emp_produto SET prd_produtopesado_cxa = 'F' WHERE prd_id = 1004")}));
    p.mensagens.limpar();
    p.escolherModo(3);
    QVERIFY(p.mensagens.textos().isEmpty());
    QCOMPARE(alteracoes(p),
             (QStringList{"1001 preço 49,90 → 51,50", "1005 novo", "1003 descrição PÃO D'ÁGUA → PÃO FRANCÊS",
                          "1002 setor Açougue → Padaria"}));
    for (int i = 0; i < 4; ++i) QVERIFY(p.marcadoNaGrade(i));

    // The new product is left out of this load: it stays in the list; the others leave it. The first
    // load, a partial one, is still in the folder as it was written (the scales have not taken it): it
    // stays in the new one, the product no longer weighed (1004) as it was read back.
    p.clicarMarca(1);
    QVERIFY(!p.marcadoNaGrade(1));
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QStringList enviados = CodigosNaCarga(Pasta(pasta));
    enviados.sort();
    QCOMPARE(enviados, (QStringList{"001001", "001002", "001003", "001004"}));
    // The folder's history tells of both runs of the window.
    const std::vector<QJsonObject> historico = cargabal::HistoricoEnvios::Ler(Pasta(pasta));
    QCOMPARE(historico.size(), size_t{2});
    QCOMPARE(historico.back().value(QStringLiteral("programa")).toString(), QStringLiteral("janela"));
    QCOMPARE(historico.back().value(QStringLiteral("modo")).toString(), QStringLiteral("Alterados"));
    QCOMPARE(historico.back().value(QStringLiteral("carga")).toString(), QStringLiteral("parcial"));
    QCOMPARE(alteracoes(p), QStringList{"1005 novo"});
    QVERIFY(p.marcadoNaGrade(0));

    // "Marcar tudo" acts on the rows shown only.
    p.janela().CheckBox1->click();
    p.janela().CheckBox1->click();
    QVERIFY(!p.marcadoNaGrade(0));

    // Back to "  Todos": the four columns and every weighed product, as always.
    p.escolherModo(2);
    QCOMPARE(p.grade().columnCount(), 4);
    QCOMPARE(p.grade().rowCount(), 4);
    QVERIFY(p.janela().cxGrid1->horizontalHeader()->count() == 4);
  }

  // The change reads whole without scrolling: the "Alteração" column ends inside the grid and wraps a
  // long change over as many lines as it needs; no horizontal scroll bar, also once "Gerar" has sent
  // every change and the list is empty.
  void alteracaoInteiraSemRolar() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    p.janela().CheckBox1->click();
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QVERIFY(QFile::exists(Pasta(pasta) + QStringLiteral("ITENSMGV.TXT")));
    QVERIFY(executar(
        p, {QStringLiteral("UPDATE emp_produto SET prd_nomecont = 'PAO FRANCES TIPO EXPORTACAO COM GERGELIM',"
                           " prd_pcovenda_emb1 = 19.9, prd_fkloc_id = 1 WHERE prd_id = 1003")}));
    p.mensagens.limpar();
    p.escolherModo(3);
    QCOMPARE(p.grade().rowCount(), 1);
    const QString texto = p.textoNaGrade(0, ModeloGradeProdutos::ColAlteracao);
    QVERIFY2(texto.contains(QStringLiteral("PAO FRANCES TIPO EXPORTACAO COM GERGELIM")), qPrintable(texto));

    QTableView* grid = p.janela().cxGrid1;
    QHeaderView* cabecalho = grid->horizontalHeader();
    QCOMPARE(cabecalho->count(), 5);
    const int direita = cabecalho->sectionViewportPosition(ModeloGradeProdutos::ColAlteracao) +
                        cabecalho->sectionSize(ModeloGradeProdutos::ColAlteracao);
    QVERIFY2(direita <= grid->viewport()->width(), qPrintable(QString::number(direita)));
    QVERIFY(cabecalho->sectionViewportPosition(ModeloGradeProdutos::ColCodigo) >= 0);
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    // The cell is as high as the change wrapped to its width needs.
    const QRect celula = grid->visualRect(p.grade().index(0, ModeloGradeProdutos::ColAlteracao));
    const int margem = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const QRect necessario = grid->fontMetrics().boundingRect(
        QRect(0, 0, celula.width() - 2 * margem, 100000), Qt::TextWordWrap, texto);
    QVERIFY2(necessario.height() > grid->fontMetrics().height(),
             "a mudança cabe numa linha: o teste não prova nada");
    QVERIFY2(celula.height() >= necessario.height(),
             qPrintable(QStringLiteral("%1 < %2").arg(celula.height()).arg(necessario.height())));

    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.grade().rowCount(), 0);
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    // Back to "  Todos": the name gets its whole width again.
    p.escolherModo(2);
    QCOMPARE(cabecalho->count(), 4);
    QCOMPARE(cabecalho->sectionSize(ModeloGradeProdutos::ColProduto), 424);
    QVERIFY(cabecalho->sectionViewportPosition(ModeloGradeProdutos::ColPreco) +
                cabecalho->sectionSize(ModeloGradeProdutos::ColPreco) <=
            grid->viewport()->width());
  }

  // A folder that holds a load but no record: the load read back is what the scales hold.
  void semRegistroComparaComACargaDaPasta() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    p.clicarMarca(0);             // ALCATRA BOVINA
    p.mensagens.resposta = true;  // the settings tab shows another format than the saved one
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    const QString destino = QDir(pasta.pasta()).filePath(QStringLiteral("Arquivos Balança/Filizola/"));
    QCOMPARE(p.mensagens.textos().last(), "Arquivo gerado em" + QDir::toNativeSeparators(destino));
    QVERIFY(QFile::remove(destino + QStringLiteral(".cargabal-enviados")));
    QVERIFY(QFile::exists(destino + QStringLiteral("CADTXT.TXT")));

    p.mensagens.limpar();
    p.escolherModo(3);
    QCOMPARE(alteracoes(p), (QStringList{"1004 novo", "1003 novo", "1002 novo"}));
  }
};

QTEST_MAIN(AlteradosTeste)
#include "Alterados_teste.moc"
