#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

#include "cargabal/modelo/Dinheiro.h"
#include "data/Campos.h"

// The rows of a client dataset, kept column by column in each field's own kind: integers and
// decimals (ten-thousandths) as numbers, texts as shared strings, dates as dates, NULL as a flag.
//
// Kept as one variant per value, a fetch of 100,000 products spent a tenth of its time building a
// list of variants per row and a decimal text per price on top of the database driver's own work;
// here a fetched value costs no allocation, and a variant is made only when a value is read (the
// grid's visible cells, an edit). bench_janela measures it ("  Todos").
//
// Values go in and come out in the dataset's canonical form: an int, a text, a decimal as exact
// text ("12.30"), a date, and an invalid variant for NULL.
class ColunasDoConjunto {
 public:
  // Empties the store and gives it one column per field.
  void Definir(const TFieldDefs& campos);
  void Limpar();
  size_t Linhas() const { return m_linhas; }

  // Appends a row of NULLs; its index.
  size_t AcrescentarLinha();
  void Definir(size_t linha, size_t campo, const QVariant& valor);
  void DefinirDecimal(size_t linha, size_t campo, cargabal::Dinheiro valor);
  void DefinirLinha(size_t linha, const std::vector<QVariant>& valores);

  QVariant Valor(size_t linha, size_t campo) const;
  std::vector<QVariant> Linha(size_t linha) const;
  bool Nulo(size_t linha, size_t campo) const { return m_colunas[campo].nulos[linha] != 0; }
  // The text of a text field; nullptr when NULL or when the field holds another kind.
  const QString* Texto(size_t linha, size_t campo) const;
  // The value of a decimal field; empty when NULL or when the field holds another kind.
  std::optional<cargabal::Dinheiro> Decimal(size_t linha, size_t campo) const;

 private:
  struct Coluna {
    TFieldType tipo = TFieldType::ftString;
    std::vector<int64_t> numeros;  // ftInteger, and ftFMTBcd in ten-thousandths
    std::vector<QString> textos;   // ftString, ftFixedChar
    std::vector<QDate> datas;      // ftDate
    std::vector<uint8_t> nulos;
  };

  std::vector<Coluna> m_colunas;
  size_t m_linhas = 0;
};
