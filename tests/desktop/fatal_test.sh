#!/usr/bin/env bash
# Every condition that ends the start-up shows its text in a box, leaves no
# process behind once the box is answered and writes no file. The texts are
# shown through the wide function, so they read the same on any code page.
# Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

damaged="Данные программы повреждены или отсутствуют!"

library_without_blank() { mv "$PROGRAM_DIR/QXLib .dll" "$PROGRAM_DIR/QXLib.dll"; }
# A library of the right name in the current folder is not the program's own.
library_in_current_folder() {
  start_dir=$(mktemp -d "$TEST_TMP/current.XXXXXX")
  mv "$PROGRAM_DIR/QXLib .dll" "$start_dir/"
}
tray_icon_missing() { rm "$PROGRAM_DIR/QX_Tray.ico"; }
pack_missing() { set_ini PROGRAM Language Klingon; }
# One modifier chosen in two slots.
archive_damaged() {
  python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
    'Notepad|C:\windows\|notepad.exe|1,0,0,0|0x41' 'Twice|C:\windows\|calc.exe|5,0,5,0|0x42'
}

# NAME SETUP: a fresh folder broken by SETUP; the program must stop with the
# damage text. SETUP may name another folder to start in (start_dir).
fatal_case() {
  local name=$1 before
  make_program_folder || return 1
  start_dir=""
  "$2"
  before=$(folder_sums "$PROGRAM_DIR")
  if [ -n "$start_dir" ]; then
    spawn -C "$start_dir" "$start_dir.log" wine "$PROGRAM_DIR/QX.exe"
    PROGRAM_PID=$LAST_PID
  else
    start_program
  fi
  if ! wait_box 30; then
    echo "FAIL ${name}_shows_box"
    return 1
  fi
  check_equal "${name}_text" "$damaged" "$BOX_TEXT"
  answer_box Return
  check "${name}_program_ends" wait_exit "$PROGRAM_PID" 20
  check "${name}_no_process_left" no_process_left QX.exe
  check_equal "${name}_writes_nothing" "$before" "$(folder_sums "$PROGRAM_DIR")"
}

fatal_case library_named_without_blank library_without_blank
fatal_case library_only_in_current_folder library_in_current_folder
fatal_case tray_icon_missing tray_icon_missing
fatal_case language_pack_missing pack_missing
fatal_case archive_damaged archive_damaged

# A second instance stops at once; the first runs on undisturbed.
make_program_folder || exit 1
set_ini PROGRAM ConfirmExit 0
start_program
first=$PROGRAM_PID
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL first_instance_starts"
  exit 1
fi
first_window=$WINDOW_HANDLE
before=$(folder_sums "$PROGRAM_DIR")
start_program
second=$PROGRAM_PID
wait_box 30
check_equal second_instance_text "Программа уже запущена!" "$BOX_TEXT"
check second_instance_box_is_its_own test "$BOX_PID" != "$WINDOW_PID"
answer_box Return
check second_instance_ends wait_exit "$second" 20
check_equal one_process_left 1 "$(windows_processes QX.exe | wc -l)"
check_equal second_instance_writes_nothing "$before" "$(folder_sums "$PROGRAM_DIR")"
check first_instance_still_shown wait_window "Vantor 1.0.1.3" 5
check_equal first_instance_same_window "$first_window" "$WINDOW_HANDLE"
sendmsg post "$first_window" WM_CLOSE >/dev/null
check first_instance_closes wait_exit "$first" 20
