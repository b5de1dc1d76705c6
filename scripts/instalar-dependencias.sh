#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Only packages that are missing are installed, so a prepared machine skips apt entirely.
set -euo pipefail

PACOTES=(
  build-essential cmake ninja-build pkg-config clang-format ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase libqt6opengl6-dev qt6-translations-l10n
  libgl-dev libxkbcommon-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils firebird3.0-common
  libbenchmark-dev libgtest-dev clang-14 clang-tidy-14 libclang-rt-14-dev libsimdjson-dev
  qt6-svg-dev libzint-dev zbar-tools
  fonts-dejavu-core desktop-file-utils lintian acl
)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done

if [ ${#faltando[@]} -gt 0 ]; then
  echo "Instalando pacotes: ${faltando[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${faltando[@]}"
fi
