/*
 * Past `limite`, keeps the first characters (one fewer rather than split a surrogate pair), names
 * controls, and appends "… (N caracteres)" with the whole length.
 */
#include "relatorio/TextoLegivel.h"

namespace cargabal {

QString Abreviado(QStringView texto, int limite) {
  if (texto.size() <= limite) return ComControlesNomeados(texto);
  qsizetype mostrados = limite;
  if (mostrados > 0 && texto[mostrados - 1].isHighSurrogate()) --mostrados;  // never half a character
  return ComControlesNomeados(texto.first(mostrados)) + QStringLiteral("… (%1 caracteres)").arg(texto.size());
}

}  // namespace cargabal
