#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$raiz/build"
# Each step prints the minutes and seconds since the start: the whole command has 30 minutes on 2 cores.
etapa() { printf '\n== %s (%d min %02d s)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }

etapa "Dependências"
bash "$raiz/scripts/instalar-dependencias.sh"
etapa "Compilação"
# The build without the database below compiles most of the generator and its tests exactly as this one
# does: ccache hands it those objects (it took 6 minutes without them). The cache lives in the build
# folder, so the test command touches no cache of the user's.
export CCACHE_DIR="$build/ccache" CCACHE_BASEDIR="$raiz" CCACHE_NOHASHDIR=1
# The presets `ci` (into build/) and `sem-banco` hold the two builds' settings: Release, warnings are
# errors as in CI. The package strips debug information anyway, and without it the two builds take a
# fifth less processor (the sanitizer build keeps line tables for its reports).
cd "$raiz"
compilar() {
  cmake --preset "$1" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}
compilar ci
# Formatting of the whole tree and clang-tidy over what the change touches (scripts/verificar-estilo.sh).
etapa "Estilo"
bash "$raiz/scripts/verificar-estilo.sh" "$build"
etapa "Testes"
export QT_QPA_PLATFORM=offscreen
# Test names are stable from one build to the next: a parameter printed as its bytes would carry an address.
if ctest --test-dir "$build" -N | grep -E -e '-byte object|0x[0-9a-fA-F]{6,}'; then
  echo "Nomes de teste com bytes ou endereços de memória (dê nomes aos casos parametrizados)." >&2
  exit 1
fi
registro="$build/Testing/ctest-saida.log"
mkdir -p "$build/Testing"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600 | tee "$registro"
# The server's and the window's robustness cases ran: a program that skipped them reports "Skipped"
# (exit code 77; in CI, CI=true, it fails by itself).
for teste in robustez_servidor robustez_janela; do
  if ! grep -E -q "Test +#[0-9]+: $teste \.+ +Passed" "$registro"; then
    echo "$teste não rodou todos os seus casos (veja acima o motivo)." >&2
    exit 1
  fi
done

etapa "Compilação e testes sem o banco"
# The generator and the command line without the database (no Firebird, no QtSql): `cargabal exportar`
# says this build cannot export, everything else works and is tested.
compilar sem-banco
ctest --test-dir "$raiz/build-sem-banco" --output-on-failure -j "$(nproc)" --timeout 600

etapa "Pacote"
# The Debian package: built, installed on this machine, used and removed.
bash "$raiz/scripts/testar-pacote.sh" "$build"

etapa "Robustez"
# Faults, hostile input and a real Firebird server: sanitizer build, fuzzing and server tests.
bash "$raiz/scripts/testes-robustez.sh"
etapa "Tudo certo"
