#!/usr/bin/env bash
# Builds the Windows side and runs the engine benchmark under wine64 on a
# private prefix and display. Its last line is the summary:
#   decision_1000_us=... per_entry_ratio=... status_pass_snapshots=... hooklib_bytes=...
# BENCH_PER_ENTRY_RUNS (default 1) repeats the slow per-entry measurements.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"

bash scripts/deps.sh
bash scripts/build.sh win >/dev/null

source scripts/wine-env.sh
export VANTOR_IDLE_EXE="$root/build/win/bin/idle.exe"
vantor_env_start own-display
trap vantor_env_stop EXIT
wine "$root/build/win/bin/engine_bench.exe" | tr -d '\r'
