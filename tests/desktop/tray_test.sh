#!/usr/bin/env bash
# The program in the notification area: started with ShowWindow off only its
# tray icon shows; minimising hides the window to the tray, and a double-click
# on the icon brings it back. Prints PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

make_program_folder || exit 1
set_ini PROGRAM ShowWindow 0

# The program's icon is the one that was not there before it started.
icons_before=$(tray_icons | while IFS= read -r line; do field handle "$line"; done)
new_tray_icon() {
  local line
  while IFS= read -r line; do
    grep -qxF -- "$(field handle "$line")" <<<"$icons_before" && continue
    TRAY_LINE=$line
    return 0
  done < <(tray_icons)
  return 1
}
main_line() { wintree handle "$main" | head -n 1; }
window_hidden() { [ "$(field vis "$(main_line)")" == 0 ]; }
window_shown() { [ "$(field vis "$(main_line)")" == 1 ]; }

start_program
check tray_icon_appears wait_for 30 new_tray_icon
if ! wait_window -h "Vantor 1.0.1.3" 10; then
  echo "FAIL main_window_exists"
  exit 1
fi
main=$WINDOW_HANDLE
check_equal window_hidden_at_start 0 "$(field vis "$WINDOW_LINE")"
no_window_shown() { ! wintree pid "$WINDOW_PID" >/dev/null; }
check no_visible_window_of_the_program no_window_shown

click_line "$TRAY_LINE" double
check tray_double_click_shows_window wait_for 10 window_shown

# The minimise command hides the window; the platform does not minimise it.
sendmsg post "$main" WM_SYSCOMMAND SC_MINIMIZE >/dev/null
check minimise_command_hides_window wait_for 10 window_hidden
check_equal window_not_minimised 0 $(($(field style "$(main_line)") & 0x20000000))
check tray_icon_stays new_tray_icon
click_line "$TRAY_LINE" double
check tray_double_click_shows_window_again wait_for 10 window_shown

# The minimise box of the title bar, which Wine draws itself without a window
# manager: three caption buttons at the right end, minimise the leftmost.
line=$(main_line)
x=$(($(field x "$line") + $(field w "$line") - 48))
y=$(($(field y "$line") + ($(field oy "$line") - $(field y "$line")) / 2))
check_equal minimise_box_found "result=8" "$(sendmsg send "$main" WM_NCHITTEST 0 $(((y << 16) | x)))"
xdotool mousemove "$x" "$y" click 1
check minimise_box_hides_window wait_for 10 window_hidden

# A middle click on the icon is the exit command, with its question.
click_line "$TRAY_LINE" middle
wait_box 10
check_equal middle_click_asks_exit "Exit Vantor?" "$BOX_TEXT"
answer_box y
check program_ends wait_exit "$PROGRAM_PID" 20
check tray_icon_removed wait_for 10 eval '! new_tray_icon'
