#!/usr/bin/env bash
# The program folder starts under Wine, shows its main window, and closes on
# Alt+F4. Run by test.sh with DISPLAY and WINEPREFIX set; prints PASS/FAIL lines.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
dist="$root/dist/Vantor"
shots="$root/build/screenshots"
mkdir -p "$shots"

check() {  # check <name> <command...>
  local name=$1; shift
  if "$@"; then echo "PASS $name"; else echo "FAIL $name"; fi
}

wait_for() {  # wait_for <seconds> <command...>
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}

has_files() {
  local f
  for f in QX.exe "QXLib .dll"; do [ -f "$dist/$f" ] || { echo "missing $f"; return 1; }; done
}
check program_folder_has_both_deliverables has_files

(cd "$dist" && exec wine ./QX.exe) >/dev/null 2>&1 &
pid=$!
window=""
find_window() { window=$(xdotool search --name '^Vantor$' 2>/dev/null | head -n 1); [ -n "$window" ]; }
check main_window_appears wait_for 30 find_window
if [ -n "$window" ]; then
  sleep 0.5
  import -window root "$shots/main-window.png" 2>/dev/null
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key --window "$window" alt+F4
fi
gone() { ! kill -0 "$pid" 2>/dev/null; }
check program_ends_on_close wait_for 20 gone
kill "$pid" 2>/dev/null || true
