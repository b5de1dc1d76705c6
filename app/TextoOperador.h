#pragma once

#include <QString>

// An error text as the operator reads it: the data layer names its lists, queries and providers by
// their internal names and passes English details of the driver through; the operator gets a
// Portuguese sentence that says what failed and what to do, with the outside detail (if any) on a
// line of its own below it. A text that names nothing internal comes back unchanged.
QString TextoParaOperador(const QString& texto);
