# Key-to-launch figures of one launcher from its runs and trace files.
# Input files, each line "<what> <microseconds since 1970>":
#   runs:     "run <typed> <probe start> <seen>"  typed: host clock just before
#             xte pressed the main key; probe start: the launched program's
#             first instruction; seen: host clock once its record was found
#   launcher: the launcher's trace (received, decided, snapshot, begun, created);
#             "begun" only where another thread creates the process
#   keys:     the focused program's trace (key<code>)
# Prints the median of each segment of the road, then "total_ms=..." last.
function median(values, n,    i, j, t) {
  for (i = 2; i <= n; i++)
    for (j = i; j > 1 && values[j - 1] > values[j]; j--) { t = values[j]; values[j] = values[j - 1]; values[j - 1] = t }
  return n ? values[int((n + 1) / 2)] : 0
}
FILENAME == runsFile && $1 == "run" { runs++; typed[runs] = $2; probe[runs] = $3; seen[runs] = $4; next }
FILENAME == keysFile && $1 == "key81" { keyCount++; keyAt[keyCount] = $2; next }
FILENAME == traceFile { marks++; what[marks] = $1; at[marks] = $2; next }
END {
  for (r = 1; r <= runs; r++) {
    created = 0
    for (m = 1; m <= marks; m++) if (what[m] == "created" && at[m] >= typed[r]) { created = m; break }
    if (!created) continue
    # The main key's press is the first key event after it was typed; the
    # launcher may take its release and others before the creation returns.
    received = 0; decided = 0; snapshot = 0; begun = 0
    for (m = 1; m < created; m++) if (what[m] == "received" && at[m] >= typed[r]) { received = m; break }
    if (!received) continue
    for (m = received; m < created; m++) {
      if (!decided && what[m] == "decided") decided = m
      if (!snapshot && what[m] == "snapshot") snapshot = m
      if (!begun && what[m] == "begun") begun = m
    }
    if (!decided) decided = received
    n++
    total[n] = (probe[r] - typed[r]) / 1000
    toReceived[n] = (at[received] - typed[r]) / 1000
    toDecided[n] = (at[decided] - at[received]) / 1000
    toSnapshot[n] = snapshot ? (at[snapshot] - at[decided]) / 1000 : 0
    checked = snapshot ? snapshot : decided
    toBegun[n] = begun ? (at[begun] - at[checked]) / 1000 : 0
    toCreated[n] = (at[created] - at[begun ? begun : checked]) / 1000
    toProbe[n] = (probe[r] - at[created]) / 1000
    snapshots += snapshot ? 1 : 0
    # Launches this press caused: up to the next press, or 1.5 s.
    until = r < runs ? typed[r + 1] : typed[r] + 1500000
    for (m = created; m <= marks && at[m] < until; m++) launches += what[m] == "created"
    for (k = 1; k <= keyCount; k++) if (keyAt[k] >= typed[r]) { focused[++nFocused] = (keyAt[k] - typed[r]) / 1000; break }
    if (probe[r] > seen[r]) clockLate++
  }
  if (!n) { print "no launch found in the trace"; print "total_ms=-1"; exit }
  minFocused = nFocused ? focused[1] : 0
  for (k = 2; k <= nFocused; k++) if (focused[k] < minFocused) minFocused = focused[k]
  printf "  runs with a launch           %d of %d; process snapshots taken in %d; launches per press %.1f\n", \
         n, runs, snapshots, launches / n
  printf "  typed -> message received    %8.1f ms\n", median(toReceived, n)
  printf "  -> decision made             %8.1f ms\n", median(toDecided, n)
  printf "  -> snapshot taken            %8.1f ms\n", median(toSnapshot, n)
  printf "  -> creating thread took it   %8.1f ms\n", median(toBegun, n)
  printf "  -> CreateProcessA returned   %8.1f ms\n", median(toCreated, n)
  printf "  -> launched program started  %8.1f ms\n", median(toProbe, n)
  printf "  typed -> launched program    %8.1f ms (median of the totals)\n", median(total, n)
  printf "  clock check: the focused program got the key %.1f ms after it was typed at the earliest (>= 0),\n", minFocused
  printf "  and %d launch time(s) lie after the host saw them (0): %s\n", clockLate + 0, \
         (minFocused >= 0 && !clockLate) ? "one clock" : "CLOCKS DISAGREE"
  printf "total_ms=%.1f\n", median(total, n)
}
