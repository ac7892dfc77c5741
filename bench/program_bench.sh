#!/usr/bin/env bash
# The program's figures under Wine, each beside its yardstick: start-up beside
# a minimal window program, key to launch beside a minimal launcher and a
# direct CreateProcessA, key to launch with arguments, key to a running
# program's window in front beside the minimal program doing the same, working
# set and handles across 1000 key presses, and the CPU time of the idle program. Run by bench.sh inside its Wine
# environment (DISPLAY, WINEPREFIX); prints a report and, last, one line of
# key=value figures.
#
# The program measured is dist/Vantor/QX.exe once it is the whole program
# (its main window's title begins with "Vantor 1.0.1.3"); until then the key
# road, memory and idle figures are those of the engine's test host
# (tests/helpers/hotkey_host.exe: hook library, dispatcher and launcher).
# BENCH_RUNS (default 15) sets the runs of each timing; BENCH_KEEP=1 keeps the
# work folder (traces, logs) and names it.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/win/bin"
runs=${BENCH_RUNS:-15}
title="Vantor 1.0.1.3"

work=$(mktemp -d /tmp/vantor-bench.XXXXXX)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  if [ -n "${BENCH_KEEP:-}" ]; then echo "work folder kept: $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

win() { winepath -w "$1"; }
now_us() { echo "${EPOCHREALTIME/./}"; }
value() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" | tail -n 1; }  # key=value from the input
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b > 0) printf "%.2f", a / b; else printf "n/a" }'; }

