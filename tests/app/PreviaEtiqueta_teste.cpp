// "Prévia da etiqueta": the button and a double-click on a row open the picture of that row's label in
// the saved format, as "Gerar" would write the item.

#include <QLabel>
#include <QPushButton>

#include "Apoio.h"
#include "app/PreviaEtiqueta.h"
#include "cargabal/modelo/TextoBrasileiro.h"

namespace {

PreviaEtiqueta* Dialogo(TF_CorvanCArgaBal& janela) {
  const QList<PreviaEtiqueta*> dialogos = janela.findChildren<PreviaEtiqueta*>();
  return dialogos.size() == 1 ? dialogos.front() : nullptr;
}

}  // namespace

class PreviaEtiquetaTeste : public QObject {
  Q_OBJECT

 private slots:
  void botaoMostraALinhaAtual() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    const int linha = p.linhaDoCodigo(QStringLiteral("1002"));
    QVERIFY(linha >= 0);
    p.janela().cxGrid1->setCurrentIndex(p.grade().index(linha, ModeloGradeProdutos::ColProduto));
    QTest::mouseClick(p.janela().btnPreviaEtiqueta, Qt::LeftButton);

    PreviaEtiqueta* dialogo = Dialogo(p.janela());
    QVERIFY(dialogo);
    QVERIFY(QTest::qWaitForWindowExposed(dialogo));
    QVERIFY(p.mensagens.caixas.isEmpty());
    const cargabal::etiqueta::ConteudoEtiqueta& e = dialogo->Conteudo();
    QCOMPARE(e.modelo, cargabal::modToledoMGV5);
    QCOMPARE(e.codigo, 1002);
    QCOMPARE(e.descricao, QStringList{QStringLiteral("PICANHA BOVINA")});
    QCOMPARE(cargabal::TextoReais(e.preco), QStringLiteral("R$ 89,90"));
    QCOMPARE(e.setor, QStringLiteral("Açougue"));
    // The recipe text "Gerar" gives the row: its position in the list, counting from 1.
    QVERIFY(!e.textos.empty());
    QCOMPARE(e.textos.front().linhas, QStringList{QStringLiteral("Receita do item %1").arg(linha + 1)});
    // The picture is on screen.
    const QLabel* imagem = dialogo->findChild<QLabel*>(QStringLiteral("lblImagemEtiqueta"));
    QVERIFY(imagem);
    QCOMPARE(imagem->pixmap().size(), dialogo->Imagem().size());
    QVERIFY(!dialogo->Imagem().isNull());
    dialogo->close();
    QTRY_VERIFY(!Dialogo(p.janela()));
  }

  void duploCliqueNaLinhaEFormatoFilizola() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    const int linha = p.linhaDoCodigo(QStringLiteral("1003"));
    QVERIFY(linha >= 0);
    QTableView* grid = p.janela().cxGrid1;
    const QModelIndex indice = p.grade().index(linha, ModeloGradeProdutos::ColProduto);
    grid->scrollTo(indice);
    // The operator's double-click: a click, then the second press that the view takes as a double one.
    const QPoint ponto = grid->visualRect(indice).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);

    PreviaEtiqueta* dialogo = Dialogo(p.janela());
    QVERIFY(dialogo);
    const cargabal::etiqueta::ConteudoEtiqueta& e = dialogo->Conteudo();
    QCOMPARE(e.modelo, cargabal::modFilizola);
    QCOMPARE(e.codigo, 1003);
    // The window's Filizola load keeps the item file only: no sector, no recipe on the scale.
    QVERIFY(e.setor.isEmpty());
    QVERIFY(e.textos.empty());
    dialogo->close();
  }

  void semFormatoSalvoAvisa() {
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    p.janela().cxGrid1->setCurrentIndex(p.grade().index(0, ModeloGradeProdutos::ColProduto));
    QTest::mouseClick(p.janela().btnPreviaEtiqueta, Qt::LeftButton);
    QVERIFY(!Dialogo(p.janela()));
    QCOMPARE(p.mensagens.textosDe(QStringLiteral("informar")).size(), 1);
    QVERIFY(p.mensagens.textos().front().startsWith(QStringLiteral("Nenhum formato de arquivo de carga")));
  }
};

QTEST_MAIN(PreviaEtiquetaTeste)
#include "PreviaEtiqueta_teste.moc"
