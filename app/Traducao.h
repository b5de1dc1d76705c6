#pragma once

#include <QString>

// Qt's own texts (the buttons of the message boxes, the edit boxes' context menu) in Brazilian
// Portuguese: loads "qtbase_pt_BR.qm" from the "translations" folder beside the executable (how the
// program is shipped on Windows) or else from Qt's own translations folder, once per process.
// True when the translation is in force.
bool InstalarTraducaoQt();

// Where the translation was loaded from; empty when it was not found.
QString ArquivoTraducaoQt();
