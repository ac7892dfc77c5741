#!/usr/bin/env bash
# A real key combination typed into another program reaches the hook library,
# is posted to a host window and fires a launch through the dispatcher.
# Prints "PASS <name>" / "FAIL <name>" lines. Uses the caller's DISPLAY and
# WINEPREFIX when set (test.sh), otherwise makes its own.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin="$root/build/win/bin"

if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  source "$root/scripts/wine-env.sh"
  export VANTOR_IDLE_EXE="$bin/idle.exe"
  vantor_env_start own-display
  own_env=1
fi
export WINEDEBUG=-all

work=$(mktemp -d /tmp/vantor-hotkey.XXXXXX)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
  [ -n "${own_env:-}" ] && vantor_env_stop
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the file $2.
wait_for() {
  local i
  for i in $(seq 1 "$1"); do
    [ -e "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

report() {  # name, condition result
  if [ "$2" -eq 0 ]; then echo "PASS $1"; else echo "FAIL $1"; fi
}

# Types a combination as a person would: keys held long enough to be seen.
type_combination() {  # modifier keysyms..., then the main key last
  local args=() key
  for key in "${@:1:$#-1}"; do args+=("keydown $key" "usleep 80000"); done
  args+=("keydown ${!#}" "usleep 150000" "keyup ${!#}" "usleep 80000")
  for key in "${@:1:$#-1}"; do args+=("keyup $key"); done
  xte "${args[@]}"
}

cp "$bin/probe.exe" "$work/launched.exe"
folder="$(winepath -w "$work")\\"
wine "$bin/hotkey_host.exe" "$folder" launched.exe "$(winepath -w "$work/ready")" >"$work/host.log" 2>&1 &
pids+=($!)
if ! wait_for 150 "$work/ready"; then
  echo "FAIL hotkey_host_started"
  cat "$work/host.log"
  exit 1
fi

# Another program has the keyboard focus.
wine notepad >/dev/null 2>&1 &
pids+=($!)
target=""
for i in $(seq 1 150); do
  target=$(xdotool search --name "Notepad" 2>/dev/null | head -n 1)
  [ -n "$target" ] && break
  sleep 0.1
done
if [ -z "$target" ]; then
  echo "FAIL focus_target_window"
  exit 1
fi
xdotool windowfocus "$target" 2>/dev/null
sleep 0.3

record="$work/launched.exe.log"
type_combination Control_L Alt_L q
wait_for 100 "$record"
report combination_typed_elsewhere_launches $?
grep -q "show=1 " "$record" 2>/dev/null
report launched_with_the_entry_window_state $?

# The other side's Ctrl, and one key too many, must not fire; the host must
# still have seen the keys, or the check would prove nothing.
rm -f "$record"
seen=$(grep -c '^key 81 ' "$work/host.log")
type_combination Control_R Alt_L q
type_combination Control_L Alt_L w q
sleep 1
[ ! -e "$record" ] && [ "$(grep -c '^key 81 ' "$work/host.log")" -ge $((seen + 4)) ]
report other_ctrl_or_extra_key_does_not_launch $?

type_combination Alt_L Control_L q
wait_for 100 "$record"
report modifiers_in_either_order_launch $?
