#!/usr/bin/env bash
# Under code page 1251 an archive whose texts fit that code page comes back
# from a load and a save byte for byte as it was: no twin, no changed byte,
# also for a byte the code page has no character for. Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

make_program_folder || exit 1
# Cyrillic in every text field, and a byte 1251 has no character for (0x98).
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  'Блокнот|C:\Программы\Блокнот\|блокнот.exe|1,5,0,0|0x41|NotCopy' \
  'Словарь|C:\Словари\|словарь.exe|1,5,0,0|0x42' \
  --ext '1.Arguments=/файл "Мои документы"' '2.StartIn=C:\Словари\'
python3 - "$PROGRAM_DIR/QX .qxs" <<'PY'
import sys
data = open(sys.argv[1], "rb").read().replace(b".exe\r\n", b"\x98.exe\r\n", 1)
open(sys.argv[1], "wb").write(data)
PY
cp "$PROGRAM_DIR/QX .qxs" "$TEST_TMP/original.qxs"
set_switches "PROGRAM ConfirmExit 0" "LIST FindCurPos 0"
russian_code_page || exit 1

# Two drags put the entries back in their order; the catalogue counts as
# changed, so the exit writes it.
open_main_window
first_name_is() { [ "$(row_names | head -1)" == "$1" ]; }
drag_row 2 1
check entries_move wait_for 10 first_name_is "Словарь"
drag_row 2 1
check entries_move_back wait_for 10 first_name_is "Блокнот"
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
check_equal saved_archive_is_byte_identical "$(checksum "$TEST_TMP/original.qxs")" "$(checksum "$PROGRAM_DIR/QX .qxs")"
check_equal no_twin_written 0 "$(grep -c 'U8=' "$PROGRAM_DIR/QX .qxs")"
