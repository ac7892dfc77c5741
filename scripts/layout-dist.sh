#!/usr/bin/env bash
# Lays out the portable program folder dist/Vantor/ from the Windows build and data/.
# Text files get CR LF line ends; "*.utf-8" sources are converted to code page
# 1251 under their name less that suffix; the icons are drawn here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/win/bin"
dist="$root/dist/Vantor"

rm -rf "$dist"
mkdir -p "$dist/Language"

crlf() { sed 's/\r$//; s/$/\r/'; }

cp "$root/data/QX .qxs" "$root/data/QX.wav" "$dist/"
crlf <"$root/data/QX.ini" >"$dist/QX.ini"
for f in "$root"/data/Language/*; do
  name=$(basename "$f")
  case "$name" in
    *.utf-8) iconv -f UTF-8 -t CP1251 "$f" | crlf >"$dist/Language/${name%.utf-8}" ;;
    *) crlf <"$f" >"$dist/Language/$name" ;;
  esac
done

# A white lightning bolt on a rounded square: blue for the window, orange for the tray.
draw_icon() {
  convert -size 48x48 xc:none -fill "$1" -draw 'roundrectangle 1,1 46,46 9,9' \
    -fill '#ffffff' -draw 'polygon 27,5 11,27 22,27 18,43 37,18 25,18 31,5' \
    -define icon:auto-resize=48,32,24,20,16 "$2"
}
draw_icon '#1f5fa8' "$dist/QX.ico"
draw_icon '#d9730d' "$dist/QX_Tray.ico"

# The program ships without debug information; its symbols stay beside the
# build in QX.exe.debug for a debugger.
objcopy=x86_64-w64-mingw32-objcopy
$objcopy --only-keep-debug "$bin/QX.exe" "$bin/QX.exe.debug"
$objcopy --strip-all "$bin/QX.exe" "$dist/QX.exe"
# Stripping writes a new file header: mark the shipped image to run from swap again.
python3 "$root/cmake/run-from-swap.py" "$dist/QX.exe"
cp "$bin/QXLib .dll" "$dist/QXLib .dll"

# The one download a Windows user needs: the whole program folder.
(cd "$root/dist" && rm -f Vantor-1.0.1.3-win64.zip && zip -qrX Vantor-1.0.1.3-win64.zip Vantor)
