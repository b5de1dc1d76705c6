/*
 * Drives the main window through the steps an operator would take, then renders it to a PNG with
 * grab(). The processEvents calls after show and before the grab let pending layout and paint work
 * finish, so the picture matches the state just set.
 */
#include "app/Captura.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>

#include "app/ModeloGradeProdutos.h"
#include "app/U_CorvanCargaBal.h"

bool CapturarJanela(TF_CorvanCArgaBal& janela, const QString& arquivoPng, int aba) {
  janela.show();
  QCoreApplication::processEvents();
  janela.cbxFiltro->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
  // signal the window reacts to is emitted by hand.
  emit janela.cbxFiltro->activated(2);
  QAbstractItemModel* modelo = janela.cxGrid1->model();
  for (int linha = 0; linha < 2 && linha < modelo->rowCount(); ++linha) {
    modelo->setData(modelo->index(linha, ModeloGradeProdutos::ColMarca), Qt::Checked, Qt::CheckStateRole);
  }
  if (modelo->rowCount() > 0) janela.cxGrid1->selectRow(0);
  janela.cxGrid1->setFocus();
  janela.PageControl1->setCurrentIndex(aba);
  QCoreApplication::processEvents();
  const bool gravou = janela.grab().save(arquivoPng, "PNG");
  janela.close();
  return gravou;
}

bool CapturarGeracao(TF_CorvanCArgaBal& janela, const QString& arquivoPng) {
  janela.show();
  QCoreApplication::processEvents();
  janela.cbxFiltro->setCurrentIndex(2);
  emit janela.cbxFiltro->activated(2);
  janela.CheckBox1->setChecked(true);
  janela.CheckBox1Click();
  janela.IntervaloPintura = 0;
  bool tentou = false;
  bool gravou = false;
  const cargabal::TVektoCargaBalProgresso original = janela.VektoCargaBal1.OnProgresso;
  // The handler is wrapped so the window still shows its progress. The picture is taken once, on
  // the first report at or past half but before the last: with total 10, reports 5 to 9 qualify
  // and only 5 shoots.
  janela.VektoCargaBal1.OnProgresso = [&](const QString& mensagem, int32_t atual, int32_t total) {
    original(mensagem, atual, total);
    if (tentou || total <= 0 || atual < total / 2 || atual >= total) return;
    tentou = true;
    gravou = janela.grab().save(arquivoPng, "PNG");
  };
  janela.btnGerarArquivoClick();
  // The handler is restored so that the lambda, which captures locals by reference, cannot run
  // after this function returns.
  janela.VektoCargaBal1.OnProgresso = original;
  janela.close();
  return gravou;
}
