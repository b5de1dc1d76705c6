/*
 * Supplies the test loads: the list of models taken from the descriptor table, a model's name as a
 * std::string, and a filler that appends items whose sub-records all carry data derived from the
 * item's index and a variant number. The model list is built once, on the first call, and reused
 * after that. The filler only appends, so a caller that wants exactly n items clears the list
 * first.
 */
#include "Cargas.h"

#include "cargabal/modelo/Modelos.h"

using namespace cargabal;

const std::vector<TVektoCargaBalModelo>& TodosModelos() {
  // The lambda runs on the first call only and keeps descriptor order. Later calls return the same
  // vector, so a returned reference stays valid for the rest of the program.
  static const std::vector<TVektoCargaBalModelo> modelos = [] {
    std::vector<TVektoCargaBalModelo> lista;
    for (const DescritorModelo& d : Descritores()) lista.push_back(d.modelo);
    return lista;
  }();
  return modelos;
}

std::string NomeModelo(TVektoCargaBalModelo modelo) {
  return std::string(NomeDe(modelo));
}

// An n of zero or less appends nothing.
void PreencherCargaCompleta(TVektoCargaBalItens& itens, int n, int variante) {
  const QString v = QStringLiteral(" V%1").arg(variante);
  for (int k = 0; k < n; ++k) {
    TVektoCargaBalItem& i = itens.New();
    // Codes start at 100, so k = 0 gives 100 and k = 39 gives 139. The same code is reused for
    // every linked code set below.
    const int32_t codigo = 100 + k;
    const QString numero = QString::number(k + 1) + v;
    i.Codigo = codigo;
    i.Descricao = QStringLiteral("PRODUTO PESÁVEL ") + numero;
    // The price is in ten-thousandths. For k = 2 and variante = 1 it is 129900 + 2000 + 10 =
    // 131910, that is 13.191.
    i.ValorVenda = Dinheiro::deDezMilesimos(129900 + k * 1000 + variante * 10);
    i.Tipo = tpvPeso;
    i.Validade = static_cast<int16_t>(3 + k);
    i.ModeloEtiqueta = 1;
    i.CodigoTexto1 = codigo;
    i.CodigoInfoNutr = codigo;
    i.CodigoTara = codigo;
    // The int16_t casts keep the code intact only while 100 + k stays at or below 32767, that is
    // for n up to 32668.
    i.CodigoFornecedor = static_cast<int16_t>(codigo);
    i.CodigoFracionador = static_cast<int16_t>(codigo);
    i.CodigoConservacao = static_cast<int16_t>(codigo);
    i.CodigoExtra1 = static_cast<int16_t>(codigo);
    i.CodigoExtra2 = static_cast<int16_t>(codigo);

    // The sector cycles through 1, 2 and 3; for example, k = 4 gives sector 2.
    i.Setor().Codigo = 1 + k % 3;
    i.Setor().Descricao = QStringLiteral("SETOR ") + numero;

    TVektoCargaBalNutricional& nutri = i.Nutricional();
    nutri.Codigo = codigo;
    nutri.Descricao = QStringLiteral("PORÇÃO 100 G ") + numero;
    nutri.Qtd = 100;
    nutri.ValorEnergetico = 250 + variante;
    nutri.Carboidrato = Dinheiro::deDezMilesimos(12500 + variante);
    nutri.Proteina = Dinheiro::deDezMilesimos(210000);
    nutri.GorduraTotal = Dinheiro::deDezMilesimos(150000);
    nutri.Sodio = Dinheiro::deDezMilesimos(650000);
    nutri.ValorEnergetico429 = 250;
    nutri.Proteinas429 = 21.5;

    i.Tara().Codigo = codigo;
    i.Tara().Descricao = QStringLiteral("BANDEJA ") + numero;
    i.Tara().Valor = Dinheiro::deDezMilesimos(150 + variante);

    i.Fornecedor().Codigo = static_cast<int16_t>(codigo);
    i.Fornecedor().Descricao1 = QStringLiteral("FORNECEDOR ") + numero;
    i.Fracionador().Codigo = static_cast<int16_t>(codigo);
    i.Fracionador().Descricao1 = QStringLiteral("FRACIONADO POR ") + numero;
    i.Conservacao().Codigo = static_cast<int16_t>(codigo);
    i.Conservacao().Descricao1 = QStringLiteral("CONSERVAR ENTRE 0 E 4 °C ") + numero;

    i.InformacaoExtra().Codigo = codigo;
    i.InformacaoExtra().Receita = QStringLiteral("Ingredientes do produto ") + numero +
                                  QStringLiteral(": carne bovina, sal e condimentos naturais.");
    i.Teclado().Tecla = 1 + k;
    i.Extra1().Codigo = static_cast<int16_t>(codigo);
    i.Extra1().Linha1 = QStringLiteral("EXTRA UM ") + numero;
    i.Extra2().Codigo = static_cast<int16_t>(codigo);
    i.Extra2().Linha1 = QStringLiteral("EXTRA DOIS ") + numero;
  }
}
