#!/usr/bin/env bash
# A private Firebird server for the tests, the way a shop reaches its database over the network
# ("127.0.0.1/PORTA:/caminho/CORVAN.FDB"), without touching the machine's own Firebird service.
#
#   scripts/servidor-firebird-teste.sh iniciar PASTA    starts the server; prints its port
#   scripts/servidor-firebird-teste.sh parar PASTA      stops it (a server already stopped is no error)
#
# Everything lives in PASTA: firebird.conf, databases.conf, plugins.conf, the security database with
# the login SYSDBA, the lock and temporary folders and the server's log. The first start chooses a
# free port and a random password (PASTA/porta, PASTA/senha, readable by the owner only); a later
# start in the same folder reuses both, so a connection file written before a stop still works.
#
# The server listens on 127.0.0.1 only. It runs under `timeout`, so even a test that dies without
# stopping it leaves no server behind for longer than SERVIDOR_FIREBIRD_VIDA seconds (default 1800).
set -euo pipefail

acao="${1:-}"
PASTA="${2:-}"
if [ -z "$acao" ] || [ -z "$PASTA" ]; then
  echo "Uso: $0 iniciar|parar PASTA" >&2
  exit 2
fi

SERVIDOR="${FIREBIRD_SERVIDOR:-/usr/sbin/firebird}"
VIDA="${SERVIDOR_FIREBIRD_VIDA:-1800}"
ISQL="$(command -v isql-fb || command -v isql || true)"

ativo() {
  [ -f "$PASTA/servidor.pid" ] && kill -0 "$(cat "$PASTA/servidor.pid")" 2>/dev/null
}

escutando() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

parar() {
  ativo || { rm -f "$PASTA/servidor.pid"; return 0; }
  local pid
  pid="$(cat "$PASTA/servidor.pid")"
  # `timeout` passes the signal on to the server and ends when the server has ended.
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
    sleep 0.5
  fi
  rm -f "$PASTA/servidor.pid"
}

# The Debian install's own files: the engine and authentication plugins, character sets and messages.
raiz_firebird() {
  local d
  for d in /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird; do
    if [ -d "$d/plugins" ] && [ -f "$d/firebird.msg" ]; then
      echo "$d"
      return 0
    fi
  done
  return 1
}

preparar() {
  mkdir -p "$PASTA/lock" "$PASTA/tmp"
  [ -f "$PASTA/security3.fdb" ] && return 0
  local raiz
  raiz="$(raiz_firebird)" || { echo "Arquivos do Firebird 3 não encontrados (firebird3.0-server-core)." >&2; return 1; }
  [ -n "$ISQL" ] || { echo "isql-fb não encontrado (firebird3.0-utils)." >&2; return 1; }
  ln -sfn "$raiz/plugins" "$PASTA/plugins"
  # The character-set module is taken only from a file really in the server's own folder, not a link.
  mkdir -p "$PASTA/intl"
  cp -L "$raiz/intl/libfbintl.so" "$raiz/intl/fbintl.conf" "$PASTA/intl/"
  cp "$raiz/firebird.msg" "$PASTA/firebird.msg"
  [ -f "$raiz/plugins.conf" ] && cp "$raiz/plugins.conf" "$PASTA/plugins.conf"
  printf 'security.db = %s/security3.fdb\n' "$PASTA" > "$PASTA/databases.conf"
  ( umask 077; head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16 > "$PASTA/senha" )
  # The security database is made through the embedded engine with this folder's configuration;
  # the login is stored with the server's own authentication (Srp).
  escrever_conf 0
  FIREBIRD="$PASTA" FIREBIRD_LOCK="$PASTA/lock" FIREBIRD_TMP="$PASTA/tmp" ISC_USER=SYSDBA ISC_PASSWORD= \
    "$ISQL" -q -b <<SQL >"$PASTA/preparo.log" 2>&1
CREATE DATABASE '$PASTA/security3.fdb.criando' USER SYSDBA;
SQL
  mv "$PASTA/security3.fdb.criando" "$PASTA/security3.fdb"
  FIREBIRD="$PASTA" FIREBIRD_LOCK="$PASTA/lock" FIREBIRD_TMP="$PASTA/tmp" ISC_USER=SYSDBA ISC_PASSWORD= \
    "$ISQL" -q -b -user SYSDBA "$PASTA/security3.fdb" <<SQL >>"$PASTA/preparo.log" 2>&1
CREATE USER SYSDBA PASSWORD '$(cat "$PASTA/senha")' USING PLUGIN Srp;
COMMIT;
SQL
}

# The port goes into firebird.conf: given on the command line instead, the server would ignore the
# bind address and listen on every interface. The traffic is not encrypted: the tests' relay that goes
# silent at a given statement (tests/robustez/ProxyMudo.cpp) finds it in the clear.
escrever_conf() {
  cat >"$PASTA/firebird.conf" <<CONF
RemoteServicePort = $1
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $PASTA/security3.fdb
AuthServer = Srp
UserManager = Srp
WireCrypt = Disabled
ServerMode = Super
GuardianOption = 0
UdfAccess = None
CONF
}

porta_livre() {
  local p
  for _ in $(seq 1 50); do
    p=$((20000 + RANDOM % 40000))
    escutando "$p" || { echo "$p"; return 0; }
  done
  return 1
}

iniciar_na_porta() {
  local porta="$1"
  escrever_conf "$porta"
  FIREBIRD="$PASTA" FIREBIRD_LOCK="$PASTA/lock" FIREBIRD_TMP="$PASTA/tmp" \
    setsid timeout -k 5 "$VIDA" "$SERVIDOR" >>"$PASTA/servidor.log" 2>&1 </dev/null &
  echo $! >"$PASTA/servidor.pid"
  for _ in $(seq 1 200); do
    ativo || return 1
    escutando "$porta" && return 0
    sleep 0.1
  done
  parar
  return 1
}

iniciar() {
  [ -x "$SERVIDOR" ] || { echo "Servidor Firebird não encontrado em $SERVIDOR (pacote firebird3.0-server)." >&2; return 1; }
  mkdir -p "$PASTA"
  PASTA="$(cd "$PASTA" && pwd)"
  if ativo; then
    cat "$PASTA/porta"
    return 0
  fi
  preparar || { cat "$PASTA/preparo.log" >&2 2>/dev/null; return 1; }
  if [ -f "$PASTA/porta" ]; then
    local porta
    porta="$(cat "$PASTA/porta")"
    if escutando "$porta"; then
      echo "A porta $porta já está em uso por outro programa." >&2
      return 1
    fi
    iniciar_na_porta "$porta" || { echo "O servidor não subiu na porta $porta:" >&2; tail -5 "$PASTA/servidor.log" >&2; return 1; }
    echo "$porta"
    return 0
  fi
  # Another program can take the chosen port before the server does: then another port is tried.
  for _ in 1 2 3 4 5; do
    local porta
    porta="$(porta_livre)" || break
    if iniciar_na_porta "$porta"; then
      echo "$porta" >"$PASTA/porta"
      echo "$porta"
      return 0
    fi
  done
  echo "O servidor Firebird não subiu:" >&2
  tail -5 "$PASTA/servidor.log" >&2 2>/dev/null || true
  return 1
}

case "$acao" in
  iniciar) iniciar ;;
  parar) parar ;;
  *)
    echo "Ação desconhecida: $acao (use iniciar ou parar)" >&2
    exit 2
    ;;
esac
