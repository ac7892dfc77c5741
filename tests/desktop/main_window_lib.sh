# shellcheck shell=bash
# Sourced after lib.sh by the tests that edit the catalogue in the main window:
# find its controls by id, click and type into them, read the list's rows, and
# decode what the program leaves in its files.
#
#   start_main_window                start_program, then waits for the main window; MAIN_HANDLE, MAIN_X11
#   open_main_window                 start_main_window, or a FAIL line with the program's output and exit
#   control ID                       the wintree line of the main window's control with that id (depth 0)
#   control_field ID NAME            one field of that line (see field in lib.sh)
#   wait_control ID NAME VALUE [S]   waits until that field reads VALUE
#   click_control ID [DX DY]         left click at the control's client origin plus (DX, DY), default its middle
#   type_into ID TEXT                clicks a text box, puts the caret at its end and types TEXT
#   capture_modifier ID KEYSYM       opens and closes a modifier box, then presses and releases KEYSYM in it
#   rows                             the catalogue list's rows, one per line
#   row_count_is N                   true when the list has N rows, NewEntryRow included
#   row_reads ROW TEXT               true when that row's text is TEXT
#   row_point ROW                    ROW_X, ROW_Y: the screen point in the middle of a list row
#   click_row ROW                    selects a list row with the mouse
#   drag_row FROM TO                 presses the left button on row FROM, moves to row TO in steps, releases
#   profile_text SECTION KEY FILE    a text key as the profile functions read it (surrounding quotes removed)
#   archive_names FILE               the entry names of a catalogue archive, one per line, in order
#   row_names                        the names shown in the list's rows, without number, mark and keys
#   box_icon FILE                    saves the icon of the message box found by wait_box as an image
#   same_image A B                   true when two images have the same pixels
#   free_function_keys               lets Ctrl+Alt+F1..F12 reach programs (the keymap is put back at exit);
#                                    call it once the program runs

# shellcheck disable=SC2034  # the globals set here are read by the tests
MAIN_HANDLE=""
MAIN_X11=""

# Ids of the main window's controls.
ENTRY_LIST=${QX_ID[EntryList]}
NAME_BOX=${QX_ID[NameBox]}
PATH_BOX=${QX_ID[PathBox]}
MODIFIER_BOX1=${QX_ID[ModifierBox1]}
MODIFIER_BOX2=${QX_ID[ModifierBox2]}
KEY_BOX=${QX_ID[KeyBox]}
ADD_BUTTON=${QX_ID[AddButton]}
SAVE_BUTTON=${QX_ID[SaveButton]}
DELETE_BUTTON=${QX_ID[DeleteButton]}

# List box messages, sent with the sendmsg helper.
LB_GETTOPINDEX=0x018E
LB_GETITEMHEIGHT=0x01A1

start_main_window() {
  start_program
  wait_window "Vantor" 30 || return 1
  MAIN_HANDLE=$WINDOW_HANDLE
  MAIN_X11=$WINDOW_X11
  read_control_handles
}

open_main_window() {
  start_main_window && return 0
  echo "FAIL main_window_appears"
  cat "$PROGRAM_LOG"
  exit 1
}

