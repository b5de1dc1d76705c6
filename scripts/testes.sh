#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$raiz/build"

bash "$raiz/scripts/instalar-dependencias.sh"
PASTA_BUILD="$build" bash "$raiz/scripts/compilar.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600

# The Debian package: built, installed on this machine, used and removed.
bash "$raiz/scripts/testar-pacote.sh" "$build"

# Faults, hostile input and a real Firebird server: sanitizer build, fuzzing and server tests.
if [ -f "$raiz/scripts/testes-robustez.sh" ]; then
  bash "$raiz/scripts/testes-robustez.sh"
fi
