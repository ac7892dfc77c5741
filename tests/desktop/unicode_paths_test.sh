#!/usr/bin/env bash
# Paths outside the system's code page (1252 here): the program started from a
# folder named in Cyrillic finds its hook library and fires combinations; an
# entry for a program in a folder named in CJK starts it, counts it as running
# and brings it to the front; two programs whose names differ only in Cyrillic
# letters stay two programs for the running check and for Close.
# Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

work="$TEST_TMP/测试"
mkdir -p "$work"
# front_windows: shows its windows and logs their activation.
for name in idle Блокнот Словарь; do cp "$bin/front_windows.exe" "$work/$name.exe"; done
folder=$(winepath -w "$work")

make_program_folder "Программы/Vantor" || exit 1
# Ctrl+Alt+A: the CJK folder's program, one copy, brought to the front;
# Ctrl+Alt+B: Блокнот.exe, one copy; Ctrl+Alt+C: Close of Словарь.exe. The
# texts that do not fit code page 1252 go as '?' with their UTF-8 twins.
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" --code-page cp1252 \
  "Idle|$folder\\|idle.exe|1,5,0,0|0x41|NotCopy" "Блокнот|$folder\\|Блокнот.exe|1,5,0,0|0x42|NotCopy" \
  "Словарь|$folder\\|Словарь.exe|1,5,0,0|0x43|Close" \
  --ext "1.Front=1" "1.Arguments=1 \"cjk window\"" "2.Arguments=1 \"notebook window\"" \
  "3.Arguments=1 \"dictionary window\""
set_switches "PROGRAM ManActProc 1" "PROGRAM ActionProc 1" "PROGRAM ConfirmExit 0"

if ! start_main_window; then
  echo "FAIL main_window_appears"
  wintree box 2>/dev/null | grep -a "id=65535"
  cat "$PROGRAM_LOG"
  exit 1
fi
check_equal program_starts_without_a_box "" "$(wintree box 2>/dev/null | grep -a 'id=65535')"

spawn /dev/null wine notepad
if ! wait_window "Untitled - Notepad" 30; then
  echo "FAIL focus_target_window"
  exit 1
fi
notepad_x11=$WINDOW_X11
windows_titled() { wintree title "$1" 2>/dev/null | grep -c '^0 '; }

# The hook acts: the combination typed in another program starts the entry's
# program from its CJK folder.
focus_window "$notepad_x11"
type_combination Control_L Alt_L a
if wait_window "cjk window 1" 15; then
  echo "PASS combination_starts_a_program_in_a_cjk_folder"
  focus_window "$notepad_x11"
  type_combination Control_L Alt_L a
  sleep 2
  check_equal cjk_program_counts_as_running 1 "$(windows_titled "cjk window 1")"
  wait_window "cjk window 1" 5 && sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
else
  echo "FAIL combination_starts_a_program_in_a_cjk_folder"
  wintree box 2>/dev/null | grep -a "id=65535"
  [ -n "${DEBUG_PAUSE:-}" ] && sleep 600
fi
check cjk_program_ends wait_for 10 eval '[ "$(windows_titled "cjk window 1")" -eq 0 ]'

# Front on a copy started from that folder: its window becomes the active one.
spawn "$work/idle.log" wine "$folder\\idle.exe" 1 "cjk window"
wait_window "cjk window 1" 15 || echo "FAIL cjk_copy_shown"
focus_window "$notepad_x11"
seen=$(wc -l <"$work/idle.log")
activated() { tail -n +$((seen + 1)) "$work/idle.log" | grep -q '^active 1'; }
type_combination Control_L Alt_L a
check front_brings_the_cjk_program_forward wait_for 5 activated
sleep 1
check_equal front_starts_no_second_copy 1 "$(windows_titled "cjk window 1")"
wait_window "cjk window 1" 5 && sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null

# Словарь.exe runs; Блокнот.exe does not, so its entry starts it.
spawn "$work/dictionary.log" wine "$folder\\Словарь.exe" 1 "dictionary window"
wait_window "dictionary window 1" 15 || echo "FAIL dictionary_shown"
focus_window "$notepad_x11"
type_combination Control_L Alt_L b
check other_cyrillic_name_does_not_count_as_running wait_window "notebook window 1" 15
# Close of Словарь.exe ends it and leaves Блокнот.exe running.
focus_window "$notepad_x11"
type_combination Control_L Alt_L c
check close_ends_its_own_program wait_for 15 eval '[ "$(windows_titled "dictionary window 1")" -eq 0 ]'
sleep 1
check_equal close_leaves_the_other_program 1 "$(windows_titled "notebook window 1")"

for title in "notebook window 1" "dictionary window 1" "cjk window 1"; do
  wait_window "$title" 2 && sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
done
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
