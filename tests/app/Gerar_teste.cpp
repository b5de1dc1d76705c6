// The "Gerar" command: the format from the settings row, the items of the marked rows, the load
// folder, the messages, the marks afterwards, the progress display and the commands kept off while
// the load is written.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Apoio.h"
#include "app/BarraProgresso.h"
#include "cargabal/registro/Windows1252.h"
#include "relatorio/Relatorio.h"

namespace {

QString Pasta(const PastaTeste& pasta, const QString& modelo) {
  return QDir(pasta.pasta()).filePath(QStringLiteral("Arquivos Balança/") + modelo + QLatin1Char('/'));
}

QStringList Arquivos(const QString& pasta) {
  return QDir(pasta).entryList(QDir::Files, QDir::Name);
}

QByteArray Conteudo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The product codes of a load file: six digits at the given column of every line.
QStringList Codigos(const QByteArray& conteudo, int coluna) {
  QStringList codigos;
  for (const QByteArray& linha : conteudo.split('\n')) {
    if (!linha.isEmpty()) codigos << QString::fromLatin1(linha.mid(coluna, 6));
  }
  return codigos;
}

const QString kErro = QStringLiteral("Ocorreu o seguinte erro:\r\n");

}  // namespace

class GeracaoTeste : public QObject {
  Q_OBJECT

