#!/usr/bin/env bash
# Lays out the portable program folder dist/Vantor/ from the Windows build and data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/win/bin"
dist="$root/dist/Vantor"

rm -rf "$dist"
mkdir -p "$dist"
[ -d "$root/data" ] && cp -a "$root/data/." "$dist/"
cp "$bin/QX.exe" "$dist/QX.exe"
cp "$bin/QXLib .dll" "$dist/QXLib .dll"
