#!/usr/bin/env bash
# Entries that run as administrator and as the desktop's user, fired by their
# combinations in another program: each starts its program with its arguments
# in its start-in folder (Wine has no elevation prompt: the shell's "runas"
# starts the program as it is; a program that runs unelevated starts "user"
# entries itself). Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

work="$TEST_TMP/run as"
mkdir -p "$work/start here"
for name in admin user; do cp "$bin/probe.exe" "$work/$name.exe"; done
folder=$(winepath -w "$work")

make_program_folder || exit 1
# Ctrl+Alt+A and B.
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  "Admin|$folder\\|admin.exe|1,5,0,0|0x41" "User|$folder\\|user.exe|1,5,0,0|0x42" \
  --ext "1.Arguments=\"$(winepath -w "$work/admin.txt")\" \"a b\"" "1.StartIn=$folder\\start here" "1.RunAs=admin" \
  "2.Arguments=\"$(winepath -w "$work/user.txt")\" -v" "2.StartIn=$folder\\start here" "2.RunAs=user"
set_switches "PROGRAM ManActProc 1" "PROGRAM ActionProc 1" "PROGRAM ConfirmExit 0" "MESSAGES FailRun 1"

open_main_window

spawn /dev/null wine notepad
if ! wait_window "Untitled - Notepad" 30; then
  echo "FAIL focus_target_window"
  exit 1
fi
notepad_x11=$WINDOW_X11

# The probe's record: "... folder=<current folder>" then "cmdline=<command line>".
recorded() { tr -d '\r' <"$1" | sed -n "s/^.* folder=//p; s/^cmdline=//p"; }

check admin_entry_starts combination_starts 10 "$notepad_x11" "$work/admin.txt" Control_L Alt_L a
check_equal admin_gets_arguments_and_folder "$folder\\start here
\"$folder\\admin.exe\" \"$(winepath -w "$work/admin.txt")\" \"a b\"" "$(recorded "$work/admin.txt")"

check user_entry_starts combination_starts 10 "$notepad_x11" "$work/user.txt" Control_L Alt_L b
check_equal user_gets_arguments_and_folder "$folder\\start here
\"$folder\\user.exe\" \"$(winepath -w "$work/user.txt")\" -v" "$(recorded "$work/user.txt")"
check_equal no_failure_box "" "$(wintree title Vantor 2>/dev/null | head -1)"

sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
