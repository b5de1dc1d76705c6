#pragma once

#include <QString>

// The Firebird client library reads its configuration (firebird.conf, databases.conf) once per
// process, at its first attach, from the folder named by the environment variable FIREBIRD, else
// from its installation. Before this process's first attach, this gives it a configuration of its
// own that includes the installation's and sets:
//   - ServerMode = SuperClassic, so that the embedded engine opens a database file shared with other
//     processes (the window and a scheduled `cargabal exportar` on one file), coordinated through
//     Firebird's lock files; in the default mode (Super) the first process holds the file alone;
//   - ConnectionTimeout, the time limit of the process's first connection (SondaConexao.cpp).
// Before that, on Unix, a process whose LC_CTYPE is not UTF-8 (cron's empty environment, LANG=C) gets
// LC_CTYPE C.UTF-8, so that a database path or a login with accents reaches the client unchanged.
// Nothing is changed when FIREBIRD is already set (the operator's own configuration), on Windows
// (where the client reads the firebird.conf beside fbclient.dll) or where the Debian layout of
// Firebird 3 is missing. Runs once; later calls do nothing.
void PrepararConfiguracaoFirebird(int tempoLimiteSegundos);

// The folder of the process's own configuration; empty when the installation's is in force.
QString PastaConfiguracaoFirebird();
// The ConnectionTimeout of the process's own configuration; 0 when the installation's is in force.
int TempoLimiteConfiguracaoFirebird();
