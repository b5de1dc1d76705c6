#pragma once

#include <QString>
#include <string>
#include <vector>

#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

// Loads for the fault tests: every model, and items that make each model write every file it has.

// The eleven models, in enumeration order.
const std::vector<cargabal::TVektoCargaBalModelo>& TodosModelos();
// "modToledoMGV5": a name fit for a test's name.
std::string NomeModelo(cargabal::TVektoCargaBalModelo modelo);

// Appends `n` items with every sub-record filled (sector, nutrition, tare, supplier, fractioner,
// conservation, recipe, key, both extra fields). `variante` changes every price and text, so two
// loads of the same items can be told apart byte by byte.
void PreencherCargaCompleta(cargabal::TVektoCargaBalItens& itens, int n, int variante = 0);
