#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "cargabal/modelo/Modelos.h"

namespace cargabal {

// Why a field was written differently from the value the item holds.
enum class MotivoNota {
  TextoCortado,          // a text longer than its field kept its leftmost characters
  DigitosPerdidos,       // a number with more digits than its field kept its leftmost digits
  SinalNegativo,         // a negative number put its minus sign inside a numeric field
  CaractereSemCodigo,    // a character that Windows-1252 cannot hold is written as "?"
  CaractereControle,     // a control character (CR, LF, NUL, TAB...) in a text is written as a blank
  EanDigitoVerificador,  // a 13-digit EAN whose 13th digit is not its check digit lost that digit
  EanMalFormado,         // an EAN cut to its field that is not 13 digits
  ValidadeForaDaFaixa,   // a Toledo shelf life of 991 to 997 days, which the scale does not take
  ValidadeEspecial,      // a Toledo shelf life of 998 or 999, which the scale reads as a code, not days
  PalavraPartida,        // a description word split between the two lines of the Toledo label
  ValidadeEmMeses,       // a shelf life in months in a layout that holds days only: N months are N days
  EanCurto,              // an EAN-8 or a 12-digit code in the field of an EAN-13 without its check digit
  EanAusente,            // an item sold by EAN-13 without a supplier EAN: the field is all zeros
};
inline constexpr int kQuantidadeMotivosNota = 13;

// Whether the scale receives something other than what the item holds (a cut, a changed character, a
// value the scale reads otherwise). A word split between the label lines is written as it is: the
// note only tells how the label will look, so neither `verificar` nor `--estrito` counts it.
constexpr bool AlteraValor(MotivoNota motivo) {
  return motivo != MotivoNota::PalavraPartida;
}

// The Toledo label prints a 50-character description as two lines of this width; a PalavraPartida
// note's `gravado` is the whole field.
inline constexpr int kLarguraLinhaEtiqueta = 25;

// A field of one record, noted while the record was built.
struct NotaCampo {
  const char* campo;  // field name, e.g. "Descricao" or "Nutricional.Sodio"
  QString valor;      // the value the item holds, as text
  QString gravado;    // what the file receives
  MotivoNota motivo;
};

// A note of a run: which item, which file, which field.
struct NotaTruncamento {
  int item;        // position in Produtos, counting from 1
  int32_t codigo;  // the item's Codigo
  TipoArquivo tipo;
  QString arquivo;  // the file name for the run's model
  QString campo;
  QString valor;
  QString gravado;
  MotivoNota motivo;
};

// The notes of a run, in the order of the records.
using NotasTruncamento = std::vector<NotaTruncamento>;

// Whether some note of the run changes what the scale receives (see AlteraValor).
inline bool TemAlteracao(const NotasTruncamento& notas) {
  return std::any_of(notas.begin(), notas.end(),
                     [](const NotaTruncamento& n) { return AlteraValor(n.motivo); });
}

// Where a field sits in its record (0-based start), for the record preview.
struct CampoRegistro {
  QString nome;
  int inicio;
  int largura;
};

// A record as the run appended it, with its fields, for the record preview.
struct RegistroRastreado {
  TipoArquivo tipo;
  QString arquivo;
  int item;  // counting from 1
  QString linha;
  std::vector<CampoRegistro> campos;
};

}  // namespace cargabal
