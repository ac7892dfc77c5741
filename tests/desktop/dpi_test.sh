#!/usr/bin/env bash
# The main window and the launch options dialog at several screen DPIs (the
# registry's LogPixels, read by each program as it starts): each client area
# and every control's rectangle are those at 96 DPI scaled, within a pixel,
# the dialog's OK and Cancel lie inside its client area, and every caption
# fits its control, in English and in Russian (code page 1251). Prints
# PASS/FAIL lines.
set -u
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
# The prefix is shared with the other desktop tests: they expect 96 DPI.
trap 'set_dpi 96; desktop_cleanup' EXIT

LAUNCH_OPTIONS_BUTTON=${QX_ID[LaunchOptionsButton]}

launch_options_dialog() {  # its handle once it shows
  wintree pid "$WINDOW_PID" 2>/dev/null | grep -m 1 '^0 .* class=VantorLaunchOptions .* vis=1 ' | field handle
}

# The main window's layout with the screen at DPI, into $TEST_TMP/layout.DPI
# (English) or layout.DPI.ru (Russian, when the second argument is "ru"), and
# the launch options dialog's, opened by its button, into dialog.DPI(.ru).
layout() {
  set_dpi "$1"
  make_program_folder "dpi$1${2:+.$2}" || return 1
  set_ini PROGRAM ConfirmExit 0
  PROGRAM_ENV=()
  if [ "${2:-}" = ru ]; then
    set_ini PROGRAM Language Russian
    russian_code_page || return 1
  fi
  start_program
  wait_window "Vantor 1.0.1.3" 30 || return 1
  field text "$WINDOW_LINE" >"$TEST_TMP/title.$1${2:+.$2}"
  wine "$bin/dpi_layout.exe" "$WINDOW_HANDLE" | tr -d '\r' >"$TEST_TMP/layout.$1${2:+.$2}"
  # The button's click, as its notification (the window may reach beyond the screen).
  sendmsg post "$WINDOW_HANDLE" WM_COMMAND "$LAUNCH_OPTIONS_BUTTON" \
    "$(field handle "$(control "$LAUNCH_OPTIONS_BUTTON")")" >/dev/null
  wait_for 10 launch_options_dialog >/dev/null || return 1
  local dialog
  dialog=$(launch_options_dialog)
  wine "$bin/dpi_layout.exe" "$dialog" | tr -d '\r' >"$TEST_TMP/dialog.$1${2:+.$2}"
  sendmsg post "$dialog" WM_CLOSE >/dev/null
  wait_for 10 window_gone "$dialog" || return 1
  sendmsg post "$WINDOW_HANDLE" WM_CLOSE >/dev/null
  wait_exit "$PROGRAM_PID" 20
}

# Each rectangle at DPI against the one at 96 DPI scaled, in layout.DPI (or,
# with a second argument, in that file kind: dialog); prints the misfits.
# The height of a closed drop-down list follows its font, not the layout.
misplaced() {
  local kind=${2:-layout}
  awk -v dpi="$1" '
    function far(actual, at96) { d = actual - at96 * dpi / 96; return d > 1 || d < -1 }
    FNR == 1 && $1 == "screen" {
      split($3, c, /[=x]/)
      if (NR == FNR) { w = c[2]; h = c[3] } else if (far(c[2], w) || far(c[3], h)) print "client " c[2] "x" c[3]
      next
    }
    $1 == "control" {
      for (i = 2; i <= 5; i++) { split($i, kv, "="); value[i] = kv[2] }
      split(value[4], p, ","); split(value[5], s, "x")
      if (NR == FNR) { n++; x[n] = p[1]; y[n] = p[2]; cw[n] = s[1]; ch[n] = s[2]; next }
      m++
      if (far(p[1], x[m]) || far(p[2], y[m]) || far(s[1], cw[m]) || (value[3] != "ComboBox" && far(s[2], ch[m])))
        print value[2] " " value[3] " " value[4] " " value[5] " (at 96 DPI " x[m] "," y[m] " " cw[m] "x" ch[m] ")"
    }
    END { if (m != n) print "controls: " m " at " dpi " DPI, " n " at 96" }
  ' "$TEST_TMP/$kind.96" "$TEST_TMP/$kind.$1"
}

# Captions wider than the room their control gives them, in layout.$1 (or dialog.$1).
cut_captions() {
  awk '$1 == "control" { split($6, e, "="); split($7, r, "="); if (e[2] + 0 > r[2] + 0) print $2, $3, $6, $7 }' \
    "$TEST_TMP/${2:-layout}.$1"
}

# The dialog's controls that reach beyond its client area, in dialog.$1.
outside_client() {
  awk '
    FNR == 1 { split($3, c, /[=x]/); w = c[2]; h = c[3]; next }
    $1 == "control" {
      split($4, p, /[=,]/); split($5, s, /[=x]/)
      if (p[2] < 0 || p[3] < 0 || p[2] + s[2] > w || p[3] + s[3] > h) print $2, $3, $4, $5, "client " w "x" h
    }
  ' "$TEST_TMP/dialog.$1"
}

# OK (id 1) and Cancel (id 2) of the dialog, as they are listed.
dialog_buttons() {
  grep -cE '^control id=(1|2) class=Button ' "$TEST_TMP/dialog.$1"
}

for dpi in 96 120 144 192; do
  check "window_opens_at_${dpi}_dpi" layout "$dpi"
  check_equal "screen_has_${dpi}_dpi" "screen dpi=$dpi" "$(head -n 1 "$TEST_TMP/layout.$dpi" | cut -d ' ' -f 1-2)"
  [ "$dpi" = 96 ] && check_equal client_area_at_96_dpi "screen dpi=96 client=649x580" "$(head -n 1 "$TEST_TMP/layout.96")"
  [ "$dpi" = 96 ] || check_equal "layout_scaled_at_${dpi}_dpi" "" "$(misplaced "$dpi")"
  check_equal "captions_fit_at_${dpi}_dpi" "" "$(cut_captions "$dpi")"
  [ "$dpi" = 96 ] && check_equal dialog_client_area_at_96_dpi "screen dpi=96 client=320x286" \
    "$(head -n 1 "$TEST_TMP/dialog.96")"
  [ "$dpi" = 96 ] || check_equal "dialog_scaled_at_${dpi}_dpi" "" "$(misplaced "$dpi" dialog)"
  check_equal "dialog_has_ok_and_cancel_at_${dpi}_dpi" 2 "$(dialog_buttons "$dpi")"
  check_equal "dialog_controls_inside_at_${dpi}_dpi" "" "$(outside_client "$dpi")"
  check_equal "dialog_captions_fit_at_${dpi}_dpi" "" "$(cut_captions "$dpi" dialog)"
  check "russian_window_opens_at_${dpi}_dpi" layout "$dpi" ru
  check_equal "russian_title_at_${dpi}_dpi" "Vantor 1.0.1.3 - запуск программ по клавишам" "$(cat "$TEST_TMP/title.$dpi.ru")"
  check_equal "russian_captions_fit_at_${dpi}_dpi" "" "$(cut_captions "$dpi.ru")"
  check_equal "russian_dialog_controls_inside_at_${dpi}_dpi" "" "$(outside_client "$dpi.ru")"
  check_equal "russian_dialog_captions_fit_at_${dpi}_dpi" "" "$(cut_captions "$dpi.ru" dialog)"
done
