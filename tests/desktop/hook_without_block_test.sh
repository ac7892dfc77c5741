#!/usr/bin/env bash
# The hook library where the program's shared block is not, or no longer, the
# one it knows. Loaded where the block cannot be made, it must neither crash
# nor install a hook that could post nowhere (a process of its own, since any
# process holding the block would hand it over). Kept loaded in another
# program across a restart of the program, it must hand the new copy every
# key, the first one included, though its view is of the old copy's block.
# Prints "PASS <name>" / "FAIL <name>" lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

# A crash would start the debugger and wait: the time limit turns that into a failure.
timeout 60 wine "$bin/blockless.exe"
rc=$?
echo "blockless.exe exited with $rc"
check hook_library_without_block test "$rc" -eq 0

work="$TEST_TMP/restart"
mkdir -p "$work"
cp "$bin/probe.exe" "$work/launched.exe"
folder="$(winepath -w "$work")\\"

# A stand-in for the program, with the combination Left Ctrl + Left Alt + Q.
start_host() {
  spawn "$work/host$1.log" wine "$bin/hotkey_host.exe" "$folder" launched.exe "$(winepath -w "$work/ready$1")"
  HOST=$LAST_PID
  wait_for 15 test -e "$work/ready$1"
}
# The host removes its hook on a close request: under Wine the hook of a
# killed process would stay in force.
close_host() {
  wait_window -h "hotkey host" 10 && sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null && wait_exit "$1" 10
}
key_lines() { grep -c "^key $2 " "$work/host$1.log"; }

# The application that keeps the library loaded, and has the keyboard focus.
spawn "$work/early.log" wine "$bin/early_library.exe" "$(winepath -w "$work/early-ready")"
early=$LAST_PID
check application_started wait_for 40 test -e "$work/early-ready"
check first_copy_started start_host 1
first=$HOST
wait_window "early library" 10
early_window=$WINDOW_HANDLE
early_x11=$WINDOW_X11
focus_window "$early_x11"
type_combination Control_L Alt_L q
check first_copy_launches wait_for 10 test -e "$work/launched.exe.log"
check first_copy_ends close_host "$first"

check second_copy_started start_host 2
second=$HOST
focus_window "$early_x11"
# The first key after the restart is the one that meets the old block: its
# press must reach the new copy as its release does.
xte 'keydown w' 'usleep 150000' 'keyup w'
two_w_events() { [ "$(key_lines 2 87)" -ge 2 ]; }
wait_for 5 two_w_events
check_equal first_key_after_restart_reaches_the_new_copy 2 "$(key_lines 2 87)"
rm -f "$work/launched.exe.log"
type_combination Control_L Alt_L q
check second_copy_launches wait_for 10 test -e "$work/launched.exe.log"
check second_copy_ends close_host "$second"

sendmsg post "$early_window" WM_CLOSE >/dev/null
check application_ends wait_exit "$early" 10
