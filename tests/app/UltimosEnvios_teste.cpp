// "Últimos envios": the window tells the last runs that wrote a load into the saved format's folder, from
// the folder's history, and the number of days the history keeps comes from the shop's settings file.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>

#include "Apoio.h"
#include "app/UltimosEnvios.h"
#include "cargabal/carga/HistoricoEnvios.h"

namespace {

QString Pasta(const PastaTeste& pasta) {
  return QDir(pasta.pasta()).filePath(QStringLiteral("Arquivos Balança/ToledoMGV5/"));
}

void Escrever(const QString& caminho, const QByteArray& conteudo, QIODevice::OpenMode modo) {
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly | modo) || f.write(conteudo) != conteudo.size())
    qFatal("não foi possível escrever %s", qPrintable(caminho));
}

QByteArray Conteudo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class UltimosEnviosTeste : public QObject {
  Q_OBJECT

  // Clicks "Últimos envios"; the text of the dialog it opened (closed again), empty when none opened.
  static QString abrirUltimosEnvios(ProgramaTeste& p) {
    QTest::mouseClick(p.janela().btnUltimosEnvios, Qt::LeftButton);
    auto* dialogo = p.janela().findChild<DialogoUltimosEnvios*>(QStringLiteral("UltimosEnvios"));
    if (!dialogo) return QString();
    QString texto = dialogo->texto()->toPlainText();
    if (!dialogo->isVisible() || dialogo->windowTitle() != QStringLiteral("Últimos envios")) return QString();
    dialogo->reject();
    delete dialogo;
    return texto;
  }

  static void gerar(ProgramaTeste& p) {
    p.mensagens.limpar();
    QTest::mouseClick(p.janela().btnGerarArquivo, Qt::LeftButton);
  }

 private slots:
  // The whole way: nothing sent yet; "Gerar" of every product and of the changed ones, each told with
  // its program, mode, model, files and values; entries older than the days the settings file keeps
  // pruned by the window's run; "Salvar" keeps that setting; a history edited by hand is told and the
  // next run starts a new one, the load written all the same.
  void gerarEMostrarOsUltimosEnvios() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    Escrever(pasta.arquivoConfiguracao(), "[Historico]\r\nDias=30\r\n", QIODevice::Truncate);
    QVERIFY(QDir().mkpath(Pasta(pasta)));
    // Two runs of a scheduled export, 40 and 10 days ago.
    const QDateTime agora = QDateTime::currentDateTime();
    for (const int dias : {40, 10})
      cargabal::HistoricoEnvios::Registrar(Pasta(pasta),
                                           {{QStringLiteral("programa"), QStringLiteral("cargabal exportar")},
                                            {QStringLiteral("modo"), QStringLiteral("todos")}},
                                           cargabal::LimitesHistorico{}, agora.addDays(-dias));
    QCOMPARE(cargabal::HistoricoEnvios::Ler(Pasta(pasta)).size(), size_t{2});
    ProgramaTeste p(pasta);
    QCOMPARE(p.janela().btnUltimosEnvios->text(), QStringLiteral("Últimos envios"));

    p.escolherModo(2);
    p.janela().CheckBox1->click();
    gerar(p);
    QCOMPARE(p.mensagens.textos(), QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(Pasta(pasta))});
    // Dias=30: the run 40 days old left, the one 10 days old stays.
    std::vector<QJsonObject> historico = cargabal::HistoricoEnvios::Ler(Pasta(pasta));
    QCOMPARE(historico.size(), size_t{2});
    QCOMPARE(historico.back().value(QStringLiteral("programa")).toString(), QStringLiteral("janela"));
    QCOMPARE(historico.back().value(QStringLiteral("modo")).toString(), QStringLiteral("Todos"));
    QCOMPARE(historico.back().value(QStringLiteral("carga")).toString(), QStringLiteral("completa"));

    QVERIFY(p.executarNoBanco(
        QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = 51.5 WHERE prd_id = 1001")));
    p.escolherModo(TF_CorvanCArgaBal::ModoAlterados);
    gerar(p);
    QCOMPARE(p.mensagens.textos(), QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(Pasta(pasta))});

    p.mensagens.limpar();
    const QString texto = abrirUltimosEnvios(p);
    QVERIFY(p.mensagens.textos().isEmpty());
    const QStringList blocos = texto.split(QStringLiteral("\n\n"));
    QCOMPARE(blocos.size(), 3);
    // Newest first: the changed product with its old and new price, then every product new.
    for (const QString& trecho :
         {QStringLiteral("janela (Gerar), modo Alterados"),
          QStringLiteral("Modelo Toledo MGV5, carga parcial"), QStringLiteral("ITENSMGV.TXT ("),
          QStringLiteral("    1001 ALCATRA BOVINA: preço 49,90 → 51,50"),
          QStringLiteral("Produtos com valores novos: 1;"),
          QStringLiteral(" no computador ") + QSysInfo::machineHostName()})
      QVERIFY2(blocos[0].contains(trecho), qPrintable(trecho + u'\n' + blocos[0]));
    for (const QString& trecho :
         {QStringLiteral("janela (Gerar), modo Todos"), QStringLiteral("Modelo Toledo MGV5, carga completa"),
          QStringLiteral("    1001 ALCATRA BOVINA: novo, preço 49,90"),
          QStringLiteral("Produtos com valores novos: 4; enviados sem alteração: 0")})
      QVERIFY2(blocos[1].contains(trecho), qPrintable(trecho + u'\n' + blocos[1]));
    QVERIFY2(blocos[2].contains(QStringLiteral("cargabal exportar, modo todos")), qPrintable(blocos[2]));

    // "Salvar" rewrites the settings file and keeps the history's setting.
    p.mensagens.limpar();
    QTest::mouseClick(p.janela().Button1, Qt::LeftButton);
    QCOMPARE(p.mensagens.textos(), QStringList{"Configurações Salvas!"});
    QVERIFY2(Conteudo(pasta.arquivoConfiguracao()).contains("[Historico]\r\nDias=30\r\n"),
             Conteudo(pasta.arquivoConfiguracao()).constData());

    // Edited by hand: told, and the load and its record stay as they are.
    const QString arquivo = Pasta(pasta) + cargabal::HistoricoEnvios::NomeArquivo();
    Escrever(arquivo, "anotação à mão\n", QIODevice::Append);
    const QByteArray danificado = Conteudo(arquivo);
    const QByteArray registro = Conteudo(Pasta(pasta) + QStringLiteral(".cargabal-enviados"));
    p.mensagens.limpar();
    QCOMPARE(abrirUltimosEnvios(p), QString());
    QCOMPARE(p.mensagens.textosDe(QStringLiteral("erro")).size(), 1);
    QVERIFY(p.mensagens.textos().first().contains(QStringLiteral("está danificado")));
    QCOMPARE(Conteudo(Pasta(pasta) + QStringLiteral(".cargabal-enviados")), registro);
    // The next run keeps it aside and starts a new one; the load is written as always.
    QVERIFY(p.executarNoBanco(
        QStringLiteral("UPDATE emp_produto SET prd_pcovenda_emb1 = 52 WHERE prd_id = 1001")));
    p.escolherModo(TF_CorvanCArgaBal::ModoAlterados);
    gerar(p);
    QCOMPARE(p.mensagens.textos(), QStringList{"Arquivo gerado em" + QDir::toNativeSeparators(Pasta(pasta))});
    QCOMPARE(Conteudo(arquivo + QStringLiteral(".danificado")), danificado);
    historico = cargabal::HistoricoEnvios::Ler(Pasta(pasta));
    QCOMPARE(historico.size(), size_t{1});
    QVERIFY(abrirUltimosEnvios(p).contains(QStringLiteral("1001 ALCATRA BOVINA: preço 51,50 → 52,00")));
  }

  // No history yet, and no format saved: told in a box, no dialog.
  void semHistoricoOuSemFormato() {
    PastaTeste pasta(ProdutosDeTeste() + LinhaConfiguracao(1, "Toledo MGV5"));
    EXIGIR_PASTA(pasta);
    ProgramaTeste p(pasta);
    QCOMPARE(abrirUltimosEnvios(p), QString());
    QCOMPARE(p.mensagens.textos(),
             QStringList{QStringLiteral("Nenhuma carga gravada na pasta %1 consta do histórico.")
                             .arg(QDir::toNativeSeparators(Pasta(pasta)))});
    QVERIFY(p.executarNoBanco(QStringLiteral("DELETE FROM EMP_BALANCA_CONFIG")));
    p.mensagens.limpar();
    QCOMPARE(abrirUltimosEnvios(p), QString());
    QCOMPARE(p.mensagens.textos().size(), 1);
    QVERIFY(p.mensagens.textos().first().startsWith(QStringLiteral("Nenhum formato de arquivo de carga")));
  }

  // What an entry holds that a window run does not: the products told removed, and a run too large
  // for the history that keeps its first products only.
  void removidosEProdutosOmitidos() {
    const QJsonObject entrada{
        {QStringLiteral("quando"), QStringLiteral("2026-03-10T22:00:04-03:00")},
        {QStringLiteral("usuario"), QStringLiteral("loja")},
        {QStringLiteral("computador"), QStringLiteral("RETAGUARDA")},
        {QStringLiteral("programa"), QStringLiteral("cargabal exportar")},
        {QStringLiteral("modo"), QStringLiteral("alterados")},
        {QStringLiteral("modelo"), QStringLiteral("modFilizola")},
        {QStringLiteral("carga"), QStringLiteral("parcial")},
        {QStringLiteral("arquivos"),
         QJsonArray{QJsonObject{{QStringLiteral("nome"), QStringLiteral("CADTXT.TXT")},
                                {QStringLiteral("bytes"), 302}}}},
        {QStringLiteral("produtos"),
         QJsonArray{QJsonObject{{QStringLiteral("codigo"), 1301},
                                {QStringLiteral("antes"),
                                 QJsonObject{{QStringLiteral("descricao"), QStringLiteral("COXÃO MOLE")},
                                             {QStringLiteral("valorVenda"), QStringLiteral("29.90")},
                                             {QStringLiteral("validade"), 3},
                                             {QStringLiteral("setor"), QStringLiteral("Açougue")}}},
                                {QStringLiteral("depois"),
                                 QJsonObject{{QStringLiteral("descricao"), QStringLiteral("COXÃO MOLE")},
                                             {QStringLiteral("valorVenda"), QStringLiteral("31.00")},
                                             {QStringLiteral("validade"), 5},
                                             {QStringLiteral("setor"), QStringLiteral("Açougue")}}}}}},
        {QStringLiteral("produtosOmitidos"), 700},
        {QStringLiteral("produtosIguais"), 2},
        {QStringLiteral("removidos"),
         QJsonArray{QJsonObject{{QStringLiteral("codigo"), 1004},
                                {QStringLiteral("descricao"), QStringLiteral("FILÉ")}}}}};
    QCOMPARE(
        TextoUltimosEnvios({entrada}),
        QStringLiteral("10/03/2026 22:00:04 — cargabal exportar, modo alterados\n"
                       "  Usuário loja no computador RETAGUARDA\n"
                       "  Modelo Filizola, carga parcial (só os alterados)\n"
                       "  Arquivos: CADTXT.TXT (302 bytes)\n"
                       "  Produtos com valores novos: 701; enviados sem alteração: 2\n"
                       "    1301 COXÃO MOLE: preço 29,90 → 31,00; validade 3 → 5\n"
                       "    ... e mais 700 (o histórico guarda só os primeiros de uma carga tão grande)\n"
                       "  Removidos (saíram da lista de pesáveis; as balanças ainda os têm):\n"
                       "    1004 FILÉ"));
    // The last ones only, newest first.
    std::vector<QJsonObject> muitas;
    for (int i = 0; i < 30; ++i) {
      QJsonObject e = entrada;
      e.insert(QStringLiteral("modo"), QString::number(i));
      muitas.push_back(e);
    }
    const QStringList blocos = TextoUltimosEnvios(muitas, 20).split(QStringLiteral("\n\n"));
    QCOMPARE(blocos.size(), 20);
    QVERIFY(blocos.first().startsWith(QStringLiteral("10/03/2026 22:00:04 — cargabal exportar, modo 29\n")));
    QVERIFY(blocos.last().startsWith(QStringLiteral("10/03/2026 22:00:04 — cargabal exportar, modo 10\n")));
  }
};

QTEST_MAIN(UltimosEnviosTeste)
#include "UltimosEnvios_teste.moc"
