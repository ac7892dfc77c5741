#!/usr/bin/env bash
# Fails when the built program or the hook library calls an ANSI ("...A")
# function of the platform: a text passed through one is converted to the
# system's code page, and what does not fit it turns into '?'. Reads the
# import tables of QX.exe and "QXLib .dll", and the names the program binds at
# run time (the texts it hands to GetProcAddress, found among its strings).
#
#   bash scripts/text-imports.sh [program folder]   (default dist/Vantor)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/dist/Vantor}
objdump=x86_64-w64-mingw32-objdump
strings=x86_64-w64-mingw32-strings

# A-suffixed names that pass no text of ours through the code page.
allowed=(
  GetStartupInfoA # the C run-time's start-up: reads the show flag, no text
)


# ANSI functions whose names carry no A: ToolHelp's first forms, and the C
# run-time's file and environment functions that take a path or name in the
# code page (their wide forms begin with _w).
unsuffixed=(Process32First Process32Next Module32First Module32Next
  fopen freopen _open _sopen _stat _stat64 _access _findfirst _findfirst64 _getcwd _chdir _mkdir _rmdir
  remove rename _unlink getenv _putenv system)

declare -A pass
for name in "${allowed[@]}"; do pass[$name]=1; done

# Imported names: the hint/name rows of objdump's import tables.
imports() { "$objdump" -p "$1" | awk '/^\tDLL Name:/ {on = 1; next} on && NF == 3 && $1 ~ /^[0-9a-f]+$/ {print $3}'; }
# Names bound by GetProcAddress: plain identifiers in the image that end in an
# upper-case A after a lower-case letter or digit, as the ANSI functions do.
bound() { "$strings" -n 5 "$1" | grep -xE '[A-Za-z_][A-Za-z0-9_]*[a-z0-9]A|(Process|Module)32(First|Next)' || true; }

failed=0
seen=""
for file in "$folder/QX.exe" "$folder/QXLib .dll"; do
  if [ ! -f "$file" ]; then
    echo "FAIL missing: $file"
    failed=1
    continue
  fi
  names=$( { imports "$file"; bound "$file"; } | sort -u)
  [ -n "$names" ] || { echo "FAIL no import read from $file"; failed=1; continue; }
  for name in $names; do
    for plain in "${unsuffixed[@]}"; do
      if [ "$name" == "$plain" ]; then
        echo "ANSI text function in $(basename "$file"): $name"
        failed=1
      fi
    done
    [[ $name == *A ]] || continue
    seen+=" $name "
    if [ -z "${pass[$name]+x}" ]; then
      echo "ANSI text function in $(basename "$file"): $name"
      failed=1
    fi
  done
done

[ "$failed" -eq 0 ] && echo "No ANSI text function in QX.exe or QXLib .dll"
exit "$failed"
