#!/usr/bin/env bash
# A long fuzzing run of one reader of outside files, outside ./test.sh:
#   scripts/fuzz.sh [seconds, default 3600] [target: archive (default), help_text, memory_profile]
# The corpus grows in build/fuzz/corpus/<target> from one run to the next; a
# crashing input lands in build/logs/. Ends with the runs per second.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
target=${2:-archive}
case "$target" in
  # An archive of a few entries is a few hundred bytes; longer inputs only
  # repeat what those find, at a higher price per run.
  archive) max_len=1024 ;;
  *) max_len=4096 ;;
esac

bash "$root/scripts/build.sh" fuzz >/dev/null
corpus="$root/build/fuzz/corpus/$target"
logs="$root/build/logs"
mkdir -p "$corpus" "$logs"
cp "$root/fuzz/seeds/$target/"* "$corpus/"
log="$logs/fuzz-long-$target.log"

echo "fuzzing $target for ${seconds}s (log: $log)"
status=0
"$root/build/fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
  -artifact_prefix="$logs/fuzz-long-$target-" "$corpus" >"$log" 2>&1 || status=$?
runs=$(grep -aoE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -n 1)
took=$(grep -aoE 'Done [0-9]+ runs in [0-9]+ second' "$log" | grep -oE 'in [0-9]+' | grep -oE '[0-9]+' | tail -n 1)
runs=${runs:-0}
took=${took:-$seconds}
[ "$took" -gt 0 ] || took=1
echo "$target: $runs runs in ${took}s, $((runs / took)) runs per second"
if [ "$status" -ne 0 ]; then
  echo "FAIL: the fuzzer stopped with $status; see $log"
  exit "$status"
fi
