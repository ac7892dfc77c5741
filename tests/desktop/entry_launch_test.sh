#!/usr/bin/env bash
# Entries fired by their combinations in another program, with processing
# resumed at start-up: the arguments and the start-in folder reach the started
# program and a path with a blank is quoted; a %VAR% path and a path relative
# to the program folder start it whatever the program's current folder; Front
# brings a running program's window forward, cycles through its two windows,
# toggles its only one, and starts a program whose copy shows no window
# again (so that the running copy shows it); a quick second press of a
# NotCopy entry, while the first press's launch is under way, starts no
# second copy; the editor's test run of each entry starts what its
# combination started, and a missing program gives the launch's failure
# notice. Prints PASS/FAIL lines.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/desktop/main_window_lib.sh
source "$(dirname "$0")/main_window_lib.sh"
desktop_env

work="$TEST_TMP/with blank"
mkdir -p "$work/start here"
for name in launched variable; do cp "$bin/probe.exe" "$work/$name.exe"; done
for name in two one once tray; do cp "$bin/front_windows.exe" "$work/$name.exe"; done
folder=$(winepath -w "$work")
record="$work/rec ord.txt"

make_program_folder || exit 1
mkdir "$PROGRAM_DIR/tools"
cp "$bin/probe.exe" "$PROGRAM_DIR/tools/relative.exe"
# Ctrl+Alt+A to G.
python3 "$root/tests/desktop/make_archive.py" "$PROGRAM_DIR/QX .qxs" \
  "Arguments|$folder\\|launched.exe|1,5,0,0|0x41" "Variable|%VANTOR_TOOLS%\\|variable.exe|1,5,0,0|0x42" \
  "Relative|.\\tools\\|relative.exe|1,5,0,0|0x43" "Two|$folder\\|two.exe|1,5,0,0|0x44|NotCopy" \
  "One|$folder\\|one.exe|1,5,0,0|0x45|NotCopy" "Once|$folder\\|once.exe|1,5,0,0|0x46|NotCopy" \
  "Tray|$folder\\|tray.exe|1,5,0,0|0x47|NotCopy" \
  --ext "1.Arguments=\"$(winepath -w "$record")\" \"a b\" say=\\\"hi\\\" %VANTOR_WORD%" \
  "1.StartIn=$folder\\start here" "4.Front=1" "5.Front=1" "6.Arguments=1 \"once window\"" "7.Front=1" \
  "7.Arguments=0 \"tray window\""
set_switches "PROGRAM ManActProc 1" "PROGRAM ActionProc 1" "PROGRAM ConfirmExit 0"
PROGRAM_ENV=(VANTOR_TOOLS="$folder" VANTOR_WORD=hello)
PROGRAM_CWD=$work  # relative paths must not follow the current folder

open_main_window

spawn /dev/null wine notepad
if ! wait_window "Untitled - Notepad" 30; then
  echo "FAIL focus_target_window"
  exit 1
fi
notepad_x11=$WINDOW_X11

# The probe's record: "... folder=<current folder>" then "cmdline=<command line>".
recorded() { tr -d '\r' <"$1" | sed -n "s/^.* folder=//p; s/^cmdline=//p"; }

check arguments_entry_starts combination_starts 10 "$notepad_x11" "$record" Control_L Alt_L a
check_equal arguments_reach_the_program_in_its_start_in_folder "$folder\\start here
\"$folder\\launched.exe\" \"$(winepath -w "$record")\" \"a b\" say=\\\"hi\\\" hello" "$(recorded "$record")"

check variable_path_starts combination_starts 10 "$notepad_x11" "$work/variable.exe.log" Control_L Alt_L b
check_equal variable_expanded_and_quoted "$folder
\"$folder\\variable.exe\"" "$(recorded "$work/variable.exe.log")"

check relative_path_starts combination_starts 10 "$notepad_x11" "$PROGRAM_DIR/tools/relative.exe.log" \
  Control_L Alt_L c
check_equal relative_path_from_the_program_folder "$(winepath -w "$PROGRAM_DIR/tools")" \
  "$(recorded "$PROGRAM_DIR/tools/relative.exe.log" | head -n 1)"

# Front: the helpers log "active N" and "minimised N" for their windows.
spawn "$work/two.log" wine "$work/two.exe" 2 "two window"
wait_window "two window 2" 15 || echo "FAIL two_windows_shown"
spawn "$work/one.log" wine "$work/one.exe" 1 "one window"
wait_window "one window 1" 15 || echo "FAIL one_window_shown"
one=$WINDOW_HANDLE

