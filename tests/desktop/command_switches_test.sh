#!/usr/bin/env bash
# A second QX.exe with a switch: without a running copy most switches end
# with 1 and start nothing, a bad one with 2, and /stop starts the program
# with processing off whatever the settings say. Against the running copy
# each switch acts and its exit code comes back: processing on and off (the
# list is locked while it runs), the window hidden and shown, an entry
# started by its position, the pause set and ended (not holding /run back), the archive
# read again unless the editor holds an unsaved edit, and /exit ending the
# program and saving its state. Prints PASS/FAIL lines.
#
# Wine runs the program in the `wine` process itself, so the exit code of
# `wine QX.exe ...` is the program's; a windowed program started from a Unix
# shell gets that shell's output as its standard handles (not a console), so
# its lines arrive here in UTF-8.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

work="$TEST_TMP/launch"
mkdir -p "$work"
cp "$bin/probe.exe" "$work/launched.exe"
record="$work/launched.exe.log"
entry="Probe|$(winepath -w "$work")\\|launched.exe|1,5,0,0|0x51"

make_program_folder || exit 1
archive="$PROGRAM_DIR/QX .qxs"
python3 "$root/tests/desktop/make_archive.py" "$archive" "$entry"
set_ini MESSAGES ProcKeys 0
set_ini PROGRAM ConfirmExit 0
# Processing would be resumed at start: /stop must win over the settings.
set_ini PROGRAM ManActProc 1
set_ini PROGRAM ActionProc 1

# Runs QX.exe with the switch's words; CODE, OUT and ERR.
switch() {
  (cd "$PROGRAM_DIR" && timeout 30 wine ./QX.exe "$@" >"$TEST_TMP/out" 2>"$TEST_TMP/err")
  CODE=$?
  OUT=$(tr -d '\r' <"$TEST_TMP/out")
  ERR=$(tr -d '\r' <"$TEST_TMP/err")
}

# --- no copy runs ---
switch /reload
check_equal no_copy_reload_code 1 "$CODE"
check_equal no_copy_reload_says "Vantor is not running." "$ERR"
check no_copy_reload_starts_nothing no_process_left
switch /Run 1
check_equal no_copy_run_code 1 "$CODE"
for words in "/bogus" "/run" "/run 0" "/stop now" "start"; do
  # shellcheck disable=SC2086  # the words are split on purpose
  switch $words
  check_equal "bad_switch_code[$words]" 2 "$CODE"
done
check bad_switch_says grep -q "QX.exe /? lists the switches" "$TEST_TMP/err"
switch -?
check_equal help_code 0 "$CODE"
check help_lists_run grep -q "^  /run N *start entry N" <<<"$OUT"
check help_lists_codes grep -q "^Exit codes: 0 done" <<<"$OUT"
# In the language QX.ini names, from a pack in its own code page.
set_ini PROGRAM Language Russian
switch /?
check help_in_the_packs_language grep -q "^  /run N *запустить запись N" <<<"$OUT"
switch /reload
check_equal no_copy_in_the_packs_language "Vantor не запущен." "$ERR"
set_ini PROGRAM Language English

copies() { windows_processes QX.exe | wc -l; }

# --- /stop with no copy starts a copy apart from the caller, processing off ---
# The caller ends once the copy's window is up; the copy goes on without it.
# A loaded test machine can take Wine past the 5 s bound for a first start:
# the caller then ends with 4 while the copy still comes up.
started=$SECONDS
switch /STOP
echo "the caller of /STOP ended with $CODE after $((SECONDS - started)) s"
check stop_without_copy_code test "$CODE" == 0 -o "$CODE" == 4
check_equal stop_without_copy_leaves_one_copy 1 "$(copies)"
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL main_window_appears"
  exit 1
fi
main=$WINDOW_HANDLE
check stop_started_with_processing_off wait_for 10 control_is EntryList en 1

# --- against the running copy ---
switch /start
check_equal start_code 0 "$CODE"
check start_turns_processing_on wait_for 10 control_is EntryList en 0
switch -Stop
check_equal stop_code 0 "$CODE"
check stop_turns_processing_off wait_for 10 control_is EntryList en 1
switch /toggle
check_equal toggle_code 0 "$CODE"
check toggle_turns_processing_on wait_for 10 control_is EntryList en 0
switch /toggle
check toggle_again_turns_it_off wait_for 10 control_is EntryList en 1

