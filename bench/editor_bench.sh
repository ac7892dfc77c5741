#!/usr/bin/env bash
# Builds the portable rules optimised and without sanitizers and runs the
# editor benchmark natively. Its last line is the summary:
#   dup_names_us=... dup_paths_us=... dup_keys_us=... dup_search_max_us=... pairwise_ratio_min=...
#   reports_identical=... load_native_us=... drag_move_us=...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench-native"

bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_SANITIZERS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target editor_bench >/dev/null
"$build/editor_bench"