# True when LOG tells EVENT after its first SEEN lines; the last such
# window's number goes to LOGGED.
logged_after() {
  LOGGED=$(tail -n +$(($2 + 1)) "$1" | tr -d '\r' | sed -n "s/^$3 //p" | tail -n 1)
  [ -n "$LOGGED" ]
}
# Types a combination wherever the focus is; true when LOG then tells EVENT.
press_logs() {
  local log=$1 event=$2 seen
  shift 2
  seen=$(wc -l <"$log")
  type_combination "$@"
  wait_for 5 logged_after "$log" "$seen" "$event"
}
minimised() { [ $(($(wintree handle "$1" | field style) & 0x20000000)) -ne 0 ]; }

focus_window "$notepad_x11"
check front_activates_a_running_window press_logs "$work/two.log" active Control_L Alt_L d
first=$LOGGED
check front_again_cycles_to_its_other_window press_logs "$work/two.log" active Control_L Alt_L d
check_equal cycled_to_the_other_window "$((3 - first))" "$LOGGED"
check front_cycles_back press_logs "$work/two.log" active Control_L Alt_L d
check_equal cycled_back_to_the_first "$first" "$LOGGED"

focus_window "$notepad_x11"
check front_activates_the_only_window press_logs "$work/one.log" active Control_L Alt_L e
check front_minimises_the_only_window_in_front press_logs "$work/one.log" minimised Control_L Alt_L e
check minimised_window_is_iconic minimised "$one"
check front_restores_it press_logs "$work/one.log" active Control_L Alt_L e
check restored_window_is_not_iconic wait_for 5 eval "! minimised $one"

# A copy closed to its tray icon: the press starts the program again, and
# that second copy has the first one show its window.
spawn "$work/tray.log" wine "$work/tray.exe" 0 "tray window"
wait_window -h "tray window 1" 15 || echo "FAIL tray_copy_runs"
focus_window "$notepad_x11"
check front_starts_a_copy_without_windows_again press_logs "$work/tray.log" shown Control_L Alt_L g
check tray_copy_shows_its_window wait_window "tray window 1" 5
check_equal second_tray_copy_ended 1 "$(sleep 1; windows_processes tray.exe | wc -l)"

# F twice with Ctrl and Alt held: the second press comes while the first
# one's process is still being created.
focus_window "$notepad_x11"
xte "keydown Control_L" "usleep 80000" "keydown Alt_L" "usleep 80000" "keydown f" "usleep 10000" "keyup f" \
  "keydown f" "usleep 10000" "keyup f" "usleep 80000" "keyup Alt_L" "keyup Control_L"
check quick_double_press_starts_the_program wait_window "once window 1" 15
sleep 3
check_equal quick_double_press_starts_one_copy 1 "$(windows_processes once.exe | wc -l)"

for title in "two window 1" "one window 1" "once window 1" "tray window 1"; do
  wait_window "$title" 5 && sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
done

# With processing stopped (Ctrl+Enter in the window), the test run (the
# button beside the path) of each entry starts what its combination started:
# the probe records the same folder, show command and command line.
TEST_RUN_BUTTON=${QX_ID[TestRunButton]}
test_run_record() {
  rm -f "$2"
  click_row "$1"
  click_control "$TEST_RUN_BUTTON"
  wait_for 10 test -e "$2" || return 1
  wait_for 10 no_process_left conhost.exe
  tr -d '\r' <"$2"
}
focus_window "$MAIN_X11"
type_combination Control_L Return
check processing_stopped_unlocks_the_editor wait_control "$ENTRY_LIST" en 1
test_runs=(1 "$record" 2 "$work/variable.exe.log" 3 "$PROGRAM_DIR/tools/relative.exe.log")
for ((i = 0; i < ${#test_runs[@]}; i += 2)); do
  row=${test_runs[i]} log=${test_runs[i + 1]}
  combination=$(tr -d '\r' <"$log")
  [ -n "$combination" ] || combination="(the combination left no record)"
  check_equal "test_run_of_entry_${row}_starts_what_its_combination_started" "$combination" \
    "$(test_run_record "$row" "$log")"
done
# A program that is not there: the launch's failure notice names the command line.
click_row 1
type_into "$PATH_BOX" x
click_control "$TEST_RUN_BUTTON"
missing="\"$folder\\launched.exex\" \"$(winepath -w "$record")\" \"a b\""
if wait_box 10; then
  check_equal test_run_failure_names_the_command_line "$missing" \
    "$(grep -o -F "$missing" <<<"$BOX_TEXT" | head -n 1)"
  answer_box Return
else
  echo "FAIL test_run_failure_shows_a_box"
fi
sendmsg post "$MAIN_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