window_vis() { [ "$(wintree handle "$main" | head -n 1 | field vis)" == "$1" ]; }
switch /hide
check_equal hide_code 0 "$CODE"
check hide_hides_the_window wait_for 10 window_vis 0
switch /show
check_equal show_code 0 "$CODE"
check show_shows_the_window wait_for 10 window_vis 1

rm -f "$record"
switch /run 1
check_equal run_code 0 "$CODE"
check run_starts_the_entry wait_for 15 test -e "$record"
wait_for 10 no_process_left conhost.exe
switch /run 2
check_equal run_past_the_list_code 2 "$CODE"
check_equal run_past_the_list_says "There is no entry with that number in the list." "$ERR"

# /pause and /resume: the title says paused while it lasts; /run is not held
# back by the pause (it starts an entry as asked, not a combination).
title() { wintree handle "$main" | head -n 1 | field text; }
switch /pause
check_equal pause_code 0 "$CODE"
check pause_shows_in_the_title wait_for 10 eval '[[ "$(title)" == *" - paused" ]]'
rm -f "$record"
switch /run 1
check_equal run_while_paused_code 0 "$CODE"
check run_while_paused_starts_the_entry wait_for 15 test -e "$record"
wait_for 10 no_process_left conhost.exe
switch /resume
check_equal resume_code 0 "$CODE"
check resume_clears_the_title wait_for 10 eval '[[ "$(title)" != *" - paused" ]]'

# The archive changed on disk: two entries now.
rows() { control EntryList | field count; }
check_equal rows_before_reload 2 "$(rows)"
python3 "$root/tests/desktop/make_archive.py" "$archive" "$entry" "Second|C:\\windows\\|notepad.exe|2,0,0,0|0x74"
save=$(control SaveButton | field handle)
sendmsg enable "$save" 1 >/dev/null
switch /reload
check_equal reload_with_unsaved_edit_code 3 "$CODE"
check_equal reload_with_unsaved_edit_says "Refused: the list has unsaved changes." "$ERR"
check_equal reload_refused_keeps_the_list 2 "$(rows)"
check_equal reload_refused_keeps_the_edit 1 "$(control SaveButton | field en)"
sendmsg enable "$save" 0 >/dev/null
switch /reload
check_equal reload_code 0 "$CODE"
check_equal reload_reads_the_archive 3 "$(rows)"

switch /start
check processing_on_before_exit wait_for 10 control_is EntryList en 0
switch /EXIT
check_equal exit_code 0 "$CODE"
check exit_ends_the_program wait_for 20 no_process_left
check_equal exit_saves_processing_state 1 "$(ini_value PROGRAM ActionProc)"

# --- callers that race a start ---
# Two callers at once with no copy: one starts it, the other waits for its
# window and hands its switch over; no second copy, no "already running" box.
(cd "$PROGRAM_DIR" && timeout 30 wine ./QX.exe /hide >/dev/null 2>&1; echo $? >"$TEST_TMP/first")&
racer=$!
switch /stop
wait "$racer"
check_equal racing_callers_codes "0 0" "$(cat "$TEST_TMP/first") $CODE"
sleep 2  # a second copy would be up with its box by now
check_equal racing_callers_leave_one_copy 1 "$(copies)"
wait_window -h "Vantor 1.0.1.3" 30
check racing_callers_stop_processing wait_for 10 control_is EntryList en 1
switch /exit
wait_for 20 no_process_left

# A switch sent while a copy started by hand is still starting reaches it
# (that copy resumes processing as the settings say; /stop must win).
set_ini PROGRAM ActionProc 1
start_program
switch /stop
check_equal switch_while_starting_code 0 "$CODE"
wait_window "Vantor 1.0.1.3" 30
check switch_while_starting_stops_processing wait_for 10 control_is EntryList en 1
check_equal switch_while_starting_one_copy 1 "$(copies)"
switch /exit
check switch_while_starting_exit wait_exit "$PROGRAM_PID" 20
check nothing_left no_process_left
