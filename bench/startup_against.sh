#!/usr/bin/env bash
# Start-up of this tree's program beside the program of an older commit, the
# two and a minimal window program started in turns, so that a busy machine
# weighs on each alike. For checking that a change does not make start-up grow:
#   bench/startup_against.sh <commit> [rounds]   (default 4 rounds of 5 starts)
# Builds this tree and, in a temporary worktree, the commit's program (some
# minutes), gives both the benchmark's settings, and prints each round's
# medians, then "startup_new_ms=... startup_old_ms=... new_to_old=..." last
# (medians of the rounds' medians).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:?usage: bench/startup_against.sh <commit> [rounds]}
rounds=${2:-4}
bin="$root/build/win/bin"
work=$(mktemp -d /tmp/vantor-startup.XXXXXX)
old_tree="$work/tree"

cleanup() {
  [ "$(type -t vantor_env_stop)" = function ] && vantor_env_stop
  git -C "$root" worktree remove --force "$old_tree" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" win >/dev/null
git -C "$root" worktree add --detach "$old_tree" "$commit" >/dev/null
echo "building $(git -C "$old_tree" log --oneline -1)"
cmake -S "$old_tree" -B "$old_tree/build/win" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_TOOLCHAIN_FILE="$old_tree/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$old_tree/build/win" -j"$(nproc)" --target QX QXLib >/dev/null
bash "$old_tree/scripts/layout-dist.sh" >/dev/null

cp -r "$root/dist/Vantor" "$work/new"
cp -r "$old_tree/dist/Vantor" "$work/old"
mkdir "$work/min"
cp "$bin/minimal_window.exe" "$work/min/"
for folder in "$work/new" "$work/old"; do  # the settings of bench/program_bench.sh
  for setting in ManActProc=1 ActionProc=1 ProcKeys=0 ConfirmExit=0 ShowWindow=1 NotProcKeys=0 StopAftShow=0 \
      MinOnStart=0 ShowStatus=1 SuccRun=0; do
    sed -i "s/^${setting%%=*}=.*\r\?$/$setting\r/" "$folder/QX.ini"
  done
done

source "$root/scripts/wine-env.sh"
export VANTOR_IDLE_EXE="$bin/idle.exe"
vantor_env_start own-display

median_of() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print 0 }'; }
start_median() {  # program, title prefix
  wine "$bin/start_timer.exe" window 5 15000 "$2" "$(winepath -w "$1")" 2>/dev/null | tr -d '\r' |
    sed -n 's/.*median_ms=//p'
}

printf "%-6s %10s %10s %10s\n" round "this tree" "$commit" minimal
for round in $(seq 1 "$rounds"); do
  new=$(start_median "$work/new/QX.exe" "Vantor 1.0.1.3")
  old=$(start_median "$work/old/QX.exe" "Vantor 1.0.1.3")
  min=$(start_median "$work/min/minimal_window.exe" Minimal)
  printf "%-6s %10s %10s %10s\n" "$round" "$new ms" "$old ms" "$min ms"
  echo "$new" >>"$work/new.times"
  echo "$old" >>"$work/old.times"
done
new=$(median_of <"$work/new.times")
old=$(median_of <"$work/old.times")
echo "startup_new_ms=$new startup_old_ms=$old new_to_old=$(awk -v a="$new" -v b="$old" \
  'BEGIN { if (a > 0 && b > 0) printf "%.2f", a / b; else printf "n/a" }')"
