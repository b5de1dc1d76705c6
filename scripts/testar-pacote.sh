#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks it with lintian (no error, no warning), installs
# it on this machine and uses it as a shop does: two unprivileged operators of the group and root take
# turns at `cargabal exportar`, `cargabal gerar` and the window's "Salvar" in the same folders, and an
# export runs with an empty environment and an accented database path. Then it purges the package and
# checks that nothing of it is left.
#
#   scripts/testar-pacote.sh [PASTA_BUILD]     (default: build/ of the repository; as root or with sudo)
#
# It never touches an installation it did not make: when the package is installed (or its folders, its
# group or the test's users exist), it stops with a message and changes nothing.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$raiz/build}" && pwd)"  # apt-get takes a package file by its full path

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- "$0" "$build"
fi

grupo=balanca
conexao=/etc/corvan-balanca
estado=/var/lib/corvan-balanca
cargas="$estado/Arquivos Balança"
operadores=(corvan-teste-op1 corvan-teste-op2)

recusar() {
  echo "Pacote: $* O teste instala e remove o pacote; ele não mexe numa instalação que não fez." >&2
  echo "Pacote: rode-o numa máquina sem o corvan-balanca (a de CI) ou remova antes o que já existe." >&2
  exit 1
}
if dpkg-query -W -f='${Status}' corvan-balanca 2>/dev/null | grep -qv "not-installed"; then
  recusar "O corvan-balanca já está instalado neste computador ($(dpkg-query -W -f='${Version} ${Status}' corvan-balanca))."
fi
for caminho in "$conexao" "$estado"; do
  [ ! -e "$caminho" ] || recusar "$caminho já existe."
done
! getent group "$grupo" >/dev/null || recusar "O grupo $grupo já existe."
for operador in "${operadores[@]}"; do
  ! getent passwd "$operador" >/dev/null || recusar "O usuário $operador já existe."
done

(cd "$build" && cpack -G DEB >/dev/null)
pacote="$(ls -t "$build"/corvan-balanca_*.deb | head -n 1)"
versao="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
echo "Pacote: $pacote"

falha() {
  echo "Pacote: $*" >&2
  exit 1
}

# Debian's own checker: no error and no warning (the overrides shipped say why each one is there).
lintian --fail-on error,warning --tag-display-limit 0 "$pacote" || falha "lintian reclamou do pacote"

