#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "PastaTeste.h"
#include "app/Mensagens.h"
#include "app/ModeloGradeProdutos.h"
#include "app/Programa.h"
#include "app/U_CorvanCargaBal.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"
#include "data/TSQLConnection.h"

inline bool CursorOcupadoAgora() {
  return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// The message service of the tests: keeps every box's kind and text, answers questions with
// `resposta` (no, unless a test says otherwise).
class MensagensGravadas : public Mensagens {
 public:
  struct Caixa {
    QString tipo;  // "informar", "erro" or "perguntar"
    QString texto;
    bool janelaVisivel;  // whether the main window was on screen when the box came up
    bool cursorOcupado;  // whether the busy cursor was over it
  };

  void informar(const QString& texto) override { guardar(QStringLiteral("informar"), texto); }
  void erro(const QString& texto) override { guardar(QStringLiteral("erro"), texto); }
  bool perguntar(const QString& texto) override {
    guardar(QStringLiteral("perguntar"), texto);
    return resposta;
  }

  QStringList textos() const {
    QStringList t;
    for (const Caixa& c : caixas) t << c.texto;
    return t;
  }
  QStringList textosDe(const QString& tipo) const {
    QStringList t;
    for (const Caixa& c : caixas)
      if (c.tipo == tipo) t << c.texto;
    return t;
  }
  void limpar() { caixas.clear(); }

  QList<Caixa> caixas;
  QWidget* janela = nullptr;
  bool resposta = false;
  // Runs while a box is "open", as the operator's reaction to it.
  std::function<void()> aoMostrar;

 private:
  void guardar(const QString& tipo, const QString& texto) {
    caixas.append({tipo, texto, janela && janela->isVisible(), CursorOcupadoAgora()});
    if (aoMostrar) aoMostrar();
  }
};

// The whole program against a test folder: the window shown, the modules created in the start-up
// order, every box recorded.
struct ProgramaTeste {
  explicit ProgramaTeste(const PastaTeste& pasta) {
    programa = std::make_unique<Programa>(mensagens, pasta.caminhoExecutavel());
    mensagens.janela = &janela();
    janela().show();
    if (!QTest::qWaitForWindowExposed(&janela())) qWarning("a janela não apareceu");
  }

  TF_CorvanCArgaBal& janela() { return programa->F_CorvanCArgaBal(); }
  QAbstractItemModel& grade() { return *janela().cxGrid1->model(); }

  // Chooses a filter mode as the operator does with the keyboard (the change handler runs).
  void escolherModo(int modo) {
    janela().cbxFiltro->setCurrentIndex(modo);
    emit janela().cbxFiltro->activated(modo);
  }

  QStringList codigosNaGrade() {
    QStringList codigos;
    for (int i = 0; i < grade().rowCount(); ++i)
      codigos << grade().index(i, ModeloGradeProdutos::ColCodigo).data().toString();
    return codigos;
  }
  QString textoNaGrade(int linha, int coluna) { return grade().index(linha, coluna).data().toString(); }
  bool marcadoNaGrade(int linha) {
    return grade().index(linha, ModeloGradeProdutos::ColMarca).data(Qt::CheckStateRole).toInt() ==
           Qt::Checked;
  }
  // The grid's row of a product code; -1 when it is not shown.
  int linhaDoCodigo(const QString& codigo) { return static_cast<int>(codigosNaGrade().indexOf(codigo)); }
  // A statement on the program's own connection, committed at once, as another PC's change would be.
  bool executarNoBanco(const QString& sql) {
    QSqlQuery comando(programa->Dm().MyDB().Banco());
    return comando.exec(sql);
  }
  // Clicks the "Add." cell of a row, as the operator does.
  void clicarMarca(int linha) {
    QTableView* grid = janela().cxGrid1;
    const QModelIndex indice = grade().index(linha, ModeloGradeProdutos::ColMarca);
    grid->scrollTo(indice);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(indice).center());
  }

  MensagensGravadas mensagens;
  std::unique_ptr<Programa> programa;
};

#define EXIGIR_PASTA(pasta) QVERIFY2((pasta).valida(), qPrintable((pasta).erro()))
