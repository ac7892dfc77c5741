#!/usr/bin/env bash
# A real key combination typed into another program reaches the hook library,
# is posted to a host window and fires a launch through the dispatcher.
# Prints "PASS <name>" / "FAIL <name>" lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

work="$TEST_TMP/hotkey"
mkdir -p "$work"
cp "$bin/probe.exe" "$work/launched.exe"
folder="$(winepath -w "$work")\\"
# A program that loaded the hook library before the shared block existed: the
# hook's first call in it must still find the block.
spawn "$work/early.log" wine "$bin/early_library.exe" "$(winepath -w "$work/early-ready")"
early=$LAST_PID
check library_loaded_before_the_block wait_for 40 test -e "$work/early-ready"
spawn "$work/host.log" wine "$bin/hotkey_host.exe" "$folder" launched.exe "$(winepath -w "$work/ready")"
host=$LAST_PID
if ! wait_for 15 test -e "$work/ready"; then
  echo "FAIL hotkey_host_started"
  cat "$work/host.log"
  exit 1
fi

# Another program has the keyboard focus.
spawn /dev/null wine notepad
if ! wait_window "Untitled - Notepad" 15; then
  echo "FAIL focus_target_window"
  exit 1
fi
focus_window "$WINDOW_X11"

record="$work/launched.exe.log"
type_combination Control_L Alt_L q
check combination_typed_elsewhere_launches wait_for 10 test -e "$record"
check launched_with_the_entry_window_state grep -q "show=1 " "$record"

# The other side's Ctrl, and one key too many, must not fire; the host must
# still have seen the keys, or the check would prove nothing.
rm -f "$record"
seen=$(grep -c '^key 81 ' "$work/host.log")
type_combination Control_R Alt_L q
type_combination Control_L Alt_L w q
sleep 1
saw_keys_without_launch() {
  [ ! -e "$record" ] && [ "$(grep -c '^key 81 ' "$work/host.log")" -ge $((seen + 4)) ]
}
check other_ctrl_or_extra_key_does_not_launch saw_keys_without_launch

type_combination Alt_L Control_L q
check modifiers_in_either_order_launch wait_for 10 test -e "$record"

rm -f "$record"
if wait_window "early library" 10; then
  early_window=$WINDOW_HANDLE
  focus_window "$WINDOW_X11"
  type_combination Control_L Alt_L q
  check hook_in_a_process_loaded_before_the_block_posts wait_for 10 test -e "$record"
  sendmsg post "$early_window" WM_CLOSE >/dev/null
else
  echo "FAIL early_library_window"
fi
check early_library_ends wait_exit "$early" 10

# The host removes its own hook on a close request. Under Wine the global hook
# of a killed process stays in force and would post the keys of later tests to
# whatever window the shared block names then.
if wait_window -h "hotkey host" 10; then
  sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
fi
check host_ends_and_unhooks wait_exit "$host" 10
