#!/usr/bin/env bash
# Takes the README's pictures from dist/Vantor/ under Wine, in English and in
# Russian (code page 1251), each with a small catalogue:
#   docs/main-window.png, docs/main-window-ru.png              the main window at 96 DPI,
#                                                              the second entry in the editor
#   docs/main-window-144dpi.png, docs/main-window-144dpi-ru.png the same at 144 DPI (150 %)
#   docs/launch-options.png, docs/launch-options-ru.png        the launch options dialog of the
#                                                              third entry, opened with the editor's button
#   docs/launch-options-144dpi.png, docs/launch-options-144dpi-ru.png  the same at 144 DPI
#   docs/combination-rules.png, docs/combination-rules-ru.png  the dialog of when combinations act,
#                                                              opened with the preferences' button
#   docs/combination-rules-144dpi.png, docs/combination-rules-144dpi-ru.png  the same at 144 DPI
# Each picture gets a prefix and display of its own; the DPI (the registry's
# LogPixels) is set in that prefix alone, which goes with the picture.
# Usage: scripts/screenshots.sh [PATTERN]: only the pictures whose file name
# holds PATTERN (all without one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/wine-env.sh
# shellcheck source=tests/desktop/lib.sh
source tests/desktop/lib.sh  # wintree, control, click_line, wait_for
export VANTOR_IDLE_EXE="$root/build/win/bin/idle.exe"
only=${1:-}
work=$(mktemp -d /tmp/vantor-shots.XXXXXX)
locales="$work/locales"
mkdir -p "$locales"
localedef -i ru_RU -f CP1251 "$locales/ru_RU.CP1251" >/dev/null 2>&1 || true
english=(LC_ALL=C.UTF-8)
russian=(LOCPATH="$locales" LC_ALL=ru_RU.CP1251)

# The third entry's launch options, in the archive's extension section.
launch_options=$'\r\n\r\n[EXTENSIONS]\r\n3.Arguments=/k title Vantor\r\n3.StartIn=%USERPROFILE%\\Documents\r\n3.RunAs=user\r\n3.Front=1'

shown_dialog() {  # prints the X window of a shown window of class $1
  wintree prefix "" 2>/dev/null | grep -m 1 "^0 .* class=$1 .* vis=1 " | field x11
}

shoot() {  # what (main, dialog or rules), dpi, language, output file, environment...
  local what=$1 dpi=$2 language=$3 out=$4
  shift 4
  [[ $out == *"$only"* ]] || return 0
  (
    export "$@"
    # At 144 DPI the window needs more than the default screen.
    VANTOR_SCREEN=1920x1200x24 vantor_env_start own-display
    trap vantor_env_stop EXIT
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    local folder="$work/$what-$dpi-$language"
    cp -r dist/Vantor "$folder"
    python3 tests/desktop/make_archive.py "$folder/QX .qxs" \
      'Notepad|C:\windows\|notepad.exe|2,0,0,0|0x74' \
      'Calculator|C:\windows\system32\|calc.exe|1,5,0,0|0x43|ConfRun' \
      'Command prompt|C:\windows\system32\|cmd.exe|3,0,0,0|0x0D|NotCopy'
    printf '%s' "$launch_options" >>"$folder/QX .qxs"
    # The main window shows the second entry; the dialog is that of the third.
    local row=2
    [ "$what" = dialog ] && row=3
    sed -i "s/^Language=.*/Language=$language\r/; s/^ManCurPos=.*/ManCurPos=1\r/; s/^CursorPos=.*/CursorPos=$row\r/" \
      "$folder/QX.ini"
    sed -i "s/^PauseKeys=.*/PauseKeys=2,0,0,0,80\r/; s/^PauseWhenFront=.*/PauseWhenFront=game.exe;player.exe\r/" \
      "$folder/QX.ini"
    (cd "$folder" && exec wine ./QX.exe) >/dev/null 2>&1 &
    wait_window "Vantor 1.0.1.3" 30 || { echo "no window for $language at $dpi DPI" >&2; exit 1; }
    sleep 1.5
    local shot=$WINDOW_X11
    local button="" class=""
    [ "$what" = dialog ] && button=901 class=VantorLaunchOptions
    [ "$what" = rules ] && button=902 class=VantorCombinationRules
    if [ -n "$button" ]; then
      click_line "$(control "$button")"
      wait_for 10 shown_dialog "$class" >/dev/null || { echo "no $class dialog for $language" >&2; exit 1; }
      shot=$(shown_dialog "$class")
      sleep 1
    fi
    import -window "$shot" -frame "$out" 2>/dev/null || import -window "$shot" "$out"
    wineserver -k
  )
}

shoot main 96 English docs/main-window.png "${english[@]}"
shoot main 96 Russian docs/main-window-ru.png "${russian[@]}"
shoot main 144 English docs/main-window-144dpi.png "${english[@]}"
shoot main 144 Russian docs/main-window-144dpi-ru.png "${russian[@]}"
shoot dialog 96 English docs/launch-options.png "${english[@]}"
shoot dialog 96 Russian docs/launch-options-ru.png "${russian[@]}"
shoot dialog 144 English docs/launch-options-144dpi.png "${english[@]}"
shoot dialog 144 Russian docs/launch-options-144dpi-ru.png "${russian[@]}"
shoot rules 96 English docs/combination-rules.png "${english[@]}"
shoot rules 96 Russian docs/combination-rules-ru.png "${russian[@]}"
shoot rules 144 English docs/combination-rules-144dpi.png "${english[@]}"
shoot rules 144 Russian docs/combination-rules-144dpi-ru.png "${russian[@]}"
rm -rf "$work"
echo "docs/main-window.png docs/main-window-ru.png docs/main-window-144dpi.png docs/main-window-144dpi-ru.png"
echo "docs/launch-options.png docs/launch-options-ru.png docs/launch-options-144dpi.png docs/launch-options-144dpi-ru.png"
echo "docs/combination-rules.png docs/combination-rules-ru.png docs/combination-rules-144dpi.png docs/combination-rules-144dpi-ru.png"
