#!/usr/bin/env bash
# AutoRun as an administrator (Wine lets every program write the machine's
# Run key): a start with AutoRun on writes the machine's value and empties the
# user's value left by an earlier run as a standard user, so that a log-on
# starts one copy; switching it off empties both. Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

run_key='Software\Microsoft\Windows\CurrentVersion\Run'
# The data of the Run value "QX" under HKLM or HKCU, or "<none>".
run_value() {
  local line
  line=$(wine reg query "$1\\$run_key" /v QX 2>/dev/null | tr -d '\r' | grep -E '^ *QX +REG_SZ') || {
    echo "<none>"
    return
  }
  echo "$line" | sed -E 's/^ *QX +REG_SZ *//'
}
restore_run_values() {
  wine reg delete "HKLM\\$run_key" /v QX /f >/dev/null 2>&1
  wine reg delete "HKCU\\$run_key" /v QX /f >/dev/null 2>&1
}
trap 'restore_run_values; desktop_cleanup' EXIT

make_program_folder || exit 1
set_ini PROGRAM ConfirmExit 0
set_ini PROGRAM AutoRun 1
restore_run_values
wine reg add "HKCU\\$run_key" /v QX /d '"C:\Old\QX.exe"' /f >/dev/null 2>&1
check_equal user_value_seeded '"C:\Old\QX.exe"' "$(run_value HKCU)"

start_program
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL main_window_appears"
  exit 1
fi
program="\"$(winepath -w "$PROGRAM_DIR/QX.exe")\""
check_equal start_writes_machine_value "$program" "$(run_value HKLM)"
check_equal start_empties_user_value "" "$(run_value HKCU)"

click_line "$(control AutoRun)"
wait_for 5 control_is AutoRun chk 0
check_equal off_empties_machine_value "" "$(run_value HKLM)"
check_equal off_leaves_user_value_empty "" "$(run_value HKCU)"

sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
