/*
 * Fills the load with `quantos` items after clearing it, each text carrying the item's index k so
 * no two items share a description, lot, sector, tare or note. Each item's header codes
 * (CodigoTara, CodigoFornecedor and the rest) are set to the codes of its own sub-records, so
 * every item points at its own side entries.
 */
#pragma once

// A Toledo-family load whose sub-records are all distinct, so every side file grows with the load:
// what the Toledo writing and reading benchmarks measure.

#include "cargabal/carga/TVektoCargaBal.h"

namespace cargabal::bench {

inline Dinheiro Valor(int64_t dezMilesimos) {
  return Dinheiro::deDezMilesimos(dezMilesimos);
}

inline void PreencherToledoDistinto(TVektoCargaBal& bal, int quantos) {
  // Clearing first lets the same load be refilled; reserving `quantos` up front keeps New from
  // growing the list while filling.
  bal.Produtos().Clear();
  bal.Produtos().Reservar(quantos);
  for (int k = 0; k < quantos; ++k) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    const QString n = QString::number(k);
    // Stays within 1..9999 so it fits int16; k = 9999 wraps back to 1, so items 1 and 10000 share
    // this code.
    const auto codigo16 = static_cast<int16_t>(k % 9999 + 1);
    i.Codigo = k + 1;
    i.Descricao = QStringLiteral("PRODUTO PESADO NUMERO ") + n;
    i.ValorVenda = Valor(100000 + k);
    i.Validade = static_cast<int16_t>(k % 365);
    // Odd k are sold by unit, even k by weight, so both types alternate.
    i.Tipo = k % 2 ? tpvUnidade : tpvPeso;
    i.Lote = QStringLiteral("L") + n;
    // Seven digits: a supplier code of no EAN length, which the layout writes without a note.
    i.EAN13Fornecedor = QStringLiteral("789%1").arg(k % 10000, 4, 10, QChar(u'0'));
    i.Setor().Codigo = k % 99 + 1;
    i.Setor().Descricao = QStringLiteral("SETOR ") + n;
    TVektoCargaBalNutricional& nu = i.Nutricional();
    nu.Codigo = k + 1;
    nu.Qtd = 100;
    nu.ValorEnergetico = k % 1000;
    nu.Carboidrato = Valor(k % 99999);
    nu.Sodio = Valor(k * 7 % 999999);
    // A tenth of k modulo 9999: k = 123 gives 12.3.
    nu.Sodio429 = (k % 9999) * 0.1;
    nu.Proteinas429 = 8.2;
    i.InformacaoExtra().Observacao = QStringLiteral("CONSERVAR REFRIGERADO ") + n;
    i.InformacaoExtra().Receita =
        QStringLiteral("INGREDIENTES DO PRODUTO ") + n + QStringLiteral(": CARNE, SAL.");
    i.Tara().Codigo = k % 9999 + 1;
    i.Tara().Descricao = QStringLiteral("TARA ") + n;
    i.Tara().Valor = Valor(150 + k % 1000);
    i.Tara().TipoTara = k % 2;
    i.Tara().ValorMaximoTara = Valor(1000);
    i.Fornecedor().Codigo = codigo16;
    i.Fornecedor().Observacao = QStringLiteral("FORNECEDOR ") + n;
    i.Fornecedor().Descricao1 = QStringLiteral("RUA DAS FLORES, ") + n;
    i.Fracionador().Codigo = codigo16;
    i.Fracionador().Descricao1 = QStringLiteral("FRACIONADO POR ") + n;
    i.Conservacao().Codigo = codigo16;
    i.Conservacao().Descricao1 = QStringLiteral("MANTER ENTRE 0 E 4 GRAUS ") + n;
    i.Extra1().Codigo = codigo16;
    i.Extra1().Linha1 = QStringLiteral("EXTRA UM ") + n;
    i.Extra2().Codigo = codigo16;
    i.Extra2().Linha1 = QStringLiteral("EXTRA DOIS ") + n;
    i.Teclado().Codigo_Teclado = k % 20 + 1;
    i.Teclado().Tecla = k % 99 + 1;
    // Read after Tara().Codigo is set, so the item's tare code matches its own tare record.
    i.CodigoTara = i.Tara().Codigo;
    i.CodigoFornecedor = codigo16;
    i.CodigoFracionador = codigo16;
    i.CodigoConservacao = codigo16;
    i.CodigoExtra1 = codigo16;
    i.CodigoExtra2 = codigo16;
  }
}

}  // namespace cargabal::bench
