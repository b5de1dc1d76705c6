#!/usr/bin/env bash
# Hostile input and undefined behaviour, after the ordinary test run (scripts/testes.sh), in one clang
# build (preset `sanitizers`, build-san/) with AddressSanitizer, UndefinedBehaviorSanitizer and the
# fuzzer's coverage (-DCARGABAL_SANITIZERS=ON -DCARGABAL_FUZZ=ON):
#
#   1. the whole test suite again: the fault tests, the real Firebird server tests and the window tests
#      included;
#   2. the libFuzzer targets of the same build: the seed corpus replayed, then a bounded run
#      (FUZZ_SEGUNDOS, default 60 s in all) over the JSON item reader with every model's writer, over the
#      load readers and over the INI readers.
#
# One build for both saves compiling the product a third time (3.5 minutes on 2 cores); the coverage costs
# the suite little. Every step stops at the first failure. ROBUSTEZ_SEM_SANITIZADORES=1 or
# ROBUSTEZ_SEM_FUZZ=1 skip one.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
CLANG="${CLANG_CXX:-$(command -v clang++-14 || command -v clang++ || true)}"
segundos="${FUZZ_SEGUNDOS:-60}"
build="$raiz/build-san"
[ -n "$CLANG" ] || { echo "clang++ não encontrado (pacote clang-14)." >&2; exit 1; }

# Leaks, string overreads and the order of static initialisation are checked too. Thread-local
# storage is not scanned for leaks (see tests/robustez/vazamentos-externos.supp for why).
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="use_tls=0:suppressions=$raiz/tests/robustez/vazamentos-externos.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

etapa() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }

etapa "Compilação com AddressSanitizer, UndefinedBehaviorSanitizer e a cobertura do libFuzzer"
# The presets hold the build's settings; only the compiler found here is given.
cd "$raiz"
cmake --preset sanitizers -DCMAKE_CXX_COMPILER="$CLANG" >/dev/null
if [ "${ROBUSTEZ_SEM_SANITIZADORES:-0}" != 1 ]; then
  cmake --build --preset sanitizers -j "$jobs"
  etapa "Testes com AddressSanitizer e UndefinedBehaviorSanitizer"
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 900
else
  cmake --build --preset fuzzing -j "$jobs"
fi

if [ "${ROBUSTEZ_SEM_FUZZ:-0}" != 1 ]; then
  # Findings go to build-san/, not into the repository.
  cd "$build"
  opcoes=(-timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1)

  etapa "Corpus semente"
  ./fuzz_itens_json "${opcoes[@]}" "$raiz"/fuzz/corpus/itens/*
  ./fuzz_arquivos_ini "${opcoes[@]}" "$raiz"/fuzz/corpus/ini/*
  ./fuzz_cargas "${opcoes[@]}" -max_len=65536 "$raiz"/fuzz/corpus/cargas/*

  # Half of the time to the load documents, which reach all eleven writers, a quarter to the loads read
  # back, a quarter to the INI files.
  itens=$((segundos / 2))
  cargas=$((segundos / 4))
  ini=$((segundos - itens - cargas))
  mkdir -p corpus-itens corpus-ini corpus-cargas
  etapa "Fuzzing dos documentos de itens por ${itens} s"
  ./fuzz_itens_json "${opcoes[@]}" -dict="$raiz/fuzz/itens_json.dict" -max_total_time="$itens" \
    corpus-itens "$raiz/fuzz/corpus/itens" 2>&1 | grep -v -E '^#[0-9]+.*(NEW|REDUCE|pulse)'
  etapa "Fuzzing das cargas lidas de volta por ${cargas} s"
  ./fuzz_cargas "${opcoes[@]}" -max_len=65536 -max_total_time="$cargas" corpus-cargas "$raiz/fuzz/corpus/cargas" 2>&1 |
    grep -v -E '^#[0-9]+.*(NEW|REDUCE|pulse)'
  etapa "Fuzzing dos arquivos INI por ${ini} s"
  ./fuzz_arquivos_ini "${opcoes[@]}" -max_total_time="$ini" corpus-ini "$raiz/fuzz/corpus/ini" 2>&1 |
    grep -v -E '^#[0-9]+.*(NEW|REDUCE|pulse)'
fi

etapa "Robustez: tudo certo"
