#!/usr/bin/env bash
# At log-off the system asks the program's window whether the session may end
# and then tells it that it ends, without closing it: a catalogue changed
# since the start must be in the archive by then, and a program that lives on
# stays whole (later changes are saved, Exit still asks). A close request of
# the restart manager ends the program in order. Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

make_program_folder || exit 1
archive="$PROGRAM_DIR/QX .qxs"
python3 "$root/tests/desktop/make_archive.py" "$archive" 'Alpha|C:\Tools\|alpha.exe|1,5,0,0|0x70'
set_switches "PROGRAM ConfirmExit 1" "MESSAGES AddProg 0" "MESSAGES DelProg 0" "LIST AddOnPos 2"
cp "$archive" "$TEST_TMP/archive.before"
open_main_window

click_row 0
type_into "$NAME_BOX" "Added before log-off"
type_into "$PATH_BOX" 'C:\Tools\added.exe'
click_control "$ADD_BUTTON"
wait_for 5 row_count_is 3
check_equal entry_added_in_the_window "2. Added before log-off (-)" "$(rows | sed -n 3p)"
check archive_untouched_until_the_session_ends same_file "$TEST_TMP/archive.before" "$archive"

# The query waits for the exit question, which is answered Yes.
spawn "$TEST_TMP/query.out" wine "$bin/sendmsg.exe" send "$MAIN_HANDLE" WM_QUERYENDSESSION 0 ENDSESSION_LOGOFF
query=$LAST_PID
wait_box 15 && answer_box y
wait_exit "$query" 30
check_equal session_may_end_after_yes "result=1" "$(cat "$TEST_TMP/query.out")"
sendmsg send "$MAIN_HANDLE" WM_ENDSESSION 1 ENDSESSION_LOGOFF >/dev/null
check_equal archive_holds_the_change_after_the_session_ends "Alpha
Added before log-off" "$(archive_names "$archive")"

# The process was not ended: the window goes on over a whole catalogue.
click_row 1
click_control "$DELETE_BUTTON"
wait_for 5 row_count_is 2
check_equal rows_after_the_session_message "<New entry>
1. Added before log-off (-)" "$(rows)"
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check exit_still_asks wait_box 10
answer_box y
check program_ends_after_exit wait_exit "$PROGRAM_PID" 20
check_equal later_change_saved_at_exit "Added before log-off" "$(archive_names "$archive")"

# A close request (ENDSESSION_CLOSEAPP): saved and ended without a question.
if ! start_main_window; then
  echo "FAIL main_window_appears_again"
  exit 1
fi
click_row 1
click_control "$DELETE_BUTTON"
wait_for 5 row_count_is 1
sendmsg send "$MAIN_HANDLE" WM_ENDSESSION 1 ENDSESSION_CLOSEAPP >/dev/null
check close_request_ends_the_program wait_exit "$PROGRAM_PID" 20
check_equal close_request_saves_the_catalogue "" "$(archive_names "$archive")"
