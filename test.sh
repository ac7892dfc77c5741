#!/usr/bin/env bash
# Builds both ways and runs every test: native unit tests, Windows-side tests
# under Wine, and the desktop tests of the whole program folder.
# Ends with "N passed, M failed"; exits non-zero on any failure.
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
logs="$root/build/logs"

bash scripts/deps.sh || { echo "0 passed, 1 failed"; exit 1; }
if ! bash scripts/build.sh all; then
  echo "build failed"
  echo "0 passed, 1 failed"
  exit 1
fi
mkdir -p "$logs"

passed=0
failed=0

# Runs one GoogleTest binary and adds its counts; a crash counts as one failure.
run_gtest() {
  local name=$1; shift
  local log="$logs/$name.log"
  echo "== $name"
  "$@" >"$log" 2>&1
  local rc=$?
  local p f
  p=$(grep -aoE '^\[  PASSED  \] [0-9]+' "$log" | grep -oE '[0-9]+$' | tail -n 1)
  f=$(grep -aoE '^\[  FAILED  \] [0-9]+ test' "$log" | grep -oE '[0-9]+' | tail -n 1)
  p=${p:-0}; f=${f:-0}
  if [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then
    f=1
    echo "   $name exited with $rc without a test summary; last lines:"
    tail -n 20 "$log" | sed 's/^/   | /'
  fi
  grep -a '^\[  FAILED  \]' "$log" | sed 's/^/   /' | sort -u
  echo "   $p passed, $f failed"
  passed=$((passed + p))
  failed=$((failed + f))
}

run_gtest native ./build/native/core_tests

# A check script that passes or fails as a whole, its output shown on failure.
run_check() {
  echo "== $1"
  if bash "$2" >"$logs/$1.log" 2>&1; then
    echo "   PASS $1"
    passed=$((passed + 1))
  else
    echo "   FAIL $1"
    sed 's/^/   | /' "$logs/$1.log"
    failed=$((failed + 1))
  fi
}

# The folders' includes run one way, from the shell down to the base.
run_check include_graph scripts/include-graph.sh
# No text goes through an ANSI function of the platform.
run_check text_imports scripts/text-imports.sh

# Fuzzing: each reader of outside files gets a bounded run from its seeds.
fuzz_seconds=${VANTOR_FUZZ_SECONDS:-20}
for target in archive help_text memory_profile; do
  name="fuzz_$target"
  corpus="$root/build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  cp "$root/fuzz/seeds/$target/"* "$corpus/"
  echo "== $name (${fuzz_seconds}s)"
  if "$root/build/fuzz/fuzz/${target}_fuzz" -max_total_time="$fuzz_seconds" -artifact_prefix="$logs/$name-" \
      "$corpus" >"$logs/$name.log" 2>&1; then
    echo "   PASS $name: $(grep -aoE 'Done [0-9]+ runs' "$logs/$name.log")"
    passed=$((passed + 1))
  else
    echo "   FAIL $name"
    tail -n 20 "$logs/$name.log" | sed 's/^/   | /'
    failed=$((failed + 1))
  fi
done

source scripts/wine-env.sh
export VANTOR_IDLE_EXE="$root/build/win/bin/idle.exe"
vantor_env_start own-display
trap vantor_env_stop EXIT
trap 'exit 130' INT TERM

run_gtest windows "$root/cmake/wine-run.sh" "$root/build/win/bin/win_tests.exe"

# Desktop tests: each script prints "PASS <name>" or "FAIL <name>" lines.
for t in tests/desktop/*_test.sh; do
  [ -e "$t" ] || continue
  name=$(basename "$t" .sh)
  echo "== $name"
  bash "$t" >"$logs/$name.log" 2>&1
  rc=$?
  p=$(grep -c '^PASS ' "$logs/$name.log")
  f=$(grep -c '^FAIL ' "$logs/$name.log")
  if [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then f=1; fi
  grep -E '^(PASS|FAIL) ' "$logs/$name.log" | sed 's/^/   /'
  [ "$f" -ne 0 ] && tail -n 15 "$logs/$name.log" | sed 's/^/   | /'
  passed=$((passed + p))
  failed=$((failed + f))
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
