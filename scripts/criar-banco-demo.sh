#!/usr/bin/env bash
# Creates the demo database of a shop (CORVAN.FDB) through Firebird's embedded engine and the
# connection file dbxconnections.ini that the programs read from their own folder.
#
#   scripts/criar-banco-demo.sh [PASTA_DO_EXECUTAVEL]     (default: build/ of the repository; in an
#                                                          installed copy, the script's own folder)
#
# Both are created only when missing, so running it again keeps a database already in use.
# The connection file holds the demo login; it is readable by its owner only.
set -euo pipefail

AQUI="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -f "$AQUI/db/esquema.sql" ]; then  # installed beside the programs
  SQL="$AQUI/db"
  PASTA="${1:-$AQUI}"
else                                     # scripts/ of the repository
  SQL="$AQUI/../db"
  PASTA="${1:-$AQUI/../build}"
fi
mkdir -p "$PASTA"
PASTA="$(cd "$PASTA" && pwd)"
BANCO="$PASTA/CORVAN.FDB"
CONEXOES="$PASTA/dbxconnections.ini"
ISQL="$(command -v isql-fb || command -v isql || true)"

if [ -z "$ISQL" ]; then
  echo "isql-fb não encontrado: instale firebird3.0-utils (scripts/instalar-dependencias.sh)." >&2
  exit 1
fi

# The embedded engine needs no password; the user only names the owner of the new database.
export ISC_USER="${ISC_USER:-SYSDBA}"
unset ISC_PASSWORD

if [ -f "$BANCO" ]; then
  echo "Banco de demonstração já existe: $BANCO"
else
  TEMP="$BANCO.criando"
  rm -f "$TEMP"
  SCRIPT="$(mktemp)"
  trap 'rm -f "$SCRIPT" "$TEMP"' EXIT
  q() { printf "%s" "${1//\'/\'\'}"; }  # quotes doubled inside SQL literals
  cat > "$SCRIPT" <<SQL
SET SQL DIALECT 3;
SET NAMES UTF8;
CREATE DATABASE '$(q "$TEMP")' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;
INPUT '$(q "$SQL/esquema.sql")';
INPUT '$(q "$SQL/dados-demo.sql")';
SQL
  # -b stops at the first error, so a half-built file is never left as the database.
  "$ISQL" -q -b -ch UTF8 -i "$SCRIPT"
  mv "$TEMP" "$BANCO"
  rm -f "$SCRIPT"
  trap - EXIT
  echo "Banco de demonstração criado: $BANCO"
fi

# The window and the command line live in the folder and read the file beside them.
escrever_conexoes() {
  local arquivo="$1"
  if [ -f "$arquivo" ]; then
    echo "Arquivo de conexões mantido: $arquivo"
    return
  fi
  ( umask 077
    cat > "$arquivo" <<INI
[LUMERIA]
DriverName=Firebird
Database=$BANCO
User_Name=sysdba
Password=plumtrees
Role=RoleName
ServerCharSet=UTF8
SQLDialect=3
ConnectionTimeout=15
INI
  )
  echo "Arquivo de conexões criado: $arquivo"
}

escrever_conexoes "$CONEXOES"
