#!/usr/bin/env bash
# Builds the Windows side and runs the benchmarks under wine64 on a private
# prefix and display: the engine's costs for a 1000-entry catalogue
# (bench/engine_bench.cpp), then the program's start-up, key-to-launch (also
# with arguments), key-to-front, memory and idle figures beside their
# yardsticks and the window thread's longest turn (bench/program_bench.sh).
# Its last line is the summary:
#   decision_1000_us=... per_entry_ratio=... status_pass_snapshots=... hooklib_bytes=...
#   plain_firing_snapshots=... measured=... startup_ms=... startup_ratio=... key_launch_ms=...
#   key_launch_ratio=... minimal_launcher_ms=... direct_start_ms=... key_arguments_ms=... key_arguments_ratio=...
#   key_front_ms=... minimal_front_ms=... key_front_ratio=... key_scoped_ms=... key_scoped_ratio=...
#   ws_growth_kb=... handle_growth=...
#   idle_cpu_pct=... longest_stretch_ms=... own_turn_ms=... load_command_ms=... list_drag_move_ms=... dup_names_us=...
#   dup_paths_us=... dup_keys_us=... dup_search_max_us=... pairwise_ratio_min=... reports_identical=... load_native_us=... drag_move_us=...
#   qx_exe_bytes=... zip_bytes=...
# BENCH_PER_ENTRY_RUNS (default 1) repeats the slow per-entry measurements;
# BENCH_RUNS (default 15) the timings of starts and launches.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"

bash scripts/deps.sh
bash scripts/build.sh win >/dev/null

source scripts/wine-env.sh
export VANTOR_IDLE_EXE="$root/build/win/bin/idle.exe"
logs=$(mktemp -d /tmp/vantor-bench-logs.XXXXXX)
finish() {
  vantor_env_stop
  rm -rf "$logs"
}
trap finish EXIT
vantor_env_start own-display

# Each part's own summary line is held back and joined into the last line.
wine "$root/build/win/bin/engine_bench.exe" | tr -d '\r' | tee "$logs/engine.log" | sed -u '$d'
echo
bash "$root/bench/program_bench.sh" | tee "$logs/program.log" | sed -u '$d'
echo
# The editor's figures: the load command into the real list box under Wine,
# and the duplicate searches and the drag move natively.
wine "$root/build/win/bin/list_load_bench.exe" | tr -d '\r' | tee "$logs/load.log" | sed -u '$d'
bash "$root/bench/editor_bench.sh" | tee "$logs/editor.log" | sed -u '$d'
# What a user downloads: the shipped program and the zip of the program folder.
exe_bytes=$(stat -c %s "$root/dist/Vantor/QX.exe")
zip_bytes=$(stat -c %s "$root"/dist/Vantor-*-win64.zip)
echo "shipped program: QX.exe $exe_bytes bytes (at most $((300 * 1024))), zip $zip_bytes bytes"
echo "$(tail -n 1 "$logs/engine.log") $(tail -n 1 "$logs/program.log") $(tail -n 1 "$logs/load.log")" \
  "$(tail -n 1 "$logs/editor.log") qx_exe_bytes=$exe_bytes zip_bytes=$zip_bytes"
