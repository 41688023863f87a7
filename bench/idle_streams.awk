# idle_streams.awk: was a playback stream open while the saver was silent?
#   awk -v trace=TRACE -v sizes=SIZES -v events=EVENTS -v from=S -v to=S -f idle_streams.awk
# TRACE is the run's LINKWISE_TRACE; SIZES holds "SECONDS BYTES" lines, the
# trace's size sampled every tenth of a second; EVENTS holds "SECONDS LINE"
# lines of `pactl subscribe` on the run's own sound server. Times are
# seconds on one clock; only gaps inside [from, to] are judged.
#
# The trace is written in blocks, so a tick's time is the moment its block
# appeared, less 100 ms for each tick after it in that block. A cue's end is
# the tick its notification came before, the next cue the tick that started
# it. Between the two, from 2 s after the end until 0.5 s before the next cue
# (what the tick times may be off by), no playback stream may be open.
function fail(what) { print "idle_streams: " what > "/dev/stderr"; exit 1 }
BEGIN {
  ns = 0
  while ((getline line < sizes) > 0) { split(line, f, " "); st[ns] = f[1] + 0; sz[ns] = f[2] + 0; ns++ }
  if (ns == 0) fail("no size samples in " sizes)

  off = 0; nt = 0; nev = 0
  while ((getline line < trace) > 0) {
    off += length(line) + 1
    if (line !~ /^\{"type":"tick"/) continue
    if (!match(line, /"n":[0-9]+/)) continue
    n = substr(line, RSTART + 4, RLENGTH - 4) + 0
    tick[nt] = n; tend[nt] = off
    s = index(line, "\"events\":["); e = index(line, "],\"state\"")
    evs = (s && e > s) ? substr(line, s, e - s) : ""
    # A notification comes before the tick, a cue inside it: a tick with both
    # ends one cue and starts the next.
    if (index(evs, "{\"notify\":1}")) { kind[nev] = "end"; at[nev] = nt; nev++ }
    if (index(evs, "{\"cue\":")) { kind[nev] = "cue"; at[nev] = nt; nev++ }
    nt++
  }
  if (nt == 0) fail("no ticks in " trace)

  # When each tick appeared: the first sample that holds its whole line.
  i = 0
  for (k = 0; k < nt; k++) {
    while (i < ns && sz[i] < tend[k]) i++
    seen[k] = i < ns ? st[i] : -1
  }
  for (k = nt - 1; k >= 0; k--) {
    if (seen[k] < 0) { t[k] = -1; continue }
    t[k] = (k + 1 < nt && seen[k + 1] == seen[k]) ? t[k + 1] - 0.1 : seen[k]
  }

  # The sound server's playback streams over time.
  nch = 0
  while ((getline line < events) > 0) {
    if (line !~ /on sink-input/) continue
    split(line, f, " ")
    if (line ~ /'new'/) { ct[nch] = f[1] + 0; cd[nch] = 1; nch++ }
    else if (line ~ /'remove'/) { ct[nch] = f[1] + 0; cd[nch] = -1; nch++ }
  }

  gaps = 0; judged = 0; openIdle = 0; worstClose = -1; opens = 0; openTotal = 0
  for (j = 0; j < nev; j++) {
    if (kind[j] != "end") continue
    te = t[at[j]]
    if (te < 0 || te < from || te > to) continue
    tc = to
    for (q = j + 1; q < nev; q++) if (kind[q] == "cue") { tc = t[at[q]]; break }
    if (tc < 0) tc = to
    if (tc > to) tc = to
    gaps++
    a = te + 2; b = tc - 0.5
    if (b > a) judged++
    # Replay the streams: when the last one went after the end, and how long
    # one stayed open inside [a, b].
    cnt = 0; closedAt = -1; last = -1e18
    for (c = 0; c < nch; c++) {
      x = ct[c]
      if (b > a && cnt > 0) { lo = last > a ? last : a; hi = x < b ? x : b; if (hi > lo) openIdle += hi - lo }
      cnt += cd[c]; last = x
      if (x > te && x <= tc && cnt == 0 && closedAt < 0) closedAt = x
    }
    if (b > a && cnt > 0) { lo = last > a ? last : a; if (b > lo) openIdle += b - lo }
    if (closedAt >= 0 && closedAt - te > worstClose) worstClose = closedAt - te
  }
  cnt = 0; last = from
  for (c = 0; c < nch; c++) {
    tc = ct[c] < from ? from : (ct[c] > to ? to : ct[c])
    if (cnt > 0) openTotal += tc - last
    if (cd[c] > 0 && ct[c] >= from && ct[c] <= to) opens++
    cnt += cd[c]; last = tc
  }
  if (cnt > 0 && last < to) openTotal += to - last

  printf "playback stream open %.1f s of %.0f s, opened %d times; %d cue ends, %d silences of over 2.5 s: ", \
    openTotal, to - from, opens, gaps, judged
  if (worstClose >= 0) printf "closed at most %.2f s after an end, ", worstClose
  printf "open %.2f s in them (%s)\n", openIdle, (openIdle > 0 ? "too long" : "ok")
}
