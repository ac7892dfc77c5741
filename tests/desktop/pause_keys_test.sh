#!/usr/bin/env bash
# The pause combination typed into another program: while paused an entry's
# combination starts nothing, the title and the tray tip say so, stopping and
# starting processing keeps the pause, and pressed again the entries act again;
# the preferences' dialog shows the combination, refuses a modifier chosen
# twice and stores on OK only.
# Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

work="$TEST_TMP/launch"
mkdir -p "$work"
cp "$bin/probe.exe" "$work/launched.exe"
record="$work/launched.exe.log"

make_program_folder || exit 1
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  "Probe|$(winepath -w "$work")\\|launched.exe|1,5,0,0|0x51"
set_ini MESSAGES ProcKeys 0
set_ini PROGRAM ConfirmExit 0
set_ini PROGRAM ManActProc 1
set_ini PROGRAM ActionProc 1
set_ini PROGRAM PauseKeys "2,0,0,0,80"  # Right Ctrl + P

start_program
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL main_window_appears"
  exit 1
fi
main=$WINDOW_HANDLE
main_x11=$WINDOW_X11

spawn /dev/null wine notepad
if ! wait_window "Untitled - Notepad" 30; then
  echo "FAIL focus_target_window"
  exit 1
fi
notepad_x11=$WINDOW_X11
WINDOW_HANDLE=$main

title() { wintree handle "$main" | head -n 1 | field text; }
title_is() { [ "$(title)" == "$1" ]; }
launches() { combination_starts "$1" "$notepad_x11" "$record" Control_L Alt_L q; }
no_launch() { ! launches 2; }
press_pause() {
  focus_window "$notepad_x11"
  type_combination Control_R p
}
# Ctrl+Enter in the main window switches processing (no question asked here).
toggle_processing() {
  focus_window "$main_x11"
  type_combination Control_L Return
}

base=$(title)
check title_names_the_program eval '[[ "$base" == "Vantor 1.0.1.3"* ]]'

check entry_launches_before_pause launches 10

press_pause
check title_says_paused wait_for 10 title_is "$base - paused"
check paused_entry_starts_nothing no_launch

toggle_processing
check processing_stopped wait_for 10 control_is EntryList en 1
toggle_processing
check processing_started wait_for 10 control_is EntryList en 0
check_equal still_paused_after_stop_and_start "$base - paused" "$(title)"
check still_paused_entry_starts_nothing no_launch

# The hook is set again when processing starts; under load it may reach
# Notepad after a first press, which then finds no hook. A press that changed
# nothing in a few seconds is typed again (twice at most).
resume() {
  local attempt
  for attempt in 1 2 3; do
    press_pause
    wait_for 4 title_is "$base" && return 0
  done
  return 1
}
check title_resumed resume
check entry_launches_after_resume launches 10

# The preferences' dialog: OK keeps what it shows, Cancel drops it.
rules_dialog() { wintree prefix "" 2>/dev/null | grep -m 1 '^0 .* class=VantorCombinationRules .* vis=1 ' | field handle; }
rules_control() { wintree handle "$(rules_dialog)" | grep -m 1 "^1 .* id=$1 "; }
rules_closed() { [ -z "$(rules_dialog)" ]; }
open_rules() {
  click_line "$(control CombinationRulesButton)"
  wait_for 10 eval '[ -n "$(rules_dialog)" ]'
}
if open_rules; then
  check_equal dialog_shows_the_pause_keys "R Ctrl|P" "$(rules_control 11 | field text)|$(rules_control 15 | field text)"
  click_line "$(rules_control 17)"  # the full-screen pause
  click_line "$(rules_control 1)"   # OK
  check ok_closes_the_dialog wait_for 10 rules_closed
else
  echo "FAIL dialog_opens"
fi
if open_rules; then
  check_equal ok_kept_the_check 1 "$(rules_control 17 | field chk)"
  click_line "$(rules_control 17)"
  # R Ctrl in the second box too: OK refuses it as the editor does.
  sendmsg send "$(rules_control 12 | field handle)" 0x014E 2 >/dev/null  # CB_SETCURSEL
  click_line "$(rules_control 1)"
  if wait_box 10 "When combinations act"; then
    check_equal repeated_modifier_refused "The same modifier key is chosen twice." "$BOX_TEXT"
    answer_box Return
  else
    echo "FAIL repeated_modifier_refused"
  fi
  check dialog_stays_after_the_refusal eval '[ -n "$(rules_dialog)" ]'
  click_line "$(rules_control 2)"  # Cancel
  check cancel_closes_the_dialog wait_for 10 rules_closed
else
  echo "FAIL dialog_opens_again"
fi

sendmsg post "$main" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
check_equal pause_keys_kept "2,0,0,0,80" "$(ini_value PROGRAM PauseKeys)"
check_equal full_screen_pause_saved_cancel_dropped 1 "$(ini_value PROGRAM PauseFullScreen)"
