#!/usr/bin/env bash
# Start-up of the real program folder: the window speaks the language that
# QX.ini names, and the archive's rows are numbered and decorated as QX.ini
# says. Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

# Three entries; the second names the idle program that keeps the test's Wine
# prefix alive, so its row is marked as running.
make_program_folder || exit 1
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  'Notepad|C:\windows\|notepad.exe|2,0,0,0|0x74' \
  'Idle|C:\tools\|idle.exe|1,5,0,0|0x51' \
  'Command prompt|C:\windows\system32\|cmd.exe|3,0,0,0|0x0D'
set_ini PROGRAM ConfirmExit 0

rows() { list_items "$(control EntryList)" | tr '\n' '|'; }
rows_are() { [ "$(rows)" == "$1" ]; }

# Closes the window and waits for the program to end.
close_program() {
  sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
  wait_exit "$PROGRAM_PID" 20
}

# English, every row part switched on (the shipped QX.ini).
start_program
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL english_window_appears"
  exit 1
fi
expected='<New entry>|1. Notepad (-)   [R Ctrl + F5]|2. Idle (+)   [L Ctrl + L Alt + Q]|3. Command prompt (-)   [L Win + Enter]|'
wait_for 5 rows_are "$expected"
check_equal rows_numbered_with_status_and_keys "$expected" "$(rows)"
tree=$(wintree handle "$WINDOW_HANDLE")
check_equal english_title "Vantor 1.0.1.3 - hotkey launcher" "$(field text "$WINDOW_LINE")"
group() { grep " kind=group .* text=\"$1\"" <<<"$tree" | field text; }
check_equal english_captions "Catalogue|Programs|Add|Delete|Confirm exit|Number the rows" \
  "$(group Catalogue)|$(group Programs)|$(control AddButton "$tree" | field text)|$(control DeleteButton "$tree" | field text)|$(control ConfirmExit "$tree" | field text)|$(control AutoNumb "$tree" | field text)"
check_equal first_row_selected_without_man_cur_pos 0 "$(control EntryList "$tree" | field sel)"
check program_closes close_program

# Russian, key texts off, and a remembered row beyond the list's end.
set_ini PROGRAM Language Russian
set_ini LIST ShowKeys 0
set_ini LIST ManCurPos 1
set_ini LIST CursorPos 9
russian_code_page
start_program
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL russian_window_appears"
  exit 1
fi
expected='<Новая запись>|1. Notepad (-)|2. Idle (+)|3. Command prompt (-)|'
wait_for 5 rows_are "$expected"
check_equal rows_without_key_texts "$expected" "$(rows)"
tree=$(wintree handle "$WINDOW_HANDLE")
check_equal russian_title_and_caption "Vantor 1.0.1.3 - запуск программ по клавишам|Каталог|Добавить" \
  "$(field text "$WINDOW_LINE")|$(group Каталог)|$(control AddButton "$tree" | field text)"
check_equal cursor_pos_beyond_the_list_selects_last_row 3 "$(control EntryList "$tree" | field sel)"
check program_closes_again close_program
