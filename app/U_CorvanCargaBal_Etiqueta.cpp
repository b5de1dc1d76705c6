// "Prévia da etiqueta": the label of the grid's current row in the format the next "Gerar" writes.

#include <QTableView>

#include "app/ModeloGradeProdutos.h"
#include "app/PreviaEtiqueta.h"
#include "app/U_CorvanCargaBal.h"
#include "cargabal/modelo/Modelos.h"
#include "data/Carga.h"
#include "data/ModelosNaJanela.h"

void TF_CorvanCArgaBal::btnPreviaEtiquetaClick() {
  const QModelIndex atual = cxGrid1->currentIndex();
  MostrarPreviaEtiqueta(atual.isValid() ? atual.row() : -1);
}

void TF_CorvanCArgaBal::MostrarPreviaEtiqueta(int linha) {
  Executar([this, linha] {
    if (linha < 0 || linha >= m_filtroGrade->rowCount()) {
      m_mensagens.informar(QStringLiteral("Escolha na grade o produto da prévia da etiqueta."));
      return;
    }
    // The settings row decides the format, as for "Gerar".
    const std::optional<cargabal::TVektoCargaBalModelo> modelo = ModeloSalvoOuAviso({});
    if (!modelo) return;
    cargabal::TVektoCargaBal carga;
    carga.Modelo = *modelo;
    carga.ArquivosDescartados = cargabal::ArquivosDescartadosNaJanela(*modelo);
    // The item as "Gerar" builds it from the row, the row's position in the list counted from 1.
    const int posicao = m_filtroGrade->linhaDoModelo(linha);
    PreencherItem(m_modeloGrade->produtos()[static_cast<size_t>(posicao)], posicao + 1,
                  carga.Produtos().New());
    auto* dialogo = new PreviaEtiqueta(carga, this);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->open();
  });
}
