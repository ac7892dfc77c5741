#!/usr/bin/env bash
# Entries that run as administrator and as the desktop's user, fired by their
# combinations in another program. Wine has no elevation prompt: the shell's
# "runas" starts the program as it is, with its arguments in its start-in
# folder. Wine's token is the full half of a split one, so a "user" entry
# must go through the desktop's shell, whose automation object Wine does not
# register: it is refused with the failure box, and nothing is started in its
# place with our rights. Prints PASS/FAIL lines.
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

focus_window "$notepad_x11"
type_combination Control_L Alt_L b
check user_refused_with_the_failure_box wait_for 15 eval 'wintree title Vantor 2>/dev/null | grep -q "class=#32770"'
box=$(wintree title Vantor 2>/dev/null | grep "class=#32770" | head -1 | field handle)
check_equal failure_names_the_desktop_shell 1 \
  "$(wintree handle "$box" | grep -c "The desktop's shell could not be asked to start it")"
check_equal nothing_started_in_its_place "" "$(ls "$work" | grep user.txt)"
sendmsg post "$box" WM_CLOSE >/dev/null

sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
