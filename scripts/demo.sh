#!/usr/bin/env bash
# The main job on a fresh Debian 12 machine: installs what is missing, builds, creates the embedded
# demo database and opens the window (or, without a display, runs the headless export of the demo
# products and tells how to open the window).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$raiz/build"

bash "$raiz/scripts/instalar-dependencias.sh"
PASTA_BUILD="$build" bash "$raiz/scripts/compilar.sh" -DCMAKE_BUILD_TYPE=Release
bash "$raiz/scripts/criar-banco-demo.sh" "$build"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Abrindo a janela: $build/CorvanCargaBal"
  exec "$build/CorvanCargaBal"
fi

echo "Sem tela disponível: exportando os produtos pesáveis do banco de demonstração (Toledo MGV5)."
"$build/cargabal" exportar --modelo "Toledo MGV5"
echo
echo "Para abrir a janela numa sessão gráfica:  $build/CorvanCargaBal"
echo "Para ver a janela sem tela:               QT_QPA_PLATFORM=offscreen $build/CorvanCargaBal --captura janela.png"
