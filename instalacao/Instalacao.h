#pragma once

#include <QString>

// Where a program finds the connection file and keeps what it writes.
struct PastasDoPrograma {
  QString conexao;         // holds dbxconnections.ini
  QString estado;          // the window's settings file, "Arquivos Balança" and the demo's database
  bool instalada = false;  // the system's layout (/etc/corvan-balanca, /var/lib/corvan-balanca)
};

// An executable in the installed programs' folder (/usr/bin of the package) takes the system's
// folders; any other (a build folder, an unpacked copy, any copy on Windows) keeps both beside itself.
// `pastaExecutavel` is the folder of the real executable (links followed).
PastasDoPrograma PastasDoExecutavel(const QString& pastaExecutavel);
// Both in the one folder given (`cargabal exportar --pasta-executavel`).
PastasDoPrograma PastasAoLado(const QString& pasta);

// For the installed layout, before anything is created or attached: the creation mask 002, so that
// every folder and file the program creates in the shared folders stays writable by the operators'
// group (those folders are setgid, so the group is kept), and Firebird's lock folder inside the state
// folder (FIREBIRD_LOCK, unless already set), so that operators outside the group "firebird" share the
// embedded database. Nothing changes for the other layout.
void PrepararProcesso(const PastasDoPrograma& pastas);

// "cargabal 1.0": the program's name and the project's version.
QString TextoVersao(const QString& programa);
