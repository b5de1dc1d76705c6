#!/usr/bin/env bash
# Builds the Debian package from a build folder, installs it on this machine, runs what it installed
# (both programs, the demo database script, the desktop entry) and removes it again.
#
#   scripts/testar-pacote.sh [PASTA_BUILD]     (default: build/ of the repository)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$raiz/build}" && pwd)"  # apt-get takes a package file by its full path
instalado=/opt/corvan-balanca

(cd "$build" && cpack -G DEB >/dev/null)
pacote="$(ls -t "$build"/corvan-balanca_*.deb | head -n 1)"
echo "Pacote: $pacote"

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
temp="$(mktemp -d)"
limpar() {
  $SUDO rm -f "$instalado/CORVAN.FDB" "$instalado/dbxconnections.ini"
  $SUDO rm -rf "$instalado/Arquivos Balança"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y -qq corvan-balanca >/dev/null 2>&1 || true
  rm -rf "$temp"
}
trap limpar EXIT

DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$pacote" >/dev/null

falha() { echo "Pacote: $*" >&2; exit 1; }
[ -x "$instalado/CorvanCargaBal" ] || falha "a janela não foi instalada"
[ -f /usr/share/applications/corvan-balanca.desktop ] || falha "sem entrada de menu"
[ -f /usr/share/icons/hicolor/scalable/apps/corvan-balanca.svg ] || falha "sem ícone"
[ -d "$instalado/Arquivos Balança" ] || falha "sem a pasta das cargas"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/corvan-balanca.desktop
fi

# The command line through the link on the PATH, then the demo database and an export from it.
cargabal --help >/dev/null
mkdir -p "$temp/filizola" "$temp/toledo"
cargabal gerar --modelo modFilizola --itens "$raiz/examples/itens.json" --saida "$temp/filizola" >/dev/null 2>&1
[ -s "$temp/filizola/CADTXT.TXT" ] || falha "cargabal gerar não escreveu CADTXT.TXT"
$SUDO "$instalado/criar-banco-demo.sh" >/dev/null
cargabal exportar --modelo "Toledo MGV5" --saida "$temp/toledo" >/dev/null
[ -s "$temp/toledo/ITENSMGV.TXT" ] || falha "cargabal exportar não escreveu ITENSMGV.TXT"
QT_QPA_PLATFORM=offscreen "$instalado/CorvanCargaBal" --captura "$temp/janela.png" >/dev/null
[ -s "$temp/janela.png" ] || falha "a janela não abriu"

echo "Pacote instalado, usado e removido: tudo certo."