# Control handles stay for the window's life: one full tree gives them all
# (read in the test's own shell, not in a command substitution, so that they
# are kept), and later reads ask for the one control.
declare -A CONTROL_HANDLES=()
read_control_handles() {
  local id handle
  CONTROL_HANDLES=()
  while read -r id handle; do
    CONTROL_HANDLES[$id]=$handle
  done < <(wintree handle "$MAIN_HANDLE" |
    sed -nE 's/^[1-9][0-9]* (0x[0-9a-f]+) class=[^ ]* kind=[^ ]* id=([0-9]+) .*/\2 \1/p')
  [ ${#CONTROL_HANDLES[@]} -gt 0 ]
}

control() {
  [ -n "${CONTROL_HANDLES[$1]:-}" ] || return 1
  wintree handle "${CONTROL_HANDLES[$1]}"
}

control_field() {
  local line
  line=$(control "$1") || return 1
  field "$2" "$line"
}

control_reads() {
  [ "$(control_field "$1" "$2")" == "$3" ]
}

wait_control() {
  wait_for "${4:-5}" control_reads "$1" "$2" "$3"
}

click_control() {
  local line x y
  line=$(control "$1") || return 1
  x=$(($(field ox "$line") + ${2:-$(($(field w "$line") / 2))}))
  y=$(($(field oy "$line") + ${3:-$(($(field h "$line") / 2))}))
  xdotool mousemove "$x" "$y" click 1
}

type_into() {
  click_control "$1" || return 1
  xdotool key End
  xdotool type --delay 40 "$2"
}

# A click opens the drop-down list and a second one closes it again, leaving
# the box focused; the key's release is what the box captures.
capture_modifier() {
  click_control "$1" || return 1
  sleep 0.3
  click_control "$1"
  sleep 0.3
  xte "keydown $2" 'usleep 120000' "keyup $2"
}

rows() {
  list_items "$(control "$ENTRY_LIST")"
}

row_count_is() {
  [ "$(rows | wc -l)" -eq "$1" ]
}

row_reads() {
  [ "$(rows | sed -n "$(($1 + 1))p")" == "$2" ]
}

list_message() {
  sendmsg send "$(control_field "$ENTRY_LIST" handle)" "$1" | sed -n 's/^result=//p'
}

ROW_HEIGHT=""
row_point() {
  local line top
  line=$(control "$ENTRY_LIST") || return 1
  [ -n "$ROW_HEIGHT" ] || ROW_HEIGHT=$(list_message "$LB_GETITEMHEIGHT")
  top=$(list_message "$LB_GETTOPINDEX")
  [ -n "$ROW_HEIGHT" ] && [ -n "$top" ] || return 1
  ROW_X=$(($(field ox "$line") + 60))
  ROW_Y=$(($(field oy "$line") + ($1 - top) * ROW_HEIGHT + ROW_HEIGHT / 2))
}

click_row() {
  row_point "$1" || return 1
  xdotool mousemove "$ROW_X" "$ROW_Y" click 1
  wait_control "$ENTRY_LIST" sel "$1"
}

# The list sees the button held through a series of moves, as a hand drags.
drag_row() {
  local from_y step
  row_point "$1" || return 1
  from_y=$ROW_Y
  xdotool mousemove "$ROW_X" "$from_y" mousedown 1
  sleep 0.2
  row_point "$2" || return 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove "$ROW_X" $((from_y + (ROW_Y - from_y) * step / 6))
    sleep 0.1
  done
  sleep 0.2
  xdotool mouseup 1
}

# The profile reader drops one pair of quotes around a value.
profile_text() {
  local value
  value=$(ini_value "$1" "$2" "$3") || return 1
  value=${value%$'\r'}
  if [ ${#value} -ge 2 ] && [ "${value:0:1}" == '"' ] && [ "${value: -1}" == '"' ]; then
    value=${value:1:${#value}-2}
  fi
  printf '%s\n' "$value"
}

# Header, empty line, count, then 21 lines per entry with the name second.
archive_names() {
  python3 - "$1" <<'EOF'
import sys
lines = open(sys.argv[1], "rb").read().decode("cp1251").replace("\r\n", "\n").split("\n")
for i in range(int(lines[2])):
    print(lines[3 + 21 * i + 1])
EOF
}

# Rows as the shipped symbols write them: "N. " before the name, " (+)" or
# " (-)" after it, then the key text.
row_names() {
  rows | tail -n +2 | sed -E 's/^[0-9]+\. //; s/ \([+-]\).*$//'
}

# The icon is a 32x32 child of the box; its picture tells the box's kind.
box_icon() {
  local line
  while IFS= read -r line; do
    if [ "$(field depth "$line")" != 1 ] || [ "$(field class "$line")" != Static ]; then continue; fi
    [ $(($(field style "$line") & 0x1f)) == 3 ] || continue  # SS_ICON
    import -window root -crop "32x32+$(field ox "$line")+$(field oy "$line")" "$1" 2>/dev/null
    return
  done <<<"$BOX_TREE"
  return 1
}

same_image() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" == 0 ]
}

# The X server keeps the presses of Ctrl+Alt+F1..F12 for switching consoles,
# and no program sees them; combinations like Ctrl+Alt+F5 need that switched
# off. Call it while a program of the test is connected to the display: an X
# server with no client left resets its keymap.
saved_keymap=""
free_function_keys() {
  [ -n "$saved_keymap" ] && return 0
  saved_keymap="$TEST_TMP/keymap.xkb"
  xkbcomp -xkb "$DISPLAY" "$saved_keymap" 2>/dev/null || { saved_keymap=""; return 1; }
  trap 'restore_keymap; desktop_cleanup' EXIT
  setxkbmap -option srvrkeys:none && ! xkbcomp -xkb "$DISPLAY" - 2>/dev/null | grep -q "XF86Switch_VT_1 ]"
}

restore_keymap() {
  [ -n "$saved_keymap" ] && xkbcomp "$saved_keymap" "$DISPLAY" 2>/dev/null
  saved_keymap=""
}
