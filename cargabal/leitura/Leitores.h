#pragma once

// One reader per layout, the inverse of the writer of the same name (cargabal/formats/). Each appends
// the items of the main file, in its order, and joins the side records onto them.

#include "cargabal/leitura/Leitura.h"

namespace cargabal::leitura {

// The readers, one per layout. The model descriptor names a layout's reader (Leitor) and its property
// set (ConjuntoPropriedades); Ler and PropriedadesDoModelo turn those names into these.
void LerFilizola(Contexto& c);
void LerToledo(Contexto& c);     // Toledo (TXITENS.TXT)
void LerToledoMGV(Contexto& c);  // Toledo MGV5 Ver1, MGV5, MGV6, MGV7 and Triunfo
void LerUrano(Contexto& c);      // Urano and Urano S
void LerUranoURF32(Contexto& c);
void LerRamuza(Contexto& c);
extern const Propriedades kPropriedadesFilizola;
extern const Propriedades kPropriedadesToledo;
extern const Propriedades kPropriedadesUrano;
extern const Propriedades kPropriedadesUranoURF32;
extern const Propriedades kPropriedadesRamuza;
const Propriedades& PropriedadesToledoMGV(TVektoCargaBalModelo modelo);

// Runs the reader of that name; Leitor::Nenhum reads nothing.
void Ler(Leitor leitor, Contexto& c);

// Which lines a layout splits its files into (see DividirLinhas): the Urano records end in ETX.
char16_t FimDeRegistro(TVektoCargaBalModelo modelo);

}  // namespace cargabal::leitura
