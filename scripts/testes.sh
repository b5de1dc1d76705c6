#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$raiz/build"

bash "$raiz/scripts/instalar-dependencias.sh"
# Warnings are errors here, as in CI.
PASTA_BUILD="$build" bash "$raiz/scripts/compilar.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARGABAL_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600

# The generator and the command line without the database (no Firebird, no QtSql): `cargabal exportar`
# says this build cannot export, everything else works and is tested.
PASTA_BUILD="$raiz/build-sem-banco" bash "$raiz/scripts/compilar.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCARGABAL_WERROR=ON -DCARGABAL_DB=OFF -DCARGABAL_BENCH=OFF
ctest --test-dir "$raiz/build-sem-banco" --output-on-failure -j "$(nproc)" --timeout 600

# The Debian package: built, installed on this machine, used and removed.
bash "$raiz/scripts/testar-pacote.sh" "$build"

# Faults, hostile input and a real Firebird server: sanitizer build, fuzzing and server tests.
bash "$raiz/scripts/testes-robustez.sh"
