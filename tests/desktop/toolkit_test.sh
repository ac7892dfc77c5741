#!/usr/bin/env bash
# The desktop toolkit (lib.sh, wintree, sendmsg) proves itself on a sample
# window and on the fatal probe: settings edits, the window tree, messages,
# message boxes, tray clicks, exit codes and process checks.
# Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

# Settings edits on a small file: CR LF and the value's bytes kept, names
# matched without regard to case, keys scoped to their section.
ini="$TEST_TMP/edit.ini"
printf '[PROGRAM]\r\nConfirmExit=1\r\nLanguage=English\r\n\r\n[LIST]\r\nDragDrop=1\r\n\r\n[MESSAGES]\r\nDragDrop=0\r\n' >"$ini"
set_ini program confirmexit 0 "$ini"
set_ini MESSAGES DragDrop 1 "$ini"
set_ini LIST NewKey 7 "$ini"
set_ini Extra Name $'\xc0\xe1' "$ini"
printf '[PROGRAM]\r\nConfirmExit=0\r\nLanguage=English\r\n\r\n[LIST]\r\nDragDrop=1\r\nNewKey=7\r\n\r\n[MESSAGES]\r\nDragDrop=1\r\n\r\n[Extra]\r\nName=\xc0\xe1\r\n' >"$TEST_TMP/expected.ini"
check set_ini_edits_in_place_keeping_line_ends_and_bytes same_file "$TEST_TMP/expected.ini" "$ini"
check_equal ini_value_reads_within_its_section "1 1 7 $(printf '\xc0\xe1') absent" \
  "$(ini_value list dragdrop "$ini") $(ini_value MESSAGES DragDrop "$ini") $(ini_value LIST NewKey "$ini") \
$(ini_value Extra Name "$ini") $(ini_value PROGRAM DragDrop "$ini" || echo absent)"

# The window tree of a sample window: nesting, kinds, check states, positions
# within the parent's client area, enabled states, texts and list items.
spawn "$TEST_TMP/sample.log" wine "$bin/sample_window.exe" "Toolkit sample"
sample=$LAST_PID
check sample_window_found wait_window "Toolkit" 30
tree=$(wintree handle "$WINDOW_HANDLE")
rows=$(while IFS= read -r line; do
  [ "$(field id "$line")" -ge 100 ] && [ "$(field id "$line")" -le 106 ] || continue
  echo "$(field depth "$line") $(field id "$line") $(field kind "$line") chk=$(field chk "$line")" \
    "$(field x "$line"),$(field y "$line") $(field w "$line")x$(field h "$line") en=$(field en "$line")" \
    "$(field text "$line")"
done <<<"$tree")
check_equal tree_shows_controls_in_their_group "1 100 group chk=- 8,8 220x180 en=1 Options
2 101 check chk=1 8,16 120x17 en=1 Tick
2 102 radio chk=0 8,34 120x17 en=1 Pick
2 103 - chk=- 8,54 40x17 en=1 300
2 104 - chk=- 8,76 100x50 en=1 
2 105 - chk=- 112,76 100x24 en=1 green
1 106 push chk=- 236,16 80x25 en=0 Add" "$rows"
list=$(grep ' id=104 ' <<<"$tree")
combo=$(grep ' id=105 ' <<<"$tree")
check_equal list_and_combo_items "sel=1 one|two \"2\"|three| sel=1 red|green|" \
  "sel=$(field sel "$list") $(list_items "$list" | tr '\n' '|') sel=$(field sel "$combo") $(list_items "$combo" | tr '\n' '|')"
check_equal top_window_client_size_and_x11_id "330x200 $(xdotool search --name '^Toolkit sample$' | head -n 1)" \
  "$(field cw "$WINDOW_LINE")x$(field ch "$WINDOW_LINE") $WINDOW_X11"
screenshot "$TEST_TMP/sample.png" "$WINDOW_X11"
check_equal screenshot_of_the_window "PNG $(field w "$WINDOW_LINE")" "$(identify -format '%m %w' "$TEST_TMP/sample.png" 2>&1)"

# Tray clicks reach the program; a box is read and answered; a sent message
# waits for the box and reports the window's answer.
tray_click double
check tray_double_click_opens_box wait_box 10
check_equal box_text_with_line_break_and_cyrillic $'Quit now?\nДа или нет' "$BOX_TEXT"
check_equal box_belongs_to_the_sample "$WINDOW_PID" "$BOX_PID"
check box_answered_no answer_box n
spawn "$TEST_TMP/send.out" wine "$bin/sendmsg.exe" send "$WINDOW_HANDLE" WM_QUERYENDSESSION 0 0
sender=$LAST_PID
wait_box 10
check box_answered_yes answer_box y
wait_exit "$sender" 10
check_equal query_end_session_result "result=1" "$(cat "$TEST_TMP/send.out")"
logged() { [ "$(grep -c . "$TEST_TMP/sample.log")" -ge "$1" ]; }
tray_click right
tray_click middle
wait_for 10 logged 5
sendmsg post "$WINDOW_HANDLE" WM_SYSCOMMAND SC_MINIMIZE >/dev/null
wait_for 10 logged 6
check_equal events_reach_the_sample "tray 0x203|answer 7|answer 6|tray 0x205|tray 0x208|minimise|" \
  "$(tr -d '\r' <"$TEST_TMP/sample.log" | tr '\n' '|')"
check minimised_sample_is_hidden_but_found wait_window -h "Toolkit" 10
check_equal minimised_window_not_visible 0 "$(field vis "$WINDOW_LINE")"

# Process checks see the sample while it runs, and not after it closed.
check process_check_finds_running_sample eval '! no_process_left sample_window.exe'
sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
check sample_ends_on_close wait_exit "$sample" 10
check_equal sample_exit_code 0 "$EXIT_CODE"
check no_sample_process_left no_process_left sample_window.exe
no_tray_icon() { [ -z "$(tray_icons)" ]; }
check tray_icon_removed wait_for 10 no_tray_icon

# A program started with the Russian code page shows its ANSI bytes as Cyrillic.
russian_code_page
spawn "$TEST_TMP/russian.log" env "${PROGRAM_ENV[@]}" wine "$bin/sample_window.exe" "Toolkit russian"
russian=$LAST_PID
wait_window "Toolkit russian" 30
check_equal code_page_1251_reads_cyrillic "Да" "$(wintree handle "$WINDOW_HANDLE" | grep ' id=107 ' | field text)"
sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
wait_exit "$russian" 10

# The fatal probe: its box read and closed with Return, exit code 1, no file written.
mkdir "$TEST_TMP/fatal"
before=$(folder_sums "$TEST_TMP/fatal")
spawn -C "$TEST_TMP/fatal" "$TEST_TMP/fatal.log" wine "$bin/fatal_probe.exe"
probe=$LAST_PID
check fatal_box_appears wait_box 15
check_equal fatal_box_text "Данные программы повреждены или отсутствуют!" "$BOX_TEXT"
check fatal_box_closed_with_return answer_box Return
wait_exit "$probe" 10
check_equal fatal_probe_exit_code 1 "$EXIT_CODE"
check_equal fatal_probe_wrote_nothing "$before" "$(folder_sums "$TEST_TMP/fatal")"
