#!/usr/bin/env bash
# The program folder starts under Wine, shows its main window, and closes on
# Alt+F4, after its exit question, leaving no process behind. The main
# window's title starts with the first argument ("Vantor" by default).
# Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
title_prefix=${1:-Vantor}
desktop_env

has_files() {
  local f
  for f in QX.exe "QXLib .dll"; do [ -f "$dist/$f" ] || { echo "missing $f"; return 1; }; done
}
check program_folder_has_both_deliverables has_files

make_program_folder || exit 1
start_program
check main_window_appears wait_window "$title_prefix" 30
if [ -n "$WINDOW_X11" ]; then
  screenshot "$root/build/screenshots/main-window.png"
  focus_window "$WINDOW_X11"
  type_combination Alt_L F4
fi
# The shipped QX.ini asks before closing.
wait_box 10
check_equal close_asks_first "Exit Vantor?" "$BOX_TEXT"
answer_box y
check program_ends_on_close wait_exit "$PROGRAM_PID" 20
check no_program_process_left no_process_left QX.exe
