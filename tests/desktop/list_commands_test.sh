#!/usr/bin/env bash
# The catalogue list's function keys in the real program: F5 reports the
# entries that share a key combination in the pack's words; F12 deletes only
# from an entry row; F6 over a damaged archive shows the data error and keeps
# the catalogue and the program. Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

make_program_folder || exit 1
# Three groups: two combinations shared, and two entries without keys; Theta's
# right Ctrl makes its combination its own.
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  'Alpha|C:\Tools\|alpha.exe|1,5,0,0|0x70' 'Beta|C:\Tools\|beta.exe|0,0,0,0|0x71' \
  'Gamma|C:\Tools\|gamma.exe|1,5,0,0|0x70' 'Delta|C:\Tools\|delta.exe|0,0,0,0|0' \
  'Epsilon|C:\Tools\|epsilon.exe|0,0,0,0|0x71' 'Zeta|C:\Tools\|zeta.exe|0,0,0,0|0' \
  'Eta|C:\Tools\|eta.exe|1,5,0,0|0x70' 'Theta|C:\Tools\|theta.exe|2,5,0,0|0x70'
set_switches "MESSAGES FindKeys 0" "MESSAGES LoadList 0" "MESSAGES AftLoad 0" "MESSAGES DelProg 1" \
  "LIST FindCurPos 0" "PROGRAM ManParAdd 0"
pack="$PROGRAM_DIR/Language/English.qxl"
open_main_window

text() { profile_text MESSAGES "Str[$1]" "$pack"; }
symbol() { profile_text LIST_SYMB "$1" "$PROGRAM_DIR/QX.ini"; }

# F5: the heading, then per group its number, names, shared key text, size
# and positions, each group closed by one more CR.
group() {
  printf '%s%s%s%s\r%s%s\r%s%s\r%s%s\r' "$1" "$(symbol 'Find[0]')" "$(text 14)" "$2" "$(text 16)" "$3" \
    "$(text 17)" "$4" "$(text 18)" "$5"
}
f1=$(symbol 'Find[1]')
f2=$(symbol 'Find[2]')
ctrl_alt_f1="$(symbol 'Keys[0]')L Ctrl$(symbol 'Keys[1]')L Alt$(symbol 'Keys[1]')F1$(symbol 'Keys[2]')"
expected="$(text 11)"$'\r'"$(group 1 "Alpha${f1}Gamma${f1}Eta" "$ctrl_alt_f1" 3 "1${f2}3${f2}7")"
expected+="$(group 2 "Beta${f1}Epsilon" "$(symbol 'Keys[0]')F2$(symbol 'Keys[2]')" 2 "2${f2}5")"
expected+="$(group 3 "Delta${f1}Zeta" "$(text 37)" 2 "4${f2}6")"
before=$(rows)
click_row 1
xdotool key F5
wait_box 10
check_equal f5_reports_entries_sharing_a_combination "$expected" "$BOX_TEXT"
box_icon "$TEST_TMP/notice.png"
answer_box Return
check_equal report_changes_no_row "$before" "$(rows)"

# F12 on the new-entry row does nothing; on an entry row it is Delete.
click_row 0
xdotool key F12
no_box_within() { ! wait_box "$1"; }
check f12_on_new_entry_row_shows_nothing no_box_within 2
check_equal f12_on_new_entry_row_keeps_the_list "$before" "$(rows)"
click_row 2
xdotool key F12
wait_box 10
check_equal f12_on_an_entry_row_asks_to_delete_it "$(text 43)Beta$(text 44)" "$BOX_TEXT"
answer_box n

# An error box of the editor (Add with no name) shows what an error looks like.
click_row 0
click_control "$ADD_BUTTON"
wait_box 10
check_equal add_without_name_reports_it "$(text 45)" "$BOX_TEXT"
box_icon "$TEST_TMP/error.png"
answer_box Return

# F6 over a damaged archive: the error, then the program goes on with its entries.
shows_error_icon() {
  same_image "$1" "$TEST_TMP/error.png" && ! same_image "$1" "$TEST_TMP/notice.png"
}
still_running() {
  kill -0 "$PROGRAM_PID" 2>/dev/null && wintree handle "$MAIN_HANDLE" >/dev/null
}
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  'One|C:\Tools\|one.exe|0,0,0,0|0' 'No file name|C:\Tools\||0,0,0,0|0'
click_row 1
xdotool key F6
if wait_box 10; then
  check_equal damaged_archive_at_load_shows_the_data_error "Данные программы повреждены или отсутствуют!" "$BOX_TEXT"
  box_icon "$TEST_TMP/damaged.png"
  check damaged_archive_box_is_an_error_box shows_error_icon "$TEST_TMP/damaged.png"
  answer_box Return
else
  echo "FAIL damaged_archive_at_load_shows_the_data_error"
fi
sleep 1
check program_keeps_running_after_the_damaged_load still_running
check_equal damaged_load_keeps_the_entries "$before" "$(rows)"
# The entries behind the rows are the old ones too: the report is unchanged.
click_row 1
xdotool key F5
wait_box 10
check_equal damaged_load_keeps_the_catalogue_behind_the_rows "$expected" "$BOX_TEXT"
answer_box Return