 private slots:
  void toledoMGV5DasLinhasMarcadas() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    p.clicarMarca(0);  // ALCATRA BOVINA, row 1
    p.clicarMarca(2);  // PÃO D'ÁGUA, row 3
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);

    const QString destino = Pasta(pasta, "ToledoMGV5");
    QCOMPARE(p.mensagens.textos(), QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(destino)});
    QCOMPARE(p.mensagens.caixas[0].tipo, QStringLiteral("informar"));
    QCOMPARE(p.janela().VektoCargaBal1.Modelo, cargabal::modToledoMGV5);
    QVERIFY(Arquivos(destino).contains("ITENSMGV.TXT"));
    // Department, sale kind, then the six-digit code.
    QCOMPARE(Codigos(Conteudo(destino + "ITENSMGV.TXT"), 3), (QStringList{"001001", "001003"}));
    // The recipe texts number the rows' positions, unmarked rows counted.
    const QByteArray receitas = Conteudo(destino + "TXINFO.TXT");
    QVERIFY(receitas.contains("Receita do item 1"));
    QVERIFY(receitas.contains("Receita do item 3"));
    QVERIFY(!receitas.contains("Receita do item 2"));
    // Sector code 1 for every item, named after the product's own sector.
    QVERIFY(cargabal::DecodificarWindows1252(Conteudo(destino + "DEPTO.TXT"))
                .contains(QStringLiteral("Açougue")));
    // Back to rest, and the all-products chain refetched without marks.
    QCOMPARE(p.janela().lblStatus->text(), QStringLiteral("Status:"));
    QCOMPARE(p.janela().ProgressBar1->Max(), 0);
    QCOMPARE(p.grade().rowCount(), 4);
    for (int i = 0; i < 4; ++i) QVERIFY(!p.marcadoNaGrade(i));
    QVERIFY(p.janela().btnGerarArquivo->isEnabled());
  }

  // From a shop without settings: save the format, generate, switch to Filizola, save, generate.
  // A name the label splits between its two lines is a note of the run, as `cargabal verificar` tells it:
  // the box after "Gerar" says how many and offers them; "Sim" shows every note with its text.
  void notasDaCargaOferecidasDepoisDoGerar() {
    PastaTeste pasta(
        ProdutosDeTeste() +
        QStringLiteral("INSERT INTO emp_produto (prd_id, prd_nomecont, prd_pcovenda_emb1, "
                       "prd_validade_balanca, prd_fkloc_id, prd_produtopesado_cxa) VALUES (1005, "
                       "'COSTELA BOVINA DESFIADA TEMPERADA', 39.9, 3, 1, 'T');\n") +
        LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    const QString gerado = "Arquivo gerado em" + QDir::toNativeSeparators(Pasta(pasta, "ToledoMGV5"));
    for (const bool mostrar : {false, true}) {
      p.mensagens.limpar();
      p.mensagens.resposta = mostrar;
      p.escolherModo(2);
      p.janela().CheckBox1->click();
      QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
      const cargabal::NotasTruncamento& notas = p.janela().VektoCargaBal1.Notas();
      QCOMPARE(notas.size(), size_t{1});
      QCOMPARE(p.mensagens.caixas.size(), mostrar ? 2 : 1);
      QCOMPARE(p.mensagens.caixas[0].tipo, QStringLiteral("perguntar"));
      QCOMPARE(p.mensagens.caixas[0].texto,
               gerado + QStringLiteral(
                            "\r\n\r\nAviso: 1 aviso sobre a etiqueta (1 nota).\r\n\r\nMostrar as notas?"));
      if (!mostrar) continue;
      const QString texto = p.mensagens.caixas[1].texto;
      QVERIFY2(texto.contains(cargabal::DescreverNota(notas[0])), qPrintable(texto));
      QVERIFY(texto.contains(QStringLiteral("'COSTELA BOVINA DESFIADA T' / 'EMPERADA'")));
      QVERIFY(texto.contains(QStringLiteral("Resumo por arquivo:")));
    }
  }

  void roteiroDoOperador() {
    PastaTeste pasta(ProdutosDeTeste());
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    TF_CorvanCArgaBal& j = p.janela();
    j.PageControl1->setCurrentIndex(1);
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    j.PageControl1->setCurrentIndex(0);
    p.escolherModo(2);
    p.clicarMarca(0);
    p.clicarMarca(3);
    QTest::mouseClick(j.btnGerarArquivo, Qt::LeftButton);
    const QString toledo = Pasta(pasta, "ToledoMGV5");
    QCOMPARE(p.mensagens.textos(),
             (QStringList{"Configurações Salvas!", "Arquivo gerado em" + QDir::toNativeSeparators(toledo)}));
    QCOMPARE(Codigos(Conteudo(toledo + "ITENSMGV.TXT"), 3), (QStringList{"001001", "001002"}));

    p.mensagens.limpar();
    j.PageControl1->setCurrentIndex(1);
    j.cbxModelo->setCurrentIndex(1);
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    j.PageControl1->setCurrentIndex(0);
    p.clicarMarca(1);
    QTest::mouseClick(j.btnGerarArquivo, Qt::LeftButton);
    const QString filizola = Pasta(pasta, "Filizola");
    QCOMPARE(p.mensagens.textos(), (QStringList{"Configurações Salvas!",
                                                "Arquivo gerado em" + QDir::toNativeSeparators(filizola)}));
    QCOMPARE(Arquivos(filizola), QStringList{"CADTXT.TXT"});
    QCOMPARE(Codigos(Conteudo(filizola + "CADTXT.TXT"), 0), QStringList{"001004"});
  }

  void filizolaDeixaSoOArquivoDeItens() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    // Side files of an earlier run go too.
    const QString destino = Pasta(pasta, "Filizola");
    QVERIFY(QDir().mkpath(destino));
    for (const char* nome : {"NUTRI.TXT", "REC_ASS.TXT", "SETORTXT.TXT"}) {
      QFile f(destino + nome);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ProgramaTeste p(pasta);
    p.janela().cbxModelo->setCurrentIndex(1);  // the settings tab shows the saved Filizola
    p.escolherModo(1);
    QTest::keyClicks(p.janela().edtFiltro, "P");
    QTest::keyClick(p.janela().edtFiltro, Qt::Key_Return);
    QCOMPARE(p.codigosNaGrade(), (QStringList{"1003", "1002"}));
    p.clicarMarca(1);
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);

    QCOMPARE(p.mensagens.textos(), QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(destino)});
    QCOMPARE(Arquivos(destino), QStringList{"CADTXT.TXT"});
    QCOMPARE(Codigos(Conteudo(destino + "CADTXT.TXT"), 0), QStringList{"001002"});
    // The description chain keeps its marks (and its filter); the progress shows the last event.
    QCOMPARE(p.codigosNaGrade(), (QStringList{"1003", "1002"}));
    QVERIFY(!p.marcadoNaGrade(0));
    QVERIFY(p.marcadoNaGrade(1));
    QCOMPARE(p.janela().lblStatus->text(), QStringLiteral("Terminado"));
    QCOMPARE(p.janela().ProgressBar1->Max(), 1);
    QCOMPARE(p.janela().ProgressBar1->Position(), 1);

    // A second click in the description mode writes the same product again.
    p.mensagens.limpar();
    QVERIFY(QFile::remove(destino + "CADTXT.TXT"));
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.textos().size(), 1);
    QCOMPARE(Codigos(Conteudo(destino + "CADTXT.TXT"), 0), QStringList{"001002"});
  }

  void codigoDesmarcadoDepoisDaGeracao() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.janela().cbxModelo->setCurrentIndex(1);  // the settings tab shows the saved Filizola
    p.escolherModo(0);
    QTest::keyClicks(p.janela().edtFiltro, "1004");
    QTest::keyClick(p.janela().edtFiltro, Qt::Key_Return);
    p.clicarMarca(0);
    QVERIFY(p.marcadoNaGrade(0));
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QCOMPARE(p.mensagens.caixas[0].tipo, QStringLiteral("informar"));
    // The code chain ran again with the same code: the same product, unticked.
    QCOMPARE(p.codigosNaGrade(), QStringList{"1004"});
    QVERIFY(!p.marcadoNaGrade(0));
  }

  // A price changed in the database between the search and the click: the load carries the price
  // the database holds at the click, the ticks follow the product codes, and the grid shows that
  // price afterwards in the chains that keep their rows.
  void precoDoBancoNoCliqueDeGerar_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("pesquisa");
    QTest::addColumn<bool>("marcaMantida");  // the grid still shows the product ticked afterwards
    QTest::newRow("código") << 0 << "1002" << false;
    QTest::newRow("descrição") << 1 << "P" << true;
    QTest::newRow("todos") << 2 << "" << false;
    QTest::newRow("alterados") << 3 << "" << false;
  }
  void precoDoBancoNoCliqueDeGerar() {
    QFETCH(int, modo);
    QFETCH(QString, pesquisa);
    QFETCH(bool, marcaMantida);
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(modo);
    if (!pesquisa.isEmpty()) {
      QTest::keyClicks(p.janela().edtFiltro, pesquisa);
      QTest::keyClick(p.janela().edtFiltro, Qt::Key_Return);
    }
    // "  Alterados" comes ticked; elsewhere the operator ticks PICANHA alone.
    if (modo != 3) p.clicarMarca(p.linhaDoCodigo("1002"));
    QVERIFY(p.marcadoNaGrade(p.linhaDoCodigo("1002")));
    QCOMPARE(p.textoNaGrade(p.linhaDoCodigo("1002"), ModeloGradeProdutos::ColPreco),
             QStringLiteral("R$ 89,90"));
    QVERIFY(p.executarNoBanco("UPDATE emp_produto SET prd_pcovenda_emb1 = 6.49 WHERE prd_id = 1002"));
    QVERIFY(p.executarNoBanco("UPDATE emp_produto SET prd_pcovenda_emb1 = 7.5 WHERE prd_id = 1001"));
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.caixas.last().tipo, QStringLiteral("informar"));

    const cargabal::TVektoCargaBalItens& itens = p.janela().VektoCargaBal1.Produtos();
    QStringList enviados;
    for (int i = 0; i < itens.Count(); ++i) {
      enviados << QString::number(itens[i].Codigo);
      if (itens[i].Codigo == 1002) QCOMPARE(itens[i].ValorVenda, cargabal::Dinheiro::deDezMilesimos(64900));
      if (itens[i].Codigo == 1001) QCOMPARE(itens[i].ValorVenda, cargabal::Dinheiro::deDezMilesimos(75000));
    }
    if (modo == 3) {
      enviados.sort();
      QCOMPARE(enviados, (QStringList{"1001", "1002", "1003", "1004"}));
      QCOMPARE(p.grade().rowCount(), 0);  // all sent: nothing differs from the record any more
    } else {
      QCOMPARE(enviados, QStringList{"1002"});
      const int linha = p.linhaDoCodigo("1002");
      QVERIFY(linha >= 0);
      QCOMPARE(p.textoNaGrade(linha, ModeloGradeProdutos::ColPreco), QStringLiteral("R$ 6,49"));
      QCOMPARE(p.marcadoNaGrade(linha), marcaMantida);
    }
  }

  // A ticked product whose name no longer matches the search when "Gerar" fetches it again is not
  // sent: the grid no longer shows it.
  void produtoQueSaiuDaPesquisaNaoEEnviado() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(1);
    QTest::keyClicks(p.janela().edtFiltro, "P");
    QTest::keyClick(p.janela().edtFiltro, Qt::Key_Return);
    QTest::mouseClick(p.janela().CheckBox1, Qt::LeftButton);
    QVERIFY(p.executarNoBanco("UPDATE emp_produto SET prd_nomecont = 'BISNAGA' WHERE prd_id = 1003"));
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    const cargabal::TVektoCargaBalItens& itens = p.janela().VektoCargaBal1.Produtos();
    QCOMPARE(itens.Count(), 1);
    QCOMPARE(itens[0].Codigo, 1002);
    QCOMPARE(p.codigosNaGrade(), QStringList{"1002"});
    QVERIFY(p.marcadoNaGrade(0));
  }

  // The busy cursor while the lists are fetched, never over a box, gone when the command ends.
  void cursorOcupadoSoDuranteOTrabalho() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    bool ocupadoAoBuscar = false;
    QObject::connect(&p.grade(), &QAbstractItemModel::modelReset, &p.grade(),
                     [&] { ocupadoAoBuscar = ocupadoAoBuscar || CursorOcupadoAgora(); });
    QTest::mouseClick(p.janela().cbxFiltro, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(p.janela().cbxFiltro->currentIndex(), 2);
    QVERIFY(ocupadoAoBuscar);
    QVERIFY(!QApplication::overrideCursor());
    p.clicarMarca(0);
    ocupadoAoBuscar = false;
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QVERIFY(ocupadoAoBuscar);  // the lists fetched again after the load
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QVERIFY(p.mensagens.caixas[0].texto.startsWith("Arquivo gerado em"));
    QVERIFY(!p.mensagens.caixas[0].cursorOcupado);
    QVERIFY(!QApplication::overrideCursor());
  }

  void semLinhaMarcadaOuSemModo_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("nada marcado") << 2;
    QTest::newRow("sem modo") << -1;
  }
  void semLinhaMarcadaOuSemModo() {
    QFETCH(int, modo);
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    if (modo >= 0) p.escolherModo(modo);
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.textos(), QStringList{kErro + "Não foram informados os produtos para a geração!"});
    QCOMPARE(p.mensagens.caixas[0].tipo, QStringLiteral("erro"));
    QVERIFY(Arquivos(Pasta(pasta, "ToledoMGV5")).isEmpty());
    for (QWidget* w :
         {static_cast<QWidget*>(p.janela().btnGerarArquivo), static_cast<QWidget*>(p.janela().cbxFiltro),
          static_cast<QWidget*>(p.janela().Button1)}) {
      QVERIFY(w->isEnabled());
    }
  }

  void modoSemPesquisaPedeAPesquisa() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    p.clicarMarca(0);
    p.escolherModo(1);
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QVERIFY(p.mensagens.caixas[0].texto.startsWith(kErro));
    QVERIFY(p.mensagens.caixas[0].texto.contains("\"FILTRAR\""));
    QVERIFY(!p.mensagens.caixas[0].texto.contains("_Cad"));
    // Refused before the walk: nothing was fetched.
    QVERIFY(!p.janela().ModeloGrade()->aberta());
  }

  void formatoNaoConfigurado_data() {
    QTest::addColumn<QString>("configuracao");
    QTest::newRow("tabela vazia") << QString();
    QTest::newRow("outro formato") << LinhaConfiguracao(1, "Toledo MGV6");
    QTest::newRow("caixa diferente") << LinhaConfiguracao(1, "filizola");
  }
  void formatoNaoConfigurado() {
    QFETCH(QString, configuracao);
    PastaTeste pasta(ProdutosDeTeste() + configuracao);
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.escolherModo(2);
    p.clicarMarca(0);
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.caixas.size(), 1);
    QCOMPARE(p.mensagens.caixas[0].tipo, QStringLiteral("informar"));
    QVERIFY(p.mensagens.caixas[0].texto.contains("\"Configurações\""));
    QVERIFY(!QDir(QDir(pasta.pasta()).filePath("Arquivos Balança")).exists());
    QCOMPARE(p.janela().VektoCargaBal1.Modelo, cargabal::modFilizola);
    // Refused before any file is written: the tick stays for the next try.
    QVERIFY(p.marcadoNaGrade(0));
  }

  void formatoLidoDaTabelaNaoDaCaixa() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    QCOMPARE(p.janela().cbxModelo->currentText(), QStringLiteral("Filizola"));
    p.janela().cbxModelo->setCurrentIndex(0);  // Toledo MGV5 chosen, not saved
    p.escolherModo(2);
    p.clicarMarca(0);
    // The operator is asked first, since the settings tab shows another format; yes writes the row's.
    p.mensagens.resposta = true;
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
    QCOMPARE(p.mensagens.textosDe("informar"),
             QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(Pasta(pasta, "Filizola"))});
    QCOMPARE(p.mensagens.textosDe("perguntar").size(), 1);
  }

  void progressoEComandosDuranteAGeracao() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.janela().cbxModelo->setCurrentIndex(1);  // the settings tab shows the saved Filizola
    TF_CorvanCArgaBal& j = p.janela();
    j.IntervaloPintura = 0;  // every event shown
    p.escolherModo(2);
    QTest::mouseClick(j.CheckBox1, Qt::LeftButton);

    struct Evento {
      QString status;
      int maximo, posicao;
      bool gerarHabilitado, filtroHabilitado, salvarHabilitado, gradeHabilitada;
    };
    QList<Evento> eventos;
    const cargabal::TVektoCargaBalProgresso original = j.VektoCargaBal1.OnProgresso;
    j.VektoCargaBal1.OnProgresso = [&](const QString& m, int32_t atual, int32_t total) {
      original(m, atual, total);
      eventos.append({j.lblStatus->text(), j.ProgressBar1->Max(), j.ProgressBar1->Position(),
                      j.btnGerarArquivo->isEnabled(), j.cbxFiltro->isEnabled(), j.Button1->isEnabled(),
                      j.cxGrid1->isEnabled()});
      // The operator's clicks in the middle of the run change nothing.
      j.btnGerarArquivoClick();
      j.cbxFiltro->setCurrentIndex(0);
      j.cbxFiltroChange();
      j.CheckBox1Click();
      j.Button1Click();
      j.cbxFiltro->setCurrentIndex(2);
    };
    QTest::mouseClick(j.btnGerarArquivo, Qt::LeftButton);

    QCOMPARE(p.mensagens.textos().size(), 1);
    QVERIFY(p.mensagens.textos()[0].startsWith("Arquivo gerado em"));
    QCOMPARE(eventos.size(), 6);  // start, one per item, end
    QCOMPARE(eventos.first().status, QStringLiteral("Iniciando a geração dos arquivos"));
    QCOMPARE(eventos[1].status, QStringLiteral("Gerando produto 001001 ALCATRA BOVINA"));
    QCOMPARE(eventos.last().status, QStringLiteral("Terminado"));
    QCOMPARE(eventos.last().maximo, 4);
    QCOMPARE(eventos.last().posicao, 4);
    for (const Evento& e : eventos) {
      QVERIFY(!e.gerarHabilitado);
      QVERIFY(!e.filtroHabilitado);
      QVERIFY(!e.salvarHabilitado);
      QVERIFY(!e.gradeHabilitada);
    }
    QCOMPARE(Conteudo(Pasta(pasta, "Filizola") + "CADTXT.TXT").count("\r\n"), 4);
    // Everything is back as it was: in the all-products mode the filter box stays off.
    QVERIFY(j.btnGerarArquivo->isEnabled());
    QVERIFY(j.cbxFiltro->isEnabled());
    QVERIFY(j.Button1->isEnabled());
    QVERIFY(j.cxGrid1->isEnabled());
    QVERIFY(!j.edtFiltro->isEnabled());
    QVERIFY(!j.BtnFiltro->isEnabled());
    QVERIFY(!j.Gerando());
    QCOMPARE(p.grade().rowCount(), 4);
  }

  void fecharDuranteAGeracaoEsperaOFim() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Filizola"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    p.janela().cbxModelo->setCurrentIndex(1);  // the settings tab shows the saved Filizola
    TF_CorvanCArgaBal& j = p.janela();
    p.escolherModo(2);
    p.clicarMarca(0);
    const cargabal::TVektoCargaBalProgresso original = j.VektoCargaBal1.OnProgresso;
    bool visivelDepoisDoEsc = false;
    j.VektoCargaBal1.OnProgresso = [&](const QString& m, int32_t atual, int32_t total) {
      original(m, atual, total);
      if (m == QStringLiteral("Terminado")) {
        QTest::keyClick(j.cxGrid1, Qt::Key_Escape);
        visivelDepoisDoEsc = j.isVisible();
      }
    };
    QTest::mouseClick(j.btnGerarArquivo, Qt::LeftButton);
    QVERIFY(visivelDepoisDoEsc);
    QCOMPARE(p.mensagens.textos().size(), 1);
    QVERIFY(QFile::exists(Pasta(pasta, "Filizola") + "CADTXT.TXT"));
    QVERIFY(!j.isVisible());
  }
};

QTEST_MAIN(GeracaoTeste)
#include "Gerar_teste.moc"
