#!/usr/bin/env bash
# Creates the demo database of a shop (CORVAN.FDB) through Firebird's embedded engine and the
# connection file dbxconnections.ini that the programs read.
#
#   scripts/criar-banco-demo.sh [PASTA_DO_EXECUTAVEL]     (default: build/ of the repository)
#   /usr/share/corvan-balanca/criar-banco-demo.sh        (the package's copy, as root: the database in
#                                                         /var/lib/corvan-balanca/, for the operators'
#                                                         group; the connection file the package put in
#                                                         /etc/corvan-balanca/ already points at it)
#
# Both are created only when missing, so running it again keeps a database already in use.
# The connection file holds the demo login; it is readable by its owner only.
set -euo pipefail

AQUI="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The build fills these in for the package's copy (cmake/Instalacao.cmake); in the repository they stay
# as they are written here.
ESTADO_INSTALADO='@CARGABAL_PASTA_ESTADO@'
CONEXAO_INSTALADA='@CARGABAL_PASTA_CONEXAO@'
GRUPO_INSTALADO='@CARGABAL_GRUPO@'
GRUPO=""
if [ -f "$AQUI/db/esquema.sql" ]; then  # installed
  SQL="$AQUI/db"
  if [ $# -eq 0 ] && [ "${ESTADO_INSTALADO:0:1}" = / ]; then
    PASTA="$ESTADO_INSTALADO"
    PASTA_CONEXAO="$CONEXAO_INSTALADA"
    GRUPO="$GRUPO_INSTALADO"
    # The programs' lock folder of the embedded engine (instalacao/Instalacao.cpp).
    export FIREBIRD_LOCK="${FIREBIRD_LOCK:-$ESTADO_INSTALADO/firebird}"
  else
    PASTA="${1:-$AQUI}"
  fi
else                                     # scripts/ of the repository
  SQL="$AQUI/../db"
  PASTA="${1:-$AQUI/../build}"
fi
mkdir -p "$PASTA"
PASTA="$(cd "$PASTA" && pwd)"
BANCO="$PASTA/CORVAN.FDB"
CONEXOES="${PASTA_CONEXAO:-$PASTA}/dbxconnections.ini"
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
  if [ -n "$GRUPO" ]; then  # every operator opens it through the embedded engine
    chgrp "$GRUPO" "$TEMP"
    chmod 0660 "$TEMP"
  fi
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