wait_for_file() {  # tenths of a second, file
  local i
  for i in $(seq 1 "$1"); do
    [ -e "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

wait_for_window() {  # tenths of a second, title pattern; prints the X window
  local i found
  for i in $(seq 1 "$1"); do
    found=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

stop() {  # pid: ends one program this script started
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# shellcheck source=bench/key_typing.sh
source "$(dirname "${BASH_SOURCE[0]}")/key_typing.sh"

# ---------------------------------------------------------------- the folders
# The program runs from a copy of its folder, with a 1000-entry archive whose
# last entry launches the probe on Left Ctrl + Left Alt + Q (the two before it:
# the probe with arguments on A, the front target with Front on F),
# processing active from the start, the status marks on, and no question at exit.
app="$work/Vantor"
cp -r "$root/dist/Vantor" "$app"
mkdir -p "$work/probe" "$work/front"
cp "$bin/launch_probe.exe" "$work/probe/"
probe="$work/probe/launch_probe.exe"
probe_time="$probe.time"
# The program brought to the front: the key target's window under its own file name.
cp "$bin/key_target.exe" "$work/front/front_target.exe"
wine "$bin/catalogue_writer.exe" "$(win "$app/QX .qxs")" "$(win "$work/probe")\\" launch_probe.exe \
  "$(win "$work/front")\\" front_target.exe
set_key() {  # key value: every occurrence in QX.ini (section names differ)
  sed -i "s/^$1=.*\r\?$/$1=$2\r/" "$app/QX.ini"
}
set_key ManActProc 1
set_key ActionProc 1
set_key ProcKeys 0
set_key ConfirmExit 0
set_key ShowWindow 1
set_key NotProcKeys 0
set_key StopAftShow 0
set_key MinOnStart 0
set_key ShowStatus 1
set_key SuccRun 0
[ -f "$bin/QX_bench.exe" ] && cp "$bin/QX_bench.exe" "$app/"

mkdir -p "$work/minimal"
cp "$bin/minimal_window.exe" "$work/minimal/"

# ---------------------------------------------------------------- start-up
echo "== Start-up: process start to the main window shown (median of $runs, after one warm-up start)"
real_program=""
if wine "$bin/start_timer.exe" window 1 6000 "$title" "$(win "$app/QX.exe")" >"$work/detect.log" 2>&1; then
  real_program=1
  wine "$bin/start_timer.exe" window "$runs" 15000 "$title" "$(win "$app/QX.exe")" >"$work/start_qx.log" 2>&1
else
  echo "dist/Vantor/QX.exe shows no window titled \"$title...\" yet ($(head -n 1 "$work/detect.log"))."
  echo "Timed to its first window instead, to prove the measure; its other figures come from the engine's test host."
  wine "$bin/start_timer.exe" window "$runs" 15000 "Vantor" "$(win "$app/QX.exe")" >"$work/start_qx.log" 2>&1
fi
wine "$bin/start_timer.exe" window "$runs" 15000 "Minimal" "$(win "$work/minimal/minimal_window.exe")" \
  >"$work/start_min.log" 2>&1
start_qx=$(value median_ms <"$work/start_qx.log")
start_min=$(value median_ms <"$work/start_min.log")
start_ratio=$(ratio "${start_qx:-0}" "${start_min:-0}")
printf "  %-34s %8s ms  (%s)\n" "QX.exe" "${start_qx:-n/a}" "$(sed -n 's/^run 1: [^"]*"\(.*\)"/\1/p' "$work/start_qx.log")"
printf "  %-34s %8s ms\n" "minimal window program" "${start_min:-n/a}"
printf "  %-34s %8s     goal: within 2x\n" "ratio" "$start_ratio"

# ---------------------------------------------------------------- the subject
if [ -n "$real_program" ]; then
  subject_exe="QX.exe"
else
  subject_exe="hotkey_host.exe"
fi

# The focused program the keys are typed into; it records when each key arrives.
wine "$bin/key_target.exe" "$(win "$work/keys.trace")" >/dev/null 2>&1 &
pids+=($!)
target=$(wait_for_window 150 "^Vantor bench keys$") || { echo "key target did not start"; exit 1; }
# The running program that the F combination brings to the front; it records
# when its window becomes the active one.
front_trace="$work/front.trace"
wine "$work/front/front_target.exe" "$(win "$front_trace")" "Vantor bench front" 760 >/dev/null 2>&1 &
pids+=($!)
wait_for_window 150 "^Vantor bench front$" >/dev/null || { echo "front target did not start"; exit 1; }

# Under Wine without a window manager the X focus alone does not make the
# target Wine's foreground window once another program was active: a click does.
focus_target() {
  xdotool windowfocus "$target" 2>/dev/null
  xdotool mousemove --window "$target" 150 100 click 1 2>/dev/null
  sleep 0.3
}

start_subject() {  # exe name in the program folder (QX.exe, QX_bench.exe) or hotkey_host.exe; trace file or ""
  local exe=$1 trace=$2
  rm -f "$work/ready"
  if [ "$exe" = hotkey_host.exe ]; then
    VANTOR_TRACE_FILE=${trace:+$(win "$trace")} wine "$bin/hotkey_host.exe" "$(win "$work/probe")\\" \
      launch_probe.exe "$(win "$work/ready")" >"$work/host.log" 2>&1 &
    subject_pid=$!
    wait_for_file 150 "$work/ready" || return 1
  else
    (cd "$app" && VANTOR_TRACE_FILE=${trace:+$(win "$trace")} exec wine "./$exe") >/dev/null 2>&1 &
    subject_pid=$!
    wait_for_window 300 "^$title" >/dev/null || return 1
  fi
  pids+=("$subject_pid")
  sleep 1  # start-up settles
  focus_target
}

# The platform's figures for the program, and the host's count of its CPU
# time: under Wine each Windows process is one host process, and the host
# keeps the time of threads that ended, which Wine's GetProcessTimes loses.
stats() {
  local ticks
  ticks=$(awk '{ print $14 + $15 }' "/proc/$subject_pid/stat" 2>/dev/null)
  echo "$(wine "$bin/proc_stats.exe" "$subject_exe" | tr -d '\r') host_cpu_us=$((${ticks:-0} * 1000000 / $(getconf CLK_TCK)))"
}

start_minimal() {
  rm -f "$work/ready_min"
  wine "$bin/minimal_launcher.exe" "$(win "$work/probe")\\" launch_probe.exe "$(win "$work/ready_min")" \
    "$(win "$1")" front_target.exe >/dev/null 2>&1 &
  subject_pid=$!
  pids+=("$subject_pid")
  wait_for_file 150 "$work/ready_min" || return 1
  sleep 1
  focus_target
}

# The launchers take turns in rounds, so that the load of a shared machine
# falls on each of them alike. Each start writes a fresh trace file; the
# traces hold absolute times and are joined in order afterwards.
rounds=3
per_round=$(((runs + rounds - 1) / rounds))
touch "$work/runs_subject" "$work/runs_traced" "$work/runs_minimal" "$work/runs_arguments" \
  "$work/runs_front" "$work/runs_front_minimal" "$work/runs_scoped" "$work/runs_scoped_plain"
# The scoped launch: the entry on S (NotIn: ten programs) in a program with a
# PauseWhenFront list of ten, in turns with Q in the same program: a copy
# started just after another ended launches slower for a while, which would
# swamp the microseconds the lists cost (engine_bench: scope_cost_us).
pause_list="ApplicationFrameHost.exe; mstsc.exe; vmconnect.exe; VirtualBoxVM.exe; game.exe; vlc.exe; PotPlayer.exe; obs64.exe; steam.exe; Teams.exe"
echo
echo "== The program measured: $subject_exe"
for round in $(seq 1 "$rounds"); do
  if [ "$subject_exe" = hotkey_host.exe ]; then subject_trace="$work/subject.trace.$round"; else subject_trace=""; fi
  start_subject "$subject_exe" "$subject_trace" || { echo "$subject_exe did not start"; exit 1; }
  if [ "$round" = 1 ]; then
    after_start=$(stats)
    sleep 30
    after_idle=$(stats)
    # One launch first: what the first one sets up for good (the program's
    # start worker and its thread) is a cost of its own, not growth.
    type_launch
    sleep 2
    after_first=$(stats)
    type_thousand
    sleep 2
    after_presses=$(stats)
    # The 1000 presses leave a queue of the hook's reports (under Wine it
    # reports a keystroke each time the focused program peeks at it, a score
    # of times), which the program works off for seconds: the timings start,
    # as in the other rounds, from a program just started.
    stop "$subject_pid"
    start_subject "$subject_exe" "$subject_trace" || { echo "$subject_exe did not start"; exit 1; }
  fi
  time_key_launches "$work/runs_subject" "$per_round"
  if [ -n "$real_program" ]; then
    time_key_launches "$work/runs_arguments" "$per_round" a
    time_key_fronts "$work/runs_front" "$per_round"
  fi
  stop "$subject_pid"

  if [ -n "$real_program" ]; then
    set_key PauseWhenFront "$pause_list"
    start_subject "$subject_exe" "" || { echo "$subject_exe did not start"; exit 1; }
    for run in $(seq 1 "$per_round"); do
      time_key_launches "$work/runs_scoped" 1 s
      time_key_launches "$work/runs_scoped_plain" 1 q
    done
    stop "$subject_pid"
    set_key PauseWhenFront ""
  fi

  if [ -n "$real_program" ] && [ -f "$app/QX_bench.exe" ]; then
    # The breakdown comes from the same program with the trace recorder linked in.
    start_subject QX_bench.exe "$work/subject.trace.$round" || { echo "QX_bench.exe did not start"; exit 1; }
    time_key_launches "$work/runs_traced" "$per_round"
    stop "$subject_pid"
  fi

  start_minimal "$work/minimal.trace.$round" || { echo "minimal launcher did not start"; exit 1; }
  time_key_launches "$work/runs_minimal" "$per_round"
  [ -n "$real_program" ] && time_key_fronts "$work/runs_front_minimal" "$per_round"
  stop "$subject_pid"

  wine "$bin/start_timer.exe" launch "$per_round" "$(win "$probe")" >>"$work/direct.log" 2>&1
done
[ -n "$real_program" ] && [ -f "$app/QX_bench.exe" ] || cp "$work/runs_subject" "$work/runs_traced"

# The window thread's longest turn: the traced program takes the 1000 presses
# with their launches again; its trace holds every turn of a millisecond or more.
stretch_ms=n/a own_stretch_ms=n/a longest_message=n/a
if [ -n "$real_program" ] && [ -f "$app/QX_bench.exe" ]; then
  start_subject QX_bench.exe "$work/stretch.trace" || { echo "QX_bench.exe did not start"; exit 1; }
  typing_from=$(now_us)
  type_thousand
  sleep 2
  typing_to=$(now_us)
  stop "$subject_pid"
  # Each long turn names its message. The system's own drawing (WM_PAINT,
  # WM_NCPAINT, WM_ERASEBKGND, and WM_SYSTIMER, which blinks the caret) is
  # told apart from the program's work: under Wine it goes through X.
  read -r stretch_ms own_stretch_ms longest_message < <(tr -d '\0' <"$work/stretch.trace" |
    awk -v from="$typing_from" -v to="$typing_to" '
    $1 == "turn" { begun = $2; message = 0 }
    $1 == "message" { message = $2 }
    $1 == "turned" && begun >= from && $2 <= to {
      took = $2 - begun
      if (took > longest) { longest = took; longestMessage = message }
      drawing = message == 15 || message == 133 || message == 20 || message == 280
      if (!drawing && took > own) own = took
    }
    END { printf "%.1f %.1f 0x%x\n", longest / 1000, own / 1000, longestMessage }')
fi
for trace in subject minimal; do
  cat "$work/$trace.trace".* 2>/dev/null | tr -d '\0' >"$work/$trace.txt"
done
tr -d '\0' <"$work/keys.trace" >"$work/keys.txt"

# ---------------------------------------------------------------- key to launch
median_of() {  # numbers, one a line
  sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f", v[int((NR + 1) / 2)]; else printf "n/a" }'
}
breakdown() {  # runs file, launcher trace
  awk -v runsFile="$1" -v traceFile="$2" -v keysFile="$work/keys.txt" -f "$root/bench/key_timing.awk" \
    "$1" "$2" "$work/keys.txt"
}
echo
echo "== Key to launch: Left Ctrl + Left Alt + Q typed with xte into another program, to the launched"
echo "   program's first instruction (medians of $((rounds * per_round)) runs, in $rounds rounds taken in turn)"
traced_by="the test host"
[ -n "$real_program" ] && traced_by="QX_bench.exe, the same program with the recorder"
echo "$subject_exe, where its time goes (trace of $traced_by):"
breakdown "$work/runs_traced" "$work/subject.txt" | tee "$work/breakdown_subject.log" | grep -v '^total_ms='
echo "minimal launcher (the same hook library; one snapshot, CreateProcessA):"
breakdown "$work/runs_minimal" "$work/minimal.txt" | tee "$work/breakdown_minimal.log" | grep -v '^total_ms='
key_subject=$(awk '$1 == "run" { print ($3 - $2) / 1000 }' "$work/runs_subject" | median_of)
key_minimal=$(value total_ms <"$work/breakdown_minimal.log")
key_direct=$(sed -n 's/^run [0-9]*: \([0-9.]*\) ms.*/\1/p' "$work/direct.log" | median_of)
printf "  %-34s %8s ms\n" "$subject_exe" "$key_subject"
printf "  %-34s %8s ms\n" "minimal launcher" "$key_minimal"
printf "  %-34s %8s ms  (CreateProcessA to the first instruction, no key)\n" "direct start" "$key_direct"
key_ratio=$(ratio "$key_subject" "$key_minimal")
printf "  %-34s %8s     goal: within 1.1x\n" "ratio to the minimal launcher" "$key_ratio"
printf "  %-34s %8s\n" "ratio to the direct start" "$(ratio "$key_subject" "$key_direct")"

# Medians of "run <from> <to> ..." lines, in milliseconds, and how many there were.
run_median() {  # runs file
  awk '$1 == "run" { print ($3 - $2) / 1000 }' "$1" | median_of
}
run_count() {  # runs file
  grep -c '^run ' "$1"
}

key_arguments=n/a key_arguments_ratio=n/a key_front=n/a front_minimal=n/a key_front_ratio=n/a
key_scoped=n/a key_scoped_ratio=n/a
if [ -n "$real_program" ]; then
  key_arguments=$(run_median "$work/runs_arguments")
  key_arguments_ratio=$(ratio "$key_arguments" "$key_minimal")
  echo
  echo "== Key to launch with arguments: Left Ctrl + Left Alt + A, the probe with three arguments"
  echo "   (medians of $(run_count "$work/runs_arguments") runs, taken in the same rounds)"
  printf "  %-34s %8s ms\n" "QX.exe" "$key_arguments"
  printf "  %-34s %8s ms  (without arguments, above)\n" "minimal launcher" "$key_minimal"
  printf "  %-34s %8s     goal: within 1.1x\n" "ratio to the minimal launcher" "$key_arguments_ratio"

  key_scoped=$(run_median "$work/runs_scoped")
  key_scoped_plain=$(run_median "$work/runs_scoped_plain")
  key_scoped_ratio=$(ratio "$key_scoped" "$key_scoped_plain")
  echo
  echo "== Key to launch in scope: Left Ctrl + Left Alt + S, an entry with a NotIn list of ten programs,"
  echo "   in turns with the plain entry on Q, the program with a PauseWhenFront list of ten (medians"
  echo "   of $(run_count "$work/runs_scoped") and $(run_count "$work/runs_scoped_plain") runs, in the same rounds;"
  echo "   the lists' whole cost per press is engine_bench's scope_cost_us)"
  printf "  %-34s %8s ms\n" "QX.exe, scoped entry" "$key_scoped"
  printf "  %-34s %8s ms\n" "QX.exe, plain entry, same program" "$key_scoped_plain"
  printf "  %-34s %8s     goal: within 1.05x\n" "ratio to the plain entry" "$key_scoped_ratio"

  key_front=$(run_median "$work/runs_front")
  front_minimal=$(run_median "$work/runs_front_minimal")
  key_front_ratio=$(ratio "$key_front" "$front_minimal")
  echo
  echo "== Key to front: Left Ctrl + Left Alt + F typed into the key target, to the running front target's"
  echo "   window being the active one (only one copy, Front; medians of $(run_count "$work/runs_front") and"
  echo "   $(run_count "$work/runs_front_minimal") runs of $((rounds * per_round)), in the same rounds)"
  printf "  %-34s %8s ms\n" "QX.exe" "$key_front"
  printf "  %-34s %8s ms  (one snapshot, the window, SetForegroundWindow)\n" "minimal program" "$front_minimal"
  printf "  %-34s %8s     goal: within 1.1x\n" "ratio" "$key_front_ratio"
fi

echo
echo "== The window thread's longest turn of its message loop during 1000 presses with 20 launches"
printf "  %-34s %8s ms     goal: below 50 ms (message %s)\n" "longest stretch" "$stretch_ms" "$longest_message"
printf "  %-34s %8s ms     (the system's drawing and caret left out)\n" "longest turn of the program's work" \
  "$own_stretch_ms"

# ---------------------------------------------------------------- memory
echo
echo "== Working set and handles of $subject_exe"
ws_start=$(echo "$after_first" | value ws_kb)
ws_presses=$(echo "$after_presses" | value ws_kb)
handles_start=$(echo "$after_first" | value handles)
handles_presses=$(echo "$after_presses" | value handles)
memory_line() {  # caption, stats
  printf "  %-34s %8s KB working set, %6s KB private, %4s handles\n" "$1" "$(echo "$2" | value ws_kb)" \
    "$(echo "$2" | value private_kb)" "$(echo "$2" | value handles)"
}
memory_line "after start-up" "$after_start"
memory_line "after the first launch" "$after_first"
memory_line "after 1000 presses (20 launch)" "$after_presses"
ws_growth=$((ws_presses - ws_start))
handle_growth=$((handles_presses - handles_start))
printf "  %-34s %+8d KB, %+d handles     goal: flat\n" "growth over the 1000 presses" "$ws_growth" "$handle_growth"

# ---------------------------------------------------------------- idle CPU
cpu_pct() {  # key of the CPU time figure
  awk -v c0="$(echo "$after_start" | value "$1")" -v c1="$(echo "$after_idle" | value "$1")" \
    -v t0="$(echo "$after_start" | value at_us)" -v t1="$(echo "$after_idle" | value at_us)" \
    'BEGIN { printf "%.2f", (c1 - c0) * 100 / (t1 - t0) }'
}
idle_platform=$(cpu_pct cpu_us)
idle_host=$(cpu_pct host_cpu_us)
idle_pct=$(awk -v a="$idle_platform" -v b="$idle_host" 'BEGIN { printf "%.2f", (a > b ? a : b) }')
echo
echo "== CPU time of the idle $subject_exe over 30 s${real_program:+, ShowStatus on}"
printf "  %-34s %8s %% of one core\n" "GetProcessTimes" "$idle_platform"
printf "  %-34s %8s %% of one core (also the time of ended threads)\n" "host's count of the same process" "$idle_host"
printf "  %-34s %8s %% of one core     goal: below 0.5 %%\n" "idle CPU (the larger)" "$idle_pct"

echo
echo "measured=$subject_exe startup_ms=$start_qx startup_ratio=$start_ratio key_launch_ms=$key_subject" \
  "key_launch_ratio=$key_ratio minimal_launcher_ms=$key_minimal direct_start_ms=$key_direct" \
  "key_arguments_ms=$key_arguments key_arguments_ratio=$key_arguments_ratio key_front_ms=$key_front" \
  "minimal_front_ms=$front_minimal key_front_ratio=$key_front_ratio key_scoped_ms=$key_scoped" \
  "key_scoped_ratio=$key_scoped_ratio" \
  "ws_growth_kb=$ws_growth handle_growth=$handle_growth idle_cpu_pct=$idle_pct longest_stretch_ms=$stretch_ms own_turn_ms=$own_stretch_ms"
