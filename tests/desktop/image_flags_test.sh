#!/usr/bin/env bash
# The two shipped images as the platform will load them, read with objdump:
# both run from swap on removable and network media; the hook library keeps
# unwind data for its hook procedure and every export, and imports from
# kernel32 and user32 only (no C run-time). Needs no Wine.
# Prints "PASS <name>" / "FAIL <name>" lines.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dist="$root/dist/Vantor"
map="$root/build/win/hooklib/QXLib.map"
objdump=x86_64-w64-mingw32-objdump

check() {  # name, then a command that must succeed
  local name=$1; shift
  if "$@"; then echo "PASS $name"; else echo "FAIL $name"; fi
}

runs_from_swap() {
  local header
  header=$("$objdump" -p "$1" | sed -n '/^Characteristics/,/^$/p')
  grep -q 'copy to swap file if on removable media' <<<"$header" &&
    grep -q 'copy to swap file if on network media' <<<"$header"
}

# Addresses (hex, no 0x) at which a .pdata entry begins, and those whose unwind
# information describes a prologue (pushes or stack space).
pdata_starts() { "$objdump" -p "$1" | awk '/Function Table/ {t=1; next} t && NF==0 {exit} t && /^ [0-9a-f]+:/ {print $2}'; }
unwound_ranges() { "$objdump" -p "$1" | awk '/^ [0-9a-f]+ \(rva:/ {r=$4} /Nbr codes: [1-9]/ {print r}'; }

unwind_data_for() {  # image, symbol address (hex with 0x)
  local address
  address=$(printf '%016x' "$2")
  pdata_starts "$1" | grep -qx "$address" && unwound_ranges "$1" | grep -qx "$address"
}

hook_procedure_unwinds() {
  local address
  address=$(awk '$2 == "KeyboardProc" {print $1}' "$map")
  [ -n "$address" ] && unwind_data_for "$dist/QXLib .dll" "$address"
}

exports_unwind() {
  local base rva
  base=$("$objdump" -p "$dist/QXLib .dll" | awk '$1 == "ImageBase" {print $2}')
  for rva in $("$objdump" -p "$dist/QXLib .dll" | awk '/Export RVA/ {print $(NF-2)}'); do
    pdata_starts "$dist/QXLib .dll" | grep -qx "$(printf '%016x' $((0x$base + 0x$rva)))" || return 1
  done
}

imports_only_system_libraries() {
  local libraries
  libraries=$("$objdump" -p "$dist/QXLib .dll" | awk '/DLL Name:/ {print toupper($3)}' | sort -u | tr '\n' ' ')
  [ "$libraries" = "KERNEL32.DLL USER32.DLL " ]
}

check program_runs_from_swap runs_from_swap "$dist/QX.exe"
check hook_library_runs_from_swap runs_from_swap "$dist/QXLib .dll"
check hook_procedure_has_unwind_data hook_procedure_unwinds
check hook_library_exports_have_unwind_data exports_unwind
check hook_library_imports_no_c_runtime imports_only_system_libraries
