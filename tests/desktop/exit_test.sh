#!/usr/bin/env bash
# Closing with ConfirmExit on: No keeps the program running and writes
# nothing; Yes ends it, rewrites QX.ini and leaves an unchanged archive as it
# was. The log-off messages save the settings before the session ends.
# Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

make_program_folder || exit 1
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" 'Notepad|C:\windows\|notepad.exe|2,0,0,0|0x74'
# Values the program must write over: processing is not resumed, and row 0 is selected.
set_ini PROGRAM ManActProc 0
set_ini PROGRAM ActionProc 1
set_ini LIST CursorPos 9
archive="$PROGRAM_DIR/QX .qxs"
cp -p "$archive" "$TEST_TMP/archive.before"
mtime() { stat -c %.9Y "$1"; }
# The folder's files but QX.ini.
others() { folder_sums "$PROGRAM_DIR" | grep -v ' \./QX\.ini$'; }

start_program
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL main_window_appears"
  exit 1
fi
before=$(folder_sums "$PROGRAM_DIR")
others_before=$(others)

# A changed option, to be found in QX.ini after the exit.
click_line "$(control GoAftDel)"
check option_ticked wait_for 5 control_is GoAftDel chk 1

esc_asks() {
  focus_window "$WINDOW_X11"
  xdotool key Escape
  wait_box 10
  check_equal "$1" "Exit Vantor?" "$BOX_TEXT"
}

esc_asks esc_asks_before_exit
answer_box n
sleep 1
program_running() { ! process_gone "$PROGRAM_PID"; }
check no_keeps_program_running program_running
check no_keeps_window_shown wait_window "Vantor 1.0.1.3" 5
check_equal no_writes_nothing "$before" "$(folder_sums "$PROGRAM_DIR")"

esc_asks esc_asks_again
answer_box y
check yes_ends_program wait_exit "$PROGRAM_PID" 20
check_equal settings_saved "GoAftDel=1 ActionProc=0 CursorPos=0" \
  "GoAftDel=$(ini_value LIST GoAftDel) ActionProc=$(ini_value PROGRAM ActionProc) CursorPos=$(ini_value LIST CursorPos)"
check unchanged_archive_same_bytes same_file "$TEST_TMP/archive.before" "$archive"
check_equal unchanged_archive_same_time "$(mtime "$TEST_TMP/archive.before")" "$(mtime "$archive")"
check_equal only_settings_written "$others_before" "$(others)"

# Log-off: the system asks, then ends the session. A No refuses the log-off.
start_program
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL main_window_appears_again"
  exit 1
fi
click_line "$(control GoAftDel)"
wait_for 5 control_is GoAftDel chk 0
before=$(folder_sums "$PROGRAM_DIR")

# SENDER_OUT holds what sendmsg printed once the program has answered.
query_end_session() {
  SENDER_OUT="$TEST_TMP/query.$RANDOM.out"
  spawn "$SENDER_OUT" wine "$bin/sendmsg.exe" send "$WINDOW_HANDLE" WM_QUERYENDSESSION 0 ENDSESSION_LOGOFF
  local sender=$LAST_PID
  wait_box 20
  check_equal "$1" "Exit Vantor?" "$BOX_TEXT"
  answer_box "$2"
  wait_exit "$sender" 20
}

query_end_session log_off_asks n
check_equal log_off_refused "result=0" "$(cat "$SENDER_OUT")"
check_equal refused_log_off_writes_nothing "$before" "$(folder_sums "$PROGRAM_DIR")"
query_end_session log_off_asks_again y
check_equal log_off_allowed "result=1" "$(cat "$SENDER_OUT")"
sendmsg send "$WINDOW_HANDLE" WM_ENDSESSION 1 ENDSESSION_LOGOFF >/dev/null
check_equal end_session_saves_settings 0 "$(ini_value LIST GoAftDel)"
# Windows would end the process now. Should it live on, it stays whole: a
# close request asks as any Exit does, and Yes ends it.
sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
check exit_asks_after_session_end wait_box 10
answer_box y
check program_ends_after_session_end wait_exit "$PROGRAM_PID" 20
