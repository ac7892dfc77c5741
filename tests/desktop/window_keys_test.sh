#!/usr/bin/env bash
# Keys in the main window as a user presses them: a shortcut reaches the
# focused box as pressed (Ctrl+S types no "s"), F10 in the list is the list's
# key and not the window's menu, Alt+F4 in a modifier box asks to exit, and an
# option ticked at run time rules the next action. Then a start that resumes
# key processing keeps the editor locked, and stopping gives the buttons the
# selection asks for. Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

make_program_folder || exit 1
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  'Alpha|C:\Tools\|alpha.exe|1,5,0,0|0x70' 'Beta|C:\Tools\|beta.exe|0,0,0,0|0x71' \
  'Gamma|C:\Tools\|gamma.exe|1,5,0,0|0x72' 'Delta|C:\Tools\|delta.exe|1,5,0,0|0x73'
set_switches "MESSAGES SavProg 1" "MESSAGES DelProg 0" "MESSAGES ProcKeys 0" "PROGRAM ConfirmExit 1" \
  "PROGRAM ActionProc 0" "PROGRAM SaveChange 0" "LIST GoAftDel 0"

open_main_window

# Ctrl+S in the name box asks the save question; after No the box holds what
# was typed, without the shortcut's letter.
click_row 1
wait_control "$NAME_BOX" text Alpha  # the editor has followed the selection
type_into "$NAME_BOX" 2
type_combination Control_L s
wait_box 10
check_equal ctrl_s_asks_about_the_typed_name "Alpha2" "$(grep -o 'Alpha2s*' <<<"$BOX_TEXT")"
answer_box n
sleep 0.3
check_equal ctrl_s_types_nothing_into_the_box "Alpha2" "$(control_field "$NAME_BOX" text)"

# F10 in the list; the next Down moves the selection (in the window's menu
# mode it would open the system menu instead).
click_row 2
xdotool key F10
sleep 0.5
xdotool key Down
check f10_leaves_the_list_in_charge wait_control "$ENTRY_LIST" sel 3
check_equal f10_opens_no_menu "" "$(wintree prefix "" | grep ' class=#32768 .* vis=1 ')"

# GoAftDel ticked now: the next delete puts the selection on the new-entry row.
go_aft_del=${QX_ID[GoAftDel]}
click_control "$go_aft_del"
wait_control "$go_aft_del" chk 1
click_row 2
click_control "$DELETE_BUTTON"
wait_for 5 row_count_is 4
check_equal go_aft_del_ticked_at_run_time_selects_the_top 0 "$(control_field "$ENTRY_LIST" sel)"

# Alt+F4 with a modifier box focused asks the exit question, as anywhere.
click_control "$MODIFIER_BOX1"
sleep 0.3
click_control "$MODIFIER_BOX1"
sleep 0.3
type_combination Alt_L F4
wait_box 10
check_equal alt_f4_in_a_modifier_box_asks_to_exit "$(profile_text MESSAGES 'Str[58]' "$PROGRAM_DIR/Language/English.qxl")" \
  "$BOX_TEXT"
answer_box y
if wait_exit "$PROGRAM_PID" 20; then
  echo "PASS program_ends_after_yes"
else
  echo "FAIL program_ends_after_yes"
  sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
  wait_box 10 && answer_box y
  wait_exit "$PROGRAM_PID" 20
fi

# Processing resumed at start-up: list, editor and all three buttons are off.
set_ini PROGRAM ManActProc 1
set_ini PROGRAM ActionProc 1
set_ini PROGRAM ShowWindow 1
set_ini PROGRAM ConfirmExit 0
if ! start_main_window; then
  echo "FAIL main_window_appears_with_processing_resumed"
  exit 1
fi
enabled() {
  local id out=""
  for id; do out+="$(control_field "$id" en)"; done
  echo "$out"
}
check_equal resumed_processing_locks_editor_and_buttons "0000" \
  "$(enabled "$ENTRY_LIST" "$ADD_BUTTON" "$SAVE_BUTTON" "$DELETE_BUTTON")"
focus_window "$MAIN_X11"
type_combination Control_L Return
check stopping_unlocks_the_list wait_control "$ENTRY_LIST" en 1
check_equal stopped_buttons_follow_the_new_entry_row "100" "$(enabled "$ADD_BUTTON" "$SAVE_BUTTON" "$DELETE_BUTTON")"
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
