#!/usr/bin/env bash
# Key processing switched from the main window with Ctrl+Enter, behind its
# question: No leaves it stopped; while it runs, a combination typed into
# another program starts the archive's entry and the catalogue cannot be
# edited; stopping gives the editor's buttons back exactly as they were.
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
set_ini MESSAGES ProcKeys 1
set_ini PROGRAM ConfirmExit 0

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

# Ctrl+Enter in the main window; the question's text is checked, then answered.
toggle_processing() {
  focus_window "$main_x11"
  type_combination Control_L Return
  wait_box 10
  check_equal "$1" "$2" "$BOX_TEXT"
  answer_box "$3"
}

# Types the entry's combination into Notepad; true when the probe was started.
combination_launches() {
  combination_starts "$1" "$notepad_x11" "$record" Control_L Alt_L q
}

# With processing stopped nothing may start; a start then is reported with
# the prefix's processes, since another program holding a hook of the same
# library would explain it.
no_launch() {
  combination_launches 2 || return 0
  echo "  started while processing was stopped; running in this prefix:"
  prefix_processes | sed 's/^/    /'
  return 1
}

# Enabled states of controls, by name.
enabled() {
  local tree name out=""
  tree=$(wintree handle "$main")
  for name; do out+="$(control "$name" "$tree" | field en)"; done
  echo "$out"
}

toggle_processing start_question "Start processing hotkeys?" n
check_equal no_leaves_catalogue_editable 1 "$(enabled EntryList)"
check no_leaves_hotkeys_off no_launch

# The editor's flows leave the three buttons in mixed states; here they are
# set so from outside: Add and Delete on, Save off.
sendmsg enable "$(control AddButton | field handle)" 1 >/dev/null
sendmsg enable "$(control DeleteButton | field handle)" 1 >/dev/null
buttons_before=$(enabled AddButton SaveButton DeleteButton)
check_equal buttons_set_up 101 "$buttons_before"

toggle_processing start_question_again "Start processing hotkeys?" y
check catalogue_locked wait_for 10 control_is EntryList en 0
# List, name box, a modifier box, an option box, the three buttons; the preferences stay usable.
check_equal editor_locked_preferences_usable "0000000|11" \
  "$(enabled EntryList NameBox ModifierBox1 NotRun AddButton SaveButton DeleteButton)|$(enabled AutoRun Priority)"
check combination_typed_elsewhere_launches combination_launches 10
check launched_with_the_entry_window_state grep -q "show=1 " "$record"

toggle_processing stop_question "Stop processing hotkeys?" y
check catalogue_unlocked wait_for 10 control_is EntryList en 1
check_equal buttons_restored_exactly "$buttons_before" "$(enabled AddButton SaveButton DeleteButton)"
# The sound box is not ticked: its file box and buttons stay off.
check_equal editor_unlocked_sound_controls_off "111|000" \
  "$(enabled NameBox ModifierBox1 NotRun)|$(enabled SoundBox BrowseSoundButton PlaySoundButton)"
check stopped_hotkeys_do_not_launch no_launch

sendmsg post "$main" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
