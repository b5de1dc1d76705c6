/*
 * Hands the grid's currency text to the shared Brazilian formatter.
 */
#include "app/Moeda.h"

#include "cargabal/modelo/TextoBrasileiro.h"

QString TextoMoeda(cargabal::Dinheiro valor) {
  return cargabal::TextoReais(valor);
}