temp="$(mktemp -d)"
chmod 755 "$temp"
instalado=0
usuarios=()
limpar() {
  local usuario
  for usuario in "${usuarios[@]}"; do userdel "$usuario" >/dev/null 2>&1 || true; done
  if [ "$instalado" = 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq corvan-balanca >/dev/null 2>&1 || true
  fi
  rm -rf "$temp"
}
trap limpar EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$pacote" >/dev/null
instalado=1

# What was installed, where, and with which rights.
for arquivo in /usr/bin/cargabal /usr/bin/CorvanCargaBal /usr/share/man/man1/cargabal.1.gz \
  /usr/share/man/man1/CorvanCargaBal.1.gz /usr/share/bash-completion/completions/cargabal \
  /lib/systemd/system/corvan-balanca-exportar@.service /lib/systemd/system/corvan-balanca-exportar@.timer \
  /usr/share/applications/corvan-balanca.desktop /usr/share/icons/hicolor/scalable/apps/corvan-balanca.svg \
  /usr/share/doc/corvan-balanca/copyright /usr/share/doc/corvan-balanca/guia-da-loja.md \
  /usr/share/corvan-balanca/criar-banco-demo.sh "$conexao/dbxconnections.ini"; do
  [ -e "$arquivo" ] || falha "$arquivo não foi instalado"
done
[ "$(stat -c '%a %U %G' "$conexao/dbxconnections.ini")" = "640 root $grupo" ] ||
  falha "dbxconnections.ini: $(stat -c '%a %U %G' "$conexao/dbxconnections.ini"), não 640 root $grupo"
for pasta in "$estado" "$cargas"; do
  [ "$(stat -c '%a %G' "$pasta")" = "2775 $grupo" ] || falha "$pasta: $(stat -c '%a %G' "$pasta"), não 2775 $grupo"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/corvan-balanca.desktop
fi
if command -v systemd-analyze >/dev/null; then
  systemd-analyze verify /lib/systemd/system/corvan-balanca-exportar@ToledoMGV5.service \
    /lib/systemd/system/corvan-balanca-exportar@ToledoMGV5.timer 2>&1 | grep -v "^$" >&2 || true
fi
[ "$(systemctl is-enabled corvan-balanca-exportar@ToledoMGV5.timer 2>/dev/null || true)" != enabled ] ||
  falha "o timer veio ativado"
[ "$(cargabal --version)" = "cargabal $versao" ] || falha "cargabal --version: $(cargabal --version)"
[ "$(CorvanCargaBal --version)" = "CorvanCargaBal $versao" ] || falha "CorvanCargaBal --version"
zcat /usr/share/man/man1/cargabal.1.gz | grep -q "exportar" || falha "o manual do cargabal não traz exportar"

# Two unprivileged operators, members of the group only (not of "firebird").
for operador in "${operadores[@]}"; do
  useradd --no-create-home --home-dir "$temp/$operador" --shell /bin/sh --groups "$grupo" "$operador"
  usuarios+=("$operador")
  mkdir -m 700 "$temp/$operador"
  chown "$operador" "$temp/$operador"
done
op1="${operadores[0]}"
op2="${operadores[1]}"
# Each run as that user, with the umask of an ordinary login (022): the programs themselves make what
# they create group-writable.
como() {
  local quem="$1"
  shift
  if [ "$quem" = root ]; then
    (umask 022 && "$@")
  else
    runuser -u "$quem" -- env HOME="$temp/$quem" XDG_RUNTIME_DIR="$temp/$quem" sh -c 'umask 022 && exec "$@"' - "$@"
  fi
}
for operador in "${operadores[@]}"; do
  id -nG "$operador" | grep -qw firebird && falha "$operador não devia estar no grupo firebird"
done

/usr/share/corvan-balanca/criar-banco-demo.sh >/dev/null
cp "$raiz/examples/itens.json" "$temp/itens.json"
chmod 644 "$temp/itens.json"

# Turns in the same load folders: each run replaces the last one's load, whoever made it.
toledo="$cargas/ToledoMGV5"
filizola="$cargas/Filizola"
passo() {
  local quem="$1"
  shift
  como "$quem" "$@" >"$temp/saida" 2>&1 || {
    cat "$temp/saida" >&2
    falha "$quem: $* falhou"
  }
}
passo "$op1" cargabal exportar --modelo "Toledo MGV5"
passo root cargabal gerar --modelo modToledoMGV5 --itens "$temp/itens.json" --saida "$toledo"
passo "$op2" cargabal exportar --modelo ToledoMGV5
passo "$op2" cargabal exportar --modelo Filizola
passo root cargabal exportar --modelo Filizola
passo "$op1" cargabal gerar --modelo modFilizola --itens "$temp/itens.json" --saida "$filizola"
passo "$op2" cargabal gerar --modelo modToledoMGV5 --itens "$temp/itens.json" --saida "$toledo"
passo root cargabal exportar --alterados --modelo ToledoMGV5
passo "$op1" cargabal exportar --alterados --modelo ToledoMGV5
[ -s "$toledo/ITENSMGV.TXT" ] || falha "sem ITENSMGV.TXT em $toledo"
[ -s "$filizola/CADTXT.TXT" ] || falha "sem CADTXT.TXT em $filizola"

# "Salvar" in the window, by each in turn (the settings row and the settings file of the state folder).
salvar="$build/salvar_instalado"
if [ -x "$salvar" ]; then
  for quem in "$op1" "$op2" root "$op1"; do
    passo "$quem" env QT_QPA_PLATFORM=offscreen "$salvar" /usr/bin/CorvanCargaBal "Filizola"
  done
  [ -f "$estado/CorvanCargaBal.ini" ] || falha "Salvar não gravou $estado/CorvanCargaBal.ini"
  grep -q "Modelo=Filizola" "$estado/CorvanCargaBal.ini" || falha "CorvanCargaBal.ini sem o formato salvo"
else
  echo "Pacote: $salvar não existe (build sem a janela): o \"Salvar\" de cada operador ficou sem teste." >&2
fi
como "$op2" env QT_QPA_PLATFORM=offscreen CorvanCargaBal --captura "$temp/$op2/janela.png" >/dev/null 2>&1 ||
  falha "a janela não abriu para $op2"
[ -s "$temp/$op2/janela.png" ] || falha "a janela não abriu para $op2"

# Everything the programs made in the shared folders belongs to the group and lets it write.
while IFS= read -r -d '' caminho; do
  [ "$(stat -c %G "$caminho")" = "$grupo" ] || falha "$caminho é do grupo $(stat -c %G "$caminho"), não $grupo"
  if [ -d "$caminho" ]; then
    [ -g "$caminho" ] || falha "a pasta $caminho não tem setgid"
  fi
  [ $((0$(stat -c %a "$caminho") & 020)) -ne 0 ] || falha "$caminho não é gravável pelo grupo ($(stat -c %a "$caminho"))"
done < <(find "$estado" -mindepth 1 -path "$estado/firebird" -prune -o -print0)

# An export with no environment at all (cron's, or LANG unset) from a database whose path has accents.
loja="$estado/Loja São José"
mkdir "$loja"
cp -p "$estado/CORVAN.FDB" "$loja/CORVAN.FDB"
cat >"$temp/dbxconnections.ini" <<INI
[LUMERIA]
Database=$loja/CORVAN.FDB
User_Name=sysdba
INI
chmod 644 "$temp/dbxconnections.ini"
mkdir -m 2775 "$temp/acentos" && chgrp "$grupo" "$temp/acentos"
como "$op1" env -i /usr/bin/cargabal exportar --modelo ToledoMGV5 --pasta-executavel "$temp" \
  --saida "$temp/acentos" >"$temp/saida" 2>&1 || {
  cat "$temp/saida" >&2
  falha "env -i cargabal exportar com \"$loja/CORVAN.FDB\" falhou"
}
[ -s "$temp/acentos/ITENSMGV.TXT" ] || falha "env -i: sem ITENSMGV.TXT"

# remove keeps the configuration and the loads; purge takes away everything the package made.
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq corvan-balanca >/dev/null
[ -f "$conexao/dbxconnections.ini" ] || falha "remove apagou a conexão"
[ -s "$toledo/ITENSMGV.TXT" ] || falha "remove apagou as cargas"
for operador in "${operadores[@]}"; do userdel "$operador"; done
usuarios=()
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq corvan-balanca >/dev/null
instalado=0
for caminho in "$conexao" "$estado" /usr/bin/cargabal /usr/bin/CorvanCargaBal /usr/share/corvan-balanca \
  /usr/share/doc/corvan-balanca /lib/systemd/system/corvan-balanca-exportar@.service; do
  [ ! -e "$caminho" ] || falha "purge deixou $caminho"
done
! getent group "$grupo" >/dev/null || falha "purge deixou o grupo $grupo"
! dpkg-statoverride --list | grep -q corvan-balanca || falha "purge deixou um dpkg-statoverride"
[ -z "$(dpkg-query -W -f='${Status}' corvan-balanca 2>/dev/null | grep -v not-installed || true)" ] ||
  falha "o dpkg ainda conhece o corvan-balanca"

echo "Pacote instalado, usado por dois operadores e pelo root, e removido: tudo certo."
