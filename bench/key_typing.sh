# shellcheck shell=bash disable=SC2154,SC2034  # probe_time and front_trace are program_bench.sh's; loop counters
# Sourced by program_bench.sh: the key combinations it types with xte, and
# the timing of the launches and the windows brought to the front that they cause.

# Types Left Ctrl + Left Alt + $3 (default q) $2 times; appends "run <typed> <probe start> <seen>" lines to $1.
time_key_launches() {
  local out=$1 count=$2 key=${3:-q} run typed started
  for run in $(seq 1 "$count"); do
    rm -f "$probe_time"
    xte 'keydown Control_L' 'usleep 30000' 'keydown Alt_L' 'usleep 60000'
    typed=$(now_us)
    xte "keydown $key" 'usleep 100000' "keyup $key" 'keyup Alt_L' 'keyup Control_L'
    if wait_for_file 50 "$probe_time"; then
      started=$(tr -d '\r\n' <"$probe_time")
      echo "run $typed $started $(now_us)" >>"$out"
    fi
    sleep 0.3
  done
}

# The first time the front target became active at or after a time, if it did.
front_activated() {  # microseconds
  tr -d '\0' <"$front_trace" | awk -v from="$1" '$1 == "active" && $2 >= from { print $2; exit }'
}

# With the key target in front, types Left Ctrl + Left Alt + F $2 times;
# appends "run <typed> <front target active>" lines to $1.
time_key_fronts() {
  local out=$1 count=$2 run typed activated i
  for run in $(seq 1 "$count"); do
    focus_target
    xte 'keydown Control_L' 'usleep 30000' 'keydown Alt_L' 'usleep 60000'
    typed=$(now_us)
    xte 'keydown f' 'usleep 100000' 'keyup f' 'keyup Alt_L' 'keyup Control_L'
    activated=""
    for i in $(seq 1 30); do
      activated=$(front_activated "$typed")
      [ -n "$activated" ] && break
      sleep 0.1
    done
    [ -n "$activated" ] && echo "run $typed $activated" >>"$out"
    sleep 0.2
  done
  focus_target
}

# The probe's combination: three presses, one launch.
type_launch() {
  xte 'keydown Control_L' 'usleep 20000' 'keydown Alt_L' 'usleep 40000' 'keydown q' 'usleep 60000' 'keyup q' \
    'keyup Alt_L' 'keyup Control_L' 'usleep 150000'
}

# 1000 fresh key presses: 20 rounds of 47 keys that select nothing, then the
# probe's combination.
type_thousand() {
  local round keys=() k
  for k in a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 a b c d e f g h i j k; do
    keys+=("key $k" "usleep 4000")
  done
  for round in $(seq 1 20); do
    xte "${keys[@]}"
    type_launch
  done
}
