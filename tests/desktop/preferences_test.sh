#!/usr/bin/env bash
# Preferences that act at once: AutoRun writes the Run value with the quoted
# program path, the transparency box keeps its number within 0 to 255, and
# No to the priority question puts the list back. The program folder's path
# holds a blank, as under "Program Files". Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

make_program_folder "Program Files/Vantor" || exit 1
set_ini PROGRAM ConfirmExit 0
start_program
if ! wait_window "Vantor 1.0.1.3" 30; then
  echo "FAIL main_window_appears"
  exit 1
fi

# The Run value "QX": HKLM's when it holds data, else HKCU's (written when HKLM
# cannot be), empty when neither holds any.
run_value() {
  local root data
  for root in HKLM HKCU; do
    data=$(wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Run" /v QX 2>/dev/null |
      tr -d '\r' | sed -n 's/^ *QX *REG_SZ *//p')
    [ -n "$data" ] && break
  done
  echo "$data"
}

click_line "$(control AutoRun)"
wait_for 5 control_is AutoRun chk 1
check_equal auto_run_writes_quoted_path "\"$(winepath -w "$PROGRAM_DIR/QX.exe")\"" "$(run_value)"
click_line "$(control AutoRun)"
wait_for 5 control_is AutoRun chk 0
check_equal auto_run_off_empties_value "" "$(run_value)"

# The box shows its three digits whole: with the caret after the last one
# the box need not scroll, the first digit stays where it was.
box=$(control TranspValue | field handle)
first_digit_x() { sendmsg send "$box" 0x00D6 0 | sed -n 's/^result=//p'; }  # EM_POSFROMCHAR
check_equal transparency_box_holds_255 255 "$(control TranspValue | field text)"
before=$(first_digit_x)
sendmsg send "$box" 0x00B1 3 3 >/dev/null  # EM_SETSEL
sendmsg send "$box" 0x00B7 >/dev/null      # EM_SCROLLCARET
check_equal transparency_digits_fit_the_box "$before" "$(first_digit_x)"

# Typing 300: the third digit turns the text into the maximum.
click_line "$(control TranspValue)"
xdotool key End BackSpace BackSpace BackSpace 3 0
wait_for 5 control_is TranspValue text 30
check_equal transparency_keeps_30 30 "$(control TranspValue | field text)"
xdotool key 0
check transparency_300_becomes_255 wait_for 5 control_is TranspValue text 255

# Chooses item N of the program's priority list with the mouse.
choose_priority() {
  local combo list
  combo=$(control Priority)
  click_line "$combo"
  dropped() { list=$(wintree prefix "" | grep '^0 .* class=ComboLBox .* vis=1 ' | head -n 1) && [ -n "$list" ]; }
  wait_for 5 dropped || return 1
  local item_height=$(($(field ch "$list") / $(field count "$combo")))
  xdotool mousemove $(($(field ox "$list") + 20)) $(($(field oy "$list") + item_height * $1 + item_height / 2)) click 1
}

choose_priority 3
wait_box 10
check_equal priority_question "Run Vantor with the priority Above normal?" "$BOX_TEXT"
answer_box n
# The box is gone a moment before the program puts the list back: wait for it.
priority_is() { line=$(control Priority) && [ "$(field sel "$line") $(field text "$line")" == "$1" ]; }
wait_for 5 priority_is "2 Normal"
check_equal no_puts_priority_back "2 Normal" "$(field sel "$line") $(field text "$line")"
choose_priority 1
wait_box 10
answer_box y
line=$(control Priority)
check_equal yes_keeps_priority "1 Below normal" "$(field sel "$line") $(field text "$line")"

sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
check program_ends wait_exit "$PROGRAM_PID" 20
check_equal chosen_priority_saved 1 "$(ini_value PROGRAM Priority)"
