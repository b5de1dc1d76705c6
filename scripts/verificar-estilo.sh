#!/usr/bin/env bash
# The habits the test command keeps (scripts/testes.sh runs this after the first build):
#
#   1. clang-format: every C++ file git tracks follows .clang-format (nothing is changed here; run
#      `clang-format -i FILE` to fix one);
#   2. clang-tidy-14 (.clang-tidy at the root, every finding an error) over the C++ sources the change
#      touches, compiled as the build at $1 (default build/) compiles them.
#
# What "the change" is, in this order:
#   - TIDY_BASE=REV: everything since REV (TIDY_BASE=tudo: the whole tree, about 15 minutes on 2 cores);
#   - HEAD is a merge: what the merge brings into its first parent;
#   - a branch with `main` (or `origin/main`) in its history: everything since it left main;
#   - otherwise (main itself, a clone without main): the last commit.
# A header that changed is checked through the sources of the same folder that include it. A shallow
# clone without the base commit checks the whole tree.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build}"
cd "$raiz"

echo "== clang-format (todo o código C++)"
mapfile -t arquivos < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${arquivos[@]}"

base="${TIDY_BASE:-}"
if [ -z "$base" ]; then
  principal="$(git rev-parse -q --verify main || git rev-parse -q --verify origin/main || true)"
  if git rev-parse -q --verify 'HEAD^2' >/dev/null; then
    base='HEAD^1'
  elif [ -n "$principal" ] && [ "$(git merge-base HEAD "$principal" 2>/dev/null)" != "$(git rev-parse HEAD)" ]; then
    base="$(git merge-base HEAD "$principal")"
  elif git rev-parse -q --verify 'HEAD^1' >/dev/null; then
    base='HEAD^1'
  else
    base=tudo
  fi
fi
if [ "$base" != tudo ] && ! git cat-file -e "$base^{commit}" 2>/dev/null; then base=tudo; fi

# The sources of the compile database, without Qt's generated ones.
mapfile -t compilados < <(sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' "$build/compile_commands.json" |
  grep -v '_autogen/' | sort -u)
if [ "$base" = tudo ]; then
  alvos=("${compilados[@]}")
else
  mapfile -t mudados < <(git diff --name-only --diff-filter=AMR "$base" HEAD -- '*.cpp' '*.h')
  alvos=()
  for mudado in "${mudados[@]}"; do
    case "$mudado" in
      *.cpp) padrao="^$raiz/$mudado\$" ;;
      *.h) padrao="^$raiz/$(dirname "$mudado")/[^/]*\\.cpp\$" ;;
    esac
    for fonte in "${compilados[@]}"; do
      [[ "$fonte" =~ $padrao ]] || continue
      [[ "$mudado" == *.h ]] && ! grep -q "$(basename "$mudado")\"" "$fonte" && continue
      alvos+=("$fonte")
    done
  done
  mapfile -t alvos < <(printf '%s\n' "${alvos[@]}" | sed '/^$/d' | sort -u)
fi
echo "== clang-tidy-14: ${#alvos[@]} fonte(s) (base: $base)"
[ ${#alvos[@]} -eq 0 ] && exit 0
printf '%s\n' "${alvos[@]}" |
  xargs -d '\n' -P "$(nproc)" -n 1 clang-tidy-14 -p "$build" --quiet --warnings-as-errors='*' 2> >(grep -v -E '^[0-9]+ warnings? generated\.$' >&2)
