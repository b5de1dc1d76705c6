#pragma once

// The records and the writer loop that the Toledo MGV loads share: Toledo MGV5 Ver1, MGV5, MGV6,
// MGV7 and Triunfo MGV5 Ver2 RDC429 (GerarToledo). The members of the family differ in their item,
// nutrition and tare records and in which side files they fill (their PerfilToledo); everything else
// is written here once.

#include <cstdint>
#include <optional>

#include "cargabal/formats/ExecucaoCarga.h"
#include "cargabal/modelo/Modelos.h"

namespace cargabal::toledo {

using Construtor = Registro (*)(const ExecucaoCarga& g, const TVektoCargaBalItem& item);
// The item record also receives the code under which the item's text line is written.
using ConstrutorItem = Registro (*)(const ExecucaoCarga& g, const TVektoCargaBalItem& item,
                                    int32_t codigoTexto);

// Per item, in order: the item line, then the keyboard, text, nutrition, tare, supplier, fractioner,
// conservation, extra field 1 and 2 and department lines whose sub-record has a code above 0, then
// the progress event; the model's profile picks the item, nutrition and tare records and the side
// files (PerfilToledo), its text-code rule the text code. After the last item the keyboard headers
// move in front of the key lines.
void GerarFamilia(ExecucaoCarga& g, const DescritorModelo& modelo);

// A layout version the writer does not know adds no line; the items are still reported one by one.
void ApenasInformarProgresso(ExecucaoCarga& g);

// Fields 1 to 6 of every item record of the family: department, sale kind, code, price, shelf life
// and description (the last two as ValidadeToledo and DescricaoToledo write them).
Registro& CamposIniciaisItem(Registro& r, const TVektoCargaBalItem& item);

// 113 characters: Toledo MGV5 Ver1. The text code is the product's own code, whether or not it has a
// text.
Registro ItemMGV5Ver1(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int32_t codigoTexto);
// 150 characters: Toledo MGV5 (four zeros where MGV6 and later carry CodigoExtra1 and CodigoExtra2).
Registro ItemMGV5(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int32_t codigoTexto);
// 150 characters: Toledo MGV6, MGV7 and Triunfo.
Registro ItemMGV6(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int32_t codigoTexto);

// The fields the scale reads for the label, with the notes of what it will print otherwise than the
// item says. The bytes are those of any field of their width.
//
// Validade, 3 digits: the scale takes 0 to 990 days; 991 to 997 are noted as out of its range, and
// 998 and 999, which it reads as special codes rather than days, as such. The layout holds days only:
// a shelf life in months (`emMeses`) goes out as that many days, and is noted.
Registro& ValidadeToledo(Registro& r, int32_t validade, bool emMeses);
// Descricao, 50 characters, printed as two label lines of 25: a word whose characters 25 and 26 are
// both letters or digits is split between them, and noted (a note that changes nothing in the file).
// The record preview shows the two lines as two fields.
Registro& DescricaoToledo(Registro& r, const QString& descricao);
// EAN13Fornecedor, 12 characters: the EAN-13 without its check digit. A 13-digit code whose last
// digit is its check digit loses nothing; any other cut code is noted with why. An EAN-8 or a
// 12-digit code is written whole, zeros on the left, and noted: the scale reads it as the first twelve
// digits of an EAN-13 and adds a check digit of its own. An item sold by EAN-13 (`vendidoPorEan`)
// without an EAN gets twelve zeros, and is noted.
Registro& EanFornecedorToledo(Registro& r, const QString& ean, bool vendidoPorEan);

// Whether the label splits a word: characters 25 and 26 of the field are both letters or digits.
bool PalavraPartidaNaEtiqueta(QStringView campoDescricao);
// The check digit of the first twelve digits of an EAN-13.
int DigitoVerificadorEan13(QStringView dozeDigitos);

// The classic nutrition facts, 45 characters, that every nutrition record of the family starts with.
Registro& NutricionalClassico(Registro& r, const TVektoCargaBalNutricional& n);
// 45 characters: the classic facts only (Toledo MGV5 Ver1, MGV5, MGV6).
Registro NutricionalMGV5(const ExecucaoCarga& g, const TVektoCargaBalItem& item);
// 131 characters: the classic facts, four zeros, "|", the RDC 429 facts and the extended ones (MGV7).
Registro NutricionalMGV7(const ExecucaoCarga& g, const TVektoCargaBalItem& item);
// 106 characters: the classic facts, "|" and the RDC 429 facts (Triunfo).
Registro NutricionalTriunfo(const ExecucaoCarga& g, const TVektoCargaBalItem& item);

// The RDC 429 facts that MGV7 and Triunfo write after their separator (from QtdeAutomaticaPorcao429
// to Galactose429), 56 characters.
Registro& BlocoRdc429(Registro& r, const TVektoCargaBalNutricional& n);

// 30 characters: code, weight, description (MGV5 Ver1, MGV5, Triunfo).
Registro TaraCurta(const ExecucaoCarga& g, const TVektoCargaBalItem& item);
// 38 characters: with the tare kind and the maximum tare (MGV6, MGV7).
Registro TaraMGV6(const ExecucaoCarga& g, const TVektoCargaBalItem& item);

// Appends the fields of the record that the scales take as binary floating point (the RDC 429
// nutrients): the value is rounded to the nearest ten-thousandth (halves to even) and then written
// like any money field, truncated at the field's last decimal. A value beyond the money range keeps
// the leftmost digits of its whole part, like any number too long for its field; NaN and infinity are
// written as zero. Both are noted.
class CamposReais {
 public:
  explicit CamposReais(Registro& r) : m_r(r) {}
  CamposReais& codigo(const char* campo, const QString& valor) {
    m_r.codigo(campo, valor);
    return *this;
  }
  CamposReais& inteiro(const char* campo, int64_t valor, int largura) {
    m_r.inteiro(campo, valor, largura);
    return *this;
  }
  CamposReais& decimal(const char* campo, Dinheiro valor, int largura, int decimais) {
    m_r.decimal(campo, valor, largura, decimais);
    return *this;
  }
  CamposReais& real(const char* campo, double valor, int largura, int decimais);

 private:
  Registro& m_r;
};

}  // namespace cargabal::toledo
