#!/usr/bin/env bash
# Writes a program's manual page (troff, compressed) from its own --help and --version, and from the
# --help of the subcommands named, so that the page and the help cannot tell different things. The
# build runs it on the programs it has just built (cmake/Instalacao.cmake).
#
#   scripts/gerar-manual.sh SAIDA.1.gz DATA GUIA PROGRAMA [SUBCOMANDO...]
#
# DATA goes in the page's header; GUIA is where the shop's guide is installed.
set -euo pipefail
saida="$1"
data="$2"
guia="$3"
programa="$4"
shift 4
nome="$(basename "$programa")"
versao="$("$programa" --version)"

# Backslashes and minus signs as troff wants them; a line that starts with a dot or an apostrophe
# would be a request.
troff() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }
# The help as it is printed, columns kept.
bloco() {
  printf '.nf\n'
  troff
  printf '.fi\n'
}

ajuda="$("$programa" --help)"
{
  printf '.\\" -*- coding: UTF-8 -*-\n'
  printf '.\\" Gerada pelo build a partir de "%s --help": não edite (scripts/gerar-manual.sh).\n' "$nome"
  printf '.TH %s 1 "%s" "%s" "Corvan Balança"\n' "${nome^^}" "$data" "$versao"
  printf '.SH NOME\n'
  head -n 1 <<<"$ajuda" | troff
  printf '.SH DESCRIÇÃO\n'
  tail -n +3 <<<"$ajuda" | bloco
  for comando in "$@"; do
    printf '.SH "%s %s"\n' "${nome^^}" "${comando^^}"
    "$programa" "$comando" --help | bloco
  done
  printf '.SH "VEJA TAMBÉM"\n'
  printf '.BR %s (1)\n' "$([ "$nome" = cargabal ] && echo CorvanCargaBal || echo cargabal)"
  printf '.PP\nO guia da loja: %s\n' "$(troff <<<"$guia")"
} | gzip -9n >"$saida"
