#!/usr/bin/env bash
# Prints which folder of app/ includes which, read from the sources, and fails
# when an include runs from a lower floor to a higher one (which also rules out
# loops). Tests and their fakes (name_test.cpp, name_wintest.cpp, testing/) may
# reach any floor: they are not part of the program.
#
# The floors, lowest first; a folder may include its own files and those of the
# floors beneath it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
floors=(base i18n catalogue win engine ui prefs shell)

declare -A level
for i in "${!floors[@]}"; do level[${floors[$i]}]=$i; done

edges=$(cd "$root/app" &&
  grep -rHo --include='*.h' --include='*.cpp' '^#include "[a-z0-9_]*/' . |
  grep -v -e '_test\.cpp:' -e '_wintest\.cpp:' -e '/testing/' |
  sed -E 's#^\./([a-z0-9_]+)/.*:\#include "([a-z0-9_]+)/$#\1 \2#' |
  awk '$1 != $2' | sort | uniq -c)

echo "Folder includes (count, from -> to), floors lowest first: ${floors[*]}"
failed=0
while read -r count from to; do
  [ -n "$count" ] || continue
  mark=""
  if [ -z "${level[$from]+x}" ] || [ -z "${level[$to]+x}" ]; then
    mark="  <- folder without a floor"
    failed=1
  elif [ "${level[$from]}" -lt "${level[$to]}" ]; then
    mark="  <- UPWARD"
    failed=1
  fi
  printf '  %-9s -> %-9s %3d%s\n' "$from" "$to" "$count" "$mark"
done <<<"$edges"

if [ "$failed" -ne 0 ]; then
  echo "include graph: an include runs upward (see the marked lines)" >&2
  exit 1
fi
echo "include graph: every include runs down"
