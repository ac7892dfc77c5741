#!/usr/bin/env bash
# The hook library loaded where its shared block cannot be made: it must
# neither crash nor install a hook that could post nowhere. Runs as a process
# of its own, since any process holding the block would hand it over.
# Prints "PASS <name>" / "FAIL <name>" lines.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin="$root/build/win/bin"

if [ -z "${WINEPREFIX:-}" ]; then
  source "$root/scripts/wine-env.sh"
  export VANTOR_IDLE_EXE="$bin/idle.exe"
  vantor_env_start own-display
  trap vantor_env_stop EXIT
fi
export WINEDEBUG=-all

# A crash would start the debugger and wait: the time limit turns that into a failure.
timeout 60 wine "$bin/blockless.exe"
rc=$?
echo "blockless.exe exited with $rc"
if [ "$rc" -eq 0 ]; then echo "PASS hook_library_without_block"; else echo "FAIL hook_library_without_block"; fi
