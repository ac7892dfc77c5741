#!/usr/bin/env bash
# Takes the README's pictures of the main window from dist/Vantor/ under Wine:
# docs/main-window.png (English) and docs/main-window-ru.png (Russian, code
# page 1251), each with a small catalogue and its second entry in the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/wine-env.sh
export VANTOR_IDLE_EXE="$root/build/win/bin/idle.exe"
work=$(mktemp -d /tmp/vantor-shots.XXXXXX)
locales="$work/locales"
mkdir -p "$locales"
localedef -i ru_RU -f CP1251 "$locales/ru_RU.CP1251" >/dev/null 2>&1 || true

shoot() {  # language, output file, environment...
  local language=$1 out=$2; shift 2
  (
    export "$@"
    vantor_env_start own-display
    trap vantor_env_stop EXIT
    local folder="$work/$language"
    cp -r dist/Vantor "$folder"
    python3 tests/desktop/make_archive.py "$folder/QX .qxs" \
      'Notepad|C:\windows\|notepad.exe|2,0,0,0|0x74' \
      'Calculator|C:\windows\system32\|calc.exe|1,5,0,0|0x43|ConfRun' \
      'Command prompt|C:\windows\system32\|cmd.exe|3,0,0,0|0x0D|NotCopy'
    # The second entry selected, so that the editor shows it.
    sed -i "s/^Language=.*/Language=$language\r/; s/^ManCurPos=.*/ManCurPos=1\r/; s/^CursorPos=.*/CursorPos=2\r/" \
      "$folder/QX.ini"
    (cd "$folder" && exec wine ./QX.exe) >/dev/null 2>&1 &
    local window="" i
    for i in $(seq 1 100); do
      window=$(xdotool search --name '^Vantor 1\.0\.1\.3' 2>/dev/null | head -n 1 || true)
      [ -n "$window" ] && break
      sleep 0.2
    done
    [ -n "$window" ] || { echo "no window for $language" >&2; exit 1; }
    sleep 1.5
    import -window "$window" -frame "$out" 2>/dev/null || import -window "$window" "$out"
  )
}

shoot English docs/main-window.png LC_ALL=C.UTF-8
shoot Russian docs/main-window-ru.png LOCPATH="$locales" LC_ALL=ru_RU.CP1251
rm -rf "$work"
echo "docs/main-window.png docs/main-window-ru.png"
