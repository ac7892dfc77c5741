#!/usr/bin/env bash
# Dragging an entry in the real program's list keeps the pointer over the
# list and moves the entry, keeping the numbers continuous and each entry's
# key text at its entry; after Esc and Yes the program ends and the archive
# holds the entries in the order shown.
# Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

make_program_folder || exit 1
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  'Alpha|C:\Tools\|alpha.exe|0,0,0,0|0x70' 'Beta|C:\Tools\|beta.exe|0,0,0,0|0x71' \
  'Gamma|C:\Tools\|gamma.exe|0,0,0,0|0x72' 'Delta|C:\Tools\|delta.exe|0,0,0,0|0x73' \
  'Epsilon|C:\Tools\|epsilon.exe|0,0,0,0|0x74'
set_switches "LIST DragDrop 1" "LIST AutoNumb 1" "MESSAGES DragDrop 0" "PROGRAM ConfirmExit 1"
open_main_window

# While an entry row is pressed the pointer cannot leave the list; released,
# it can. The release outside the rows moves nothing (the drag below shows it).
pointer_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.3
  xdotool getmouselocation | sed -E 's/^x:([0-9]+) y:([0-9]+).*/\1 \2/'
}
over_list() {
  local line
  line=$(control "$ENTRY_LIST") || return 1
  # the frame of the list is a pixel or two around its client area
  [ "$1" -ge $(($(field ox "$line") - 3)) ] && [ "$1" -le $(($(field ox "$line") + $(field cw "$line") + 3)) ] &&
    [ "$2" -ge $(($(field oy "$line") - 3)) ] && [ "$2" -le $(($(field oy "$line") + $(field ch "$line") + 3)) ]
}
row_point 1
xdotool mousemove "$ROW_X" "$ROW_Y" mousedown 1
sleep 0.5
read -r x y < <(pointer_at 5 5)
check pointer_kept_over_the_list_while_an_entry_is_pressed over_list "$x" "$y"
xdotool mouseup 1
# the program lets go of the pointer once it has handled the release
pointer_reaches() { [ "$(pointer_at "$1" "$2")" == "$1 $2" ]; }
check pointer_free_after_the_release wait_for 5 pointer_reaches 5 5

# Row 2 dropped on row 4: the rows between move up one place.
drag_row 2 4
wait_for 5 row_reads 4 "4. Beta (-)   [F2]"
check_equal drag_moves_row_2_onto_row_4 "<New entry>
1. Alpha (-)   [F1]
2. Gamma (-)   [F3]
3. Delta (-)   [F4]
4. Beta (-)   [F2]
5. Epsilon (-)   [F5]" "$(rows)"
check_equal moved_entry_is_selected 4 "$(control_field "$ENTRY_LIST" sel)"
shown=$(row_names)

# Esc is the exit command; the question is answered Yes.
click_row 1
xdotool key Escape
if wait_box 10; then
  check_equal exit_asks_first "$(profile_text MESSAGES 'Str[58]' "$PROGRAM_DIR/Language/English.qxl")" "$BOX_TEXT"
  answer_box y
fi
check program_ends_after_yes wait_exit "$PROGRAM_PID" 20
check_equal archive_holds_the_entries_as_shown "$shown" "$(archive_names "$PROGRAM_DIR/QX .qxs")"
