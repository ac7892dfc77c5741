#!/usr/bin/env bash
# The entry editor of the real program: Save lights up for a changed entry
# and goes dark when the change is undone or saved; Delete asks and only Yes
# deletes; an entry typed in and captured from the keyboard is added numbered
# and decorated, one added at a typed position lands there, and once key
# processing is on its combination typed into another program starts it.
# Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

make_program_folder || exit 1
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  'Alpha|C:\Tools\|alpha.exe|1,5,0,0|0x70' 'Beta|C:\Tools\|beta.exe|0,0,0,0|0x71' \
  'Gamma|C:\Tools\|gamma.exe|1,5,0,0|0x70'
set_switches "MESSAGES DelProg 1" "MESSAGES SavProg 0" "MESSAGES AddProg 0" "MESSAGES ProcKeys 0" \
  "MESSAGES SuccRun 0" "PROGRAM ActionProc 0" "PROGRAM NotProcKeys 0" "PROGRAM SaveChange 0" \
  "LIST AddOnPos 2" "LIST GoAftAdd 1" "LIST GoAftDel 0"
pack="$PROGRAM_DIR/Language/English.qxl"
work="$TEST_TMP/work"
mkdir -p "$work"
cp "$bin/probe.exe" "$work/launched.exe"
record="$work/launched.exe.log"

open_main_window
free_function_keys || echo "could not free Ctrl+Alt+F5 from the X server"

# Save follows the difference from the stored entry, key release by key release.
retype_last_letter() {
  click_control "$NAME_BOX" 150 8
  xdotool key End BackSpace
  xdotool type "$1"
}
click_row 1
check_equal save_dark_for_a_freshly_loaded_entry 0 "$(control_field "$SAVE_BUTTON" en)"
retype_last_letter A
check save_lights_up_when_the_name_differs wait_control "$SAVE_BUTTON" en 1
retype_last_letter a
check save_goes_dark_when_the_same_name_is_typed_back wait_control "$SAVE_BUTTON" en 0
retype_last_letter A
wait_control "$SAVE_BUTTON" en 1
click_control "$SAVE_BUTTON"
check save_goes_dark_after_saving wait_control "$SAVE_BUTTON" en 0
check_equal saved_name_rewrites_its_row "1. AlphA (-)   [L Ctrl + L Alt + F1]" "$(rows | sed -n 2p)"

# Delete asks first; No keeps the entry, Yes removes it and renumbers.
before=$(rows)
click_row 2
click_control "$DELETE_BUTTON"
wait_box 10
check_equal delete_asks_with_the_entry_name \
  "$(profile_text MESSAGES 'Str[43]' "$pack")Beta$(profile_text MESSAGES 'Str[44]' "$pack")" "$BOX_TEXT"
answer_box n
check_equal delete_answered_no_keeps_the_entry "$before" "$(rows)"
click_control "$DELETE_BUTTON"
wait_box 10
answer_box y
check_equal delete_answered_yes_removes_and_renumbers "<New entry>
1. AlphA (-)   [L Ctrl + L Alt + F1]
2. Gamma (-)   [L Ctrl + L Alt + F1]" "$(rows)"

# A new entry typed in, its keys captured by pressing them: the right Alt in
# the first box, the left Ctrl in the second, and Ctrl+F5 in the key box with
# Ctrl let go first.
click_row 0
type_into "$NAME_BOX" Probe
type_into "$PATH_BOX" "$(winepath -w "$work/launched.exe")"
capture_modifier "$MODIFIER_BOX1" Alt_R
capture_modifier "$MODIFIER_BOX2" Control_L
click_control "$KEY_BOX"
xte 'keydown Control_L' 'usleep 100000' 'keydown F5' 'usleep 150000' 'keyup Control_L' 'usleep 80000' 'keyup F5'
wait_control "$KEY_BOX" text F5
check_equal keys_captured_in_the_boxes "R Alt + L Ctrl + F5" \
  "$(control_field "$MODIFIER_BOX1" text) + $(control_field "$MODIFIER_BOX2" text) + $(control_field "$KEY_BOX" text)"
click_control "$ADD_BUTTON"
wait_for 5 row_count_is 4
check_equal added_entry_appears_numbered_and_decorated "3. Probe (-)   [R Alt + L Ctrl + F5]" "$(rows | sed -n 4p)"
check_equal added_entry_is_selected 3 "$(control_field "$ENTRY_LIST" sel)"

# Added at a typed position: the position's box belongs to the preferences
# and the editor reads it through them.
AT_POSITION_RADIO=166
USER_POS_BOX=167
click_control "$AT_POSITION_RADIO"
check position_box_enabled_with_its_choice wait_control "$USER_POS_BOX" en 1
click_control "$USER_POS_BOX"
xdotool key End shift+Home
xdotool type --delay 40 2
wait_control "$USER_POS_BOX" text 2
click_row 0
type_into "$NAME_BOX" Delta
type_into "$PATH_BOX" 'C:\Tools\delta.exe'
click_control "$ADD_BUTTON"
wait_for 5 row_count_is 5
check_equal added_at_the_typed_position "2. Delta (-)" "$(rows | sed -n 3p | cut -c1-12)"
check_equal entries_below_move_down "3. Gamma (-)" "$(rows | sed -n 4p | cut -c1-12)"
click_control "$((AT_POSITION_RADIO - 1))"  # back to adding at the end

# Ctrl+Enter in the window switches processing on, which locks the catalogue;
# the combination typed into another program then starts the new entry.
type_combination Control_L Return
check processing_on_locks_the_catalogue wait_control "$ENTRY_LIST" en 0
spawn /dev/null wine notepad
if wait_window "Untitled - Notepad" 15; then
  edit=$(wintree handle "$WINDOW_HANDLE" | grep -m 1 ' class=Edit ')
  xdotool mousemove $(($(field ox "$edit") + 40)) $(($(field oy "$edit") + 40)) click 1
  sleep 0.3
  type_combination Alt_R Control_L F5
fi
check captured_combination_starts_the_entry wait_for 10 test -e "$record"
