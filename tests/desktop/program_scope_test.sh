#!/usr/bin/env bash
# Combinations and the program in front, in the real program: while a program
# of PauseWhenFront is in front a combination starts nothing, with another
# program in front it starts its program; an entry limited to one program
# (OnlyIn) and a plain entry on the same keys each fire in their own place.
# Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

work="$TEST_TMP/scope"
mkdir -p "$work"
for name in plain onlyin everywhere; do cp "$bin/probe.exe" "$work/$name.exe"; done
for name in paused other; do cp "$bin/sample_window.exe" "$work/$name.exe"; done
folder=$(winepath -w "$work")

make_program_folder || exit 1
# Ctrl+Alt+A: a plain entry; Ctrl+Alt+B: one entry only in notepad, then one
# everywhere else.
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  "Plain|$folder\\|plain.exe|1,5,0,0|0x41" "In notepad|$folder\\|onlyin.exe|1,5,0,0|0x42" \
  "Elsewhere|$folder\\|everywhere.exe|1,5,0,0|0x42" \
  --ext "2.OnlyIn= Notepad.EXE ;; cmd.exe" "3.NotIn=notepad.exe"
set_switches "PROGRAM ManActProc 1" "PROGRAM ActionProc 1" "PROGRAM ConfirmExit 0"
set_ini PROGRAM PauseWhenFront " game.exe; PAUSED.exe"
open_main_window

spawn /dev/null wine notepad
wait_window "Untitled - Notepad" 30 || echo "FAIL notepad_window"
notepad_x11=$WINDOW_X11
spawn "$work/paused.log" wine "$work/paused.exe" "paused window"
wait_window "paused window" 30 || echo "FAIL paused_window"
paused_x11=$WINDOW_X11 paused_handle=$WINDOW_HANDLE
spawn "$work/other.log" wine "$work/other.exe" "other window"
wait_window "other window" 30 || echo "FAIL other_window"
other_x11=$WINDOW_X11 other_handle=$WINDOW_HANDLE

# Nothing may start while the paused program is in front; the same keys in
# another program then show that the keys were read at all.
starts_nothing() {
  local xid=$1 record=$2
  shift 2
  rm -f "$record"
  focus_window "$xid" || return 1
  type_combination "$@"
  sleep 2
  [ ! -e "$record" ]
}
check paused_program_in_front_starts_nothing starts_nothing "$paused_x11" "$work/plain.exe.log" Control_L Alt_L a
check paused_program_in_front_starts_no_scoped_entry starts_nothing "$paused_x11" "$work/everywhere.exe.log" \
  Control_L Alt_L b
check other_program_in_front_starts combination_starts 10 "$other_x11" "$work/plain.exe.log" Control_L Alt_L a

rm -f "$work/everywhere.exe.log"
check only_in_entry_fires_in_its_program combination_starts 10 "$notepad_x11" "$work/onlyin.exe.log" \
  Control_L Alt_L b
check_equal plain_entry_stays_out_of_that_program no "$([ -e "$work/everywhere.exe.log" ] && echo yes || echo no)"
rm -f "$work/onlyin.exe.log"
check plain_entry_fires_elsewhere combination_starts 10 "$other_x11" "$work/everywhere.exe.log" Control_L Alt_L b
check_equal only_in_entry_stays_out_elsewhere no "$([ -e "$work/onlyin.exe.log" ] && echo yes || echo no)"

# The launch options dialog: the entry's lists in their boxes, a name no file
# can have refused with a box that names it, a program picked from the open
# windows appended to its list.
focus_window "$MAIN_X11"
type_combination Control_L Return
check processing_stopped_unlocks_the_editor wait_control "$ENTRY_LIST" en 1
click_row 2
click_control "${QX_ID[LaunchOptionsButton]}"
if wait_window "Launch options" 10; then
  dialog=$WINDOW_HANDLE dialog_x11=$WINDOW_X11
  box_line() { wintree handle "$dialog" | grep " id=$1 "; }
  check_equal dialog_shows_only_in " Notepad.EXE ;; cmd.exe" "$(box_line 61 | field text)"
  click_line "$(box_line 64)"
  focus_window "$dialog_x11"
  xdotool type --delay 40 'calc.exe; C:\calc.exe'
  xdotool key Return
  if wait_box 10 "Launch options"; then
    check_equal bad_name_is_named yes "$(grep -q -F 'C:\calc.exe' <<<"$BOX_TEXT" && echo yes || echo no)"
    answer_box Return
  else
    echo "FAIL bad_name_refused_with_a_box"
  fi
  check dialog_stays_after_a_bad_name eval '! window_gone "$dialog"'
  click_line "$(box_line 64)"
  focus_window "$dialog_x11"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 'calc.exe'
  click_line "$(box_line 62)"
  if wait_for 10 eval 'wintree prefix "" | grep -q " class=#32768 .* vis=1 "'; then
    xdotool key Down Return
    sleep 1
  else
    echo "FAIL picker_menu_opens"
  fi
  picked=$(box_line 61 | field text)
  check_equal picked_program_appended yes \
    "$([[ $picked == " Notepad.EXE ;; cmd.exe; "*.exe ]] && echo yes || echo no)"
  focus_window "$dialog_x11"
  xdotool key Return
  check dialog_closes wait_for 5 window_gone "$dialog"
  check lists_light_save wait_control "$SAVE_BUTTON" en 1
  click_control "$SAVE_BUTTON"
  check saved wait_control "$SAVE_BUTTON" en 0
else
  echo "FAIL launch_options_dialog_opens"
fi

for handle in "$paused_handle" "$other_handle"; do sendmsg post "$handle" WM_CLOSE >/dev/null; done
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
check_equal archive_keeps_the_lists "2.OnlyIn=$picked
2.NotIn=calc.exe
3.NotIn=notepad.exe" "$(grep -a -E '^[0-9]\.(OnlyIn|NotIn)=' "$PROGRAM_DIR/QX .qxs" | tr -d '\r')"
