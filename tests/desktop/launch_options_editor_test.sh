#!/usr/bin/env bash
# The editor's launch options and key warning in the real program: the
# warning beside the key fields names a hotkey another program registered, a
# combination Windows keeps and another entry's keys, and is empty for a free
# combination; values typed into the launch options dialog light Save and
# end up in the archive's extension section at exit, beside the unknown keys
# the archive came with, and whom it runs as shows again when the dialog is
# opened anew; while the dialog is up the tray's commands wait, as
# they do for a box. Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

make_program_folder || exit 1
archive="$PROGRAM_DIR/QX .qxs"
# Alpha: L Ctrl + L Alt + J.
python3 "$root/tests/desktop/make_archive.py" "$archive" \
  'Alpha|C:\Tools\|alpha.exe|1,5,0,0|0x4A' 'Beta|C:\Tools\|beta.exe|0,0,0,0|0x71' \
  --ext '2.Colour=blue' '2.Front=1'
set_switches "MESSAGES SavProg 0" "PROGRAM ActionProc 0" "PROGRAM ConfirmExit 0" "PROGRAM SaveChange 0"
WARNING_LABEL=${QX_ID[KeyConflictLabel]}
LAUNCH_OPTIONS_BUTTON=${QX_ID[LaunchOptionsButton]}
NOT_COPY=${QX_ID[NotCopy]}

# Another program holds Ctrl+Alt+K as a hotkey until its file goes.
held="$TEST_TMP/hotkey-held"
spawn "$TEST_TMP/holder.log" wine "$bin/hotkey_holder.exe" K "$(winepath -w "$held")"
check hotkey_registered_elsewhere wait_for 30 test -e "$held"

open_main_window

# Keys captured for the new entry: two modifier boxes and the key box.
capture_combination() {
  capture_modifier "$MODIFIER_BOX1" "$1"
  capture_modifier "$MODIFIER_BOX2" "$2"
  click_control "$KEY_BOX"
  xte "keydown $3" 'usleep 120000' "keyup $3"
  sleep 0.5
  control_field "$WARNING_LABEL" text
}
# The label for an expected text: on a busy machine a typed modifier can
# reach the box after the click that follows it, so a label other than the
# expected one is typed again (twice at most) before it counts.
combination_warns() {  # expected modifier1 modifier2 key
  local label attempt
  for attempt in 1 2 3; do
    label=$(capture_combination "$2" "$3" "$4")
    [ "$label" = "$1" ] && break
  done
  printf '%s' "$label"
}
# The label is a narrow column: its text must still show whole.
warning_shows_whole() {
  wine "$bin/text_fits.exe" "$(control_field "$WARNING_LABEL" handle)" | tr -d '\r'
}
click_row 0
check_equal hotkey_of_another_program_warns "Taken by another program" \
  "$(combination_warns "Taken by another program" Control_L Alt_L k)"
check warning_shows_whole warning_shows_whole
check_equal keys_of_another_entry_warn "Same keys as entry 1: Alpha" \
  "$(combination_warns "Same keys as entry 1: Alpha" Control_L Alt_L j)"
check entry_warning_shows_whole warning_shows_whole
check_equal windows_shortcut_warns "Taken by Windows" \
  "$(combination_warns "Taken by Windows" Super_L Delete r)"
check_equal free_combination_warns_nothing "" "$(combination_warns "" Control_L Alt_L m)"
rm -f "$held"

# Alpha with "only one copy" ticked, then its launch options typed in the
# dialog and taken with Enter.
click_row 1
click_control "$NOT_COPY"
click_control "$LAUNCH_OPTIONS_BUTTON"
if wait_window "Launch options" 10; then
  check_equal front_offered_with_only_one_copy 1 \
    "$(wintree handle "$WINDOW_HANDLE" | grep ' id=14 ' | field en)"
  # The exit command (a middle click; it asks nothing here) and the tray menu
  # wait for the dialog.
  tray_click right
  sleep 1
  check_equal no_tray_menu_under_the_dialog "" "$(wintree prefix "" | grep ' class=#32768 .* vis=1 ')"
  tray_click middle
  sleep 1.5
  check program_and_dialog_stay eval '! process_gone "$PROGRAM_PID" && ! window_gone "$WINDOW_HANDLE"'
  # The clicks took the foreground to the tray's window: a click in the
  # arguments box brings it back, as a user's would.
  click_line "$(wintree handle "$WINDOW_HANDLE" | grep " id=11 ")"
  focus_window "$WINDOW_X11"
  xdotool type --delay 40 '/open "a b" -x'
  xdotool key Tab
  xdotool type --delay 40 '%TEMP%\work'
  # Front ticked, then "run as" one down the list: administrator.
  xdotool key Tab space Tab Down
  sleep 0.3
  check_equal run_as_offers_three_ways 3 "$(wintree handle "$WINDOW_HANDLE" | grep ' id=41 ' | field count)"
  xdotool key Return
  check dialog_closes wait_for 5 window_gone "$WINDOW_HANDLE"
else
  echo "FAIL launch_options_dialog_opens"
fi
check launch_options_light_save wait_control "$SAVE_BUTTON" en 1
# Opened again, the dialog shows what was taken; Escape leaves it as it was.
click_control "$LAUNCH_OPTIONS_BUTTON"
if wait_window "Launch options" 10; then
  check_equal run_as_shown_again 1 "$(wintree handle "$WINDOW_HANDLE" | grep ' id=41 ' | field sel)"
  focus_window "$WINDOW_X11"
  xdotool key Escape
  check dialog_closes_again wait_for 5 window_gone "$WINDOW_HANDLE"
else
  echo "FAIL launch_options_dialog_opens_again"
fi
click_control "$SAVE_BUTTON"
check saved wait_control "$SAVE_BUTTON" en 0

# With the dialog gone the tray's exit command reaches the program again.
tray_click middle
check program_ends wait_exit "$PROGRAM_PID" 20
check_equal archive_keeps_typed_and_unknown_values '[EXTENSIONS]
1.Arguments=/open "a b" -x
1.StartIn=%TEMP%\work
1.RunAs=admin
1.Front=1
2.Front=1
2.Colour=blue' "$(sed -n '/^\[EXTENSIONS\]/,$p' "$archive" | tr -d '\r')"
check_equal entries_kept_in_their_blocks "Alpha
Beta" "$(archive_names "$archive")"

# The warning follows the catalogue: once the list is cleared (F8 in the
# list, its question and notice off) no entry shares the keys any more.
set_switches "MESSAGES ClearList 0" "MESSAGES AftClear 0"
open_main_window
click_row 0
check_equal keys_of_another_entry_warn_again "Same keys as entry 1: Alpha" \
  "$(combination_warns "Same keys as entry 1: Alpha" Control_L Alt_L j)"
sendmsg send "$(control_field "$ENTRY_LIST" handle)" WM_KEYDOWN 0x77 >/dev/null
check cleared_list_has_no_entries wait_for 5 row_count_is 1
check_equal warning_gone_with_the_entry "" "$(control_field "$WARNING_LABEL" text)"
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends_again wait_exit "$PROGRAM_PID" 20
