#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "cargabal/MemoriaGrande.h"
#include "cargabal/Modelos.h"

namespace cargabal {

// Why a field was written differently from the value the item holds.
enum class MotivoNota {
  TextoCortado,        // a text longer than its field kept its leftmost characters
  DigitosPerdidos,     // a number with more digits than its field kept its leftmost digits
  SinalNegativo,       // a negative number put its minus sign inside a numeric field
  CaractereSemCodigo,  // a character that Windows-1252 cannot hold is written as "?"
};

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
using NotasTruncamento = std::vector<NotaTruncamento, AlocadorGrande<NotaTruncamento>>;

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
