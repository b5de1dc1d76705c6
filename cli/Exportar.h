#pragma once

#include <QStringList>
#include <QTextStream>

namespace cargabal::cli {

// `cargabal exportar`: the window's load generation without a window, for scheduled exports. Reads the
// weighed products from the shop's database through the connection file beside the executable and
// writes the load of the configured format (or --modelo) into its folder below the executable (or
// --saida). `argumentos` are the words after "exportar".
int ComandoExportar(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);

}  // namespace cargabal::cli
