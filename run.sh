#!/usr/bin/env bash
# Builds QX.exe and the hook library, lays out dist/Vantor/ and starts the
# program from it under Wine: on $DISPLAY, or on a virtual display when none is set.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
bash scripts/deps.sh
bash scripts/build.sh win
source scripts/wine-env.sh
export VANTOR_IDLE_EXE="$root/build/win/bin/idle.exe"
vantor_env_start
trap vantor_env_stop EXIT
trap 'exit 130' INT TERM
echo "Starting dist/Vantor/QX.exe on display $DISPLAY (Wine prefix $WINEPREFIX)"
cd dist/Vantor
# In the background, so that Ctrl+C or a TERM reaches the trap at once.
wine ./QX.exe &
wait $!
