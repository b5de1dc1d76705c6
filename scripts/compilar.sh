#!/usr/bin/env bash
# Configures and builds into a folder (default build/). Extra arguments go to cmake.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
pasta="${PASTA_BUILD:-$raiz/build}"
cmake -S "$raiz" -B "$pasta" -G Ninja "$@" >/dev/null
cmake --build "$pasta" -j "$(nproc)"
