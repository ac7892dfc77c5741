#!/usr/bin/env bash
# An archive holding texts outside the system's code page (1252 here), read
# and saved again by the last version that knew only the code page: that
# version moves the entries (their extension lines go with them) and saves;
# this version then still finds the exact Unicode path and name, shows the
# name and starts the program by its combination. The entry's programs in
# front (OnlyIn, NotIn) and the settings of when combinations act are values
# the older version does not know: it keeps them, and this version acts on
# them again.
# The older program is built once from its commit (some minutes) and kept in
# build/older-<commit>. Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"

old_commit=448f974  # the last version that kept every text in the code page only
older="$root/build/older-$old_commit/Vantor"
if [ ! -f "$older/QX.exe" ]; then
  if ! git -C "$root" cat-file -e "$old_commit^{commit}" 2>/dev/null; then
    echo "FAIL older_commit_available: $old_commit is not in this clone's history"
    exit 1
  fi
  tree=$(mktemp -d /tmp/vantor-older.XXXXXX)
  git -C "$root" worktree add --detach "$tree/src" "$old_commit" >/dev/null 2>&1
  if cmake -S "$tree/src" -B "$tree/src/build/win" -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DCMAKE_TOOLCHAIN_FILE="$tree/src/cmake/mingw-w64.cmake" >/dev/null &&
    cmake --build "$tree/src/build/win" -j"$(nproc)" --target QX QXLib >/dev/null &&
    bash "$tree/src/scripts/layout-dist.sh" >/dev/null; then
    mkdir -p "$(dirname "$older")"
    cp -r "$tree/src/dist/Vantor" "$older"
  fi
  git -C "$root" worktree remove --force "$tree/src" >/dev/null 2>&1
  rm -rf "$tree"
  [ -f "$older/QX.exe" ] || { echo "FAIL older_program_built"; exit 1; }
fi

desktop_env
work="$TEST_TMP/测试"
mkdir -p "$work"
cp "$bin/front_windows.exe" "$work/Блокнот.exe"
folder="$(winepath -w "$work")\\"

# Two entries: Alpha (plain), then Блокнот in the CJK folder on Ctrl+Alt+A,
# its texts written as this version writes them under code page 1252: '?' in
# the block and the UTF-8 twins in the extension section.
archive="$TEST_TMP/catalogue.qxs"
python3 "$root/tests/desktop/make_archive.py" "$archive" --code-page cp1252 \
  'Alpha|C:\Tools\|alpha.exe|1,5,0,0|0x42' "Блокнот|$folder|Блокнот.exe|1,5,0,0|0x41|NotCopy" \
  --ext '2.Arguments=1 "round trip"' '2.OnlyIn=notepad.exe' '2.NotIn=mstsc.exe'

# The older version: Блокнот dragged above Alpha, then the exit saves.
PROGRAM_DIR="$TEST_TMP/older"
cp -a "$older" "$PROGRAM_DIR"
cp "$archive" "$PROGRAM_DIR/QX .qxs"
set_switches "PROGRAM ConfirmExit 0" "LIST FindCurPos 0" "PROGRAM PauseWhenFront mstsc.exe" \
  "PROGRAM PauseKeys 1,5,0,0,80" "PROGRAM PauseFullScreen 1"
open_main_window
drag_row 2 1
first_name_is() { [ "$(row_names | head -1)" == "$1" ]; }
check older_version_moves_the_entry wait_for 10 first_name_is "???????"
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check older_version_ends wait_exit "$PROGRAM_PID" 20
saved="$PROGRAM_DIR/QX .qxs"
check_equal older_version_saved_the_new_order "???????|Alpha" "$(archive_names "$saved" | tr '\n' '|' | sed 's/|$//')"
twin_lines=$(tr -d '\r' <"$saved" | grep -c '^1\.\(Name\|Path\|FileName\)U8=')
check_equal older_version_keeps_the_twins_with_their_entry 3 "$twin_lines"
check_equal older_version_keeps_the_programs_in_front "1.OnlyIn=notepad.exe|1.NotIn=mstsc.exe" \
  "$(tr -d '\r' <"$saved" | grep '^1\.\(OnlyIn\|NotIn\)=' | tr '\n' '|' | sed 's/|$//')"
check_equal older_version_keeps_the_pause_settings "PauseWhenFront=mstsc.exe|PauseKeys=1,5,0,0,80|PauseFullScreen=1" \
  "$(tr -d '\r' <"$PROGRAM_DIR/QX.ini" | grep '^Pause' | tr '\n' '|' | sed 's/|$//')"

# This version reads the older version's file: the name shown, the program
# started from its exact path, in Notepad, the one program its OnlyIn names.
make_program_folder || exit 1
cp "$saved" "$PROGRAM_DIR/QX .qxs"
set_switches "PROGRAM ManActProc 1" "PROGRAM ActionProc 1" "PROGRAM ConfirmExit 0"
open_main_window
check_equal names_come_back_whole "Блокнот|Alpha" "$(row_names | tr '\n' '|' | sed 's/|$//')"
spawn /dev/null wine notepad
wait_window "Untitled - Notepad" 30 || { echo "FAIL focus_target_window"; exit 1; }
focus_window "$WINDOW_X11"
type_combination Control_L Alt_L a
check path_comes_back_whole wait_window "round trip 1" 15
wait_window "round trip 1" 2 && sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
