#!/usr/bin/env bash
# Runs the saver for a long while on a virtual display with an MP3 looping and
# watches what it holds: its resident memory, its open file descriptors and its
# threads, and the X server's resident memory, sampled every five seconds. At
# the end it prints the first, last, least and greatest of each and whether it
# stayed flat, and how much sound was heard; it fails when one of them grew or
# the saver did not last.
#
#   bash scripts/soak.sh [minutes] [path/to/orvella]   (default 30, build-test/toolkit/linux/orvella)
#
# Flat means: after the first quarter of the run (the first pass of the
# scenes, the first restarts of the music), the least value of the last
# quarter is no higher than the greatest of the second quarter, give or take
# 2 MB of memory. A leak of any size shows once the run is long enough.
# Needs Xvfb, xdotool, sox, lame and python3.
set -euo pipefail

minutes=${1:-30}
program=$(realpath "${2:-build-test/toolkit/linux/orvella}")
interval=5
work=$(mktemp -d)
xvfb=""
saver=""
cleanup() {
  [[ -n $saver ]] && kill "$saver" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Ten seconds of tone, so that the one-second repeat timer starts it again
# every ten seconds or so: each restart is a stop and a play of the file.
mkdir -p "$work/my music"
sox -n -r 44100 -c 2 -b 16 "$work/tone.wav" synth 10 sine 440 gain -6
lame --quiet -b 192 "$work/tone.wav" "$work/my music/tone.mp3"
cp "$program" "$work/orvella"
printf '[Section]\r\n惑星ﾃﾞｰﾀ= 1\r\nBGM区分= 2\r\nBGMﾌｧｲﾙ=%s\r\n' "$work/my music/tone.mp3" \
  >"$work/Orvella.ini"

# SDL's disk driver writes what the saver plays into a pipe; this counts the
# seconds written and the seconds in which the tone was loud.
mkfifo "$work/sound"
python3 - "$work/sound" >"$work/heard" <<'EOF' &
import array, sys
second = 44100 * 4
written = loud = 0
with open(sys.argv[1], "rb") as pipe:
    while block := pipe.read(second):
        samples = array.array("h", block)
        written += len(block) / second
        if sum(abs(s) for s in samples[::50]) / max(1, len(samples[::50])) > 3000:
            loud += 1
print(f"{written:.0f} {loud}")
EOF
listener=$!

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [[ -s $work/display ]]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done

LANG=C.UTF-8 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound" "$work/orvella" /s \
  >"$work/log" 2>&1 &
saver=$!
until xdotool search --onlyvisible --name '^Orvella_Main$' >/dev/null 2>&1; do
  kill -0 "$saver" 2>/dev/null || { echo "the saver ended at once:" >&2; cat "$work/log" >&2; exit 1; }
  sleep 0.2
done

kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$2/status"; }
# What the saver holds open and which threads it runs, one a line, so that a
# change can be told by name.
holdings() {
  for fd in /proc/"$saver"/fd/*; do echo "fd $(readlink "$fd")"; done 2>/dev/null
  for task in /proc/"$saver"/task/*; do echo "thread $(cat "$task/comm")"; done 2>/dev/null
}
started=$SECONDS
echo "seconds rss_kb fds threads x_rss_kb" >"$work/samples"
holdings | sort >"$work/held"
while (( SECONDS - started < minutes * 60 )); do
  kill -0 "$saver" 2>/dev/null || break
  fds=$(find "/proc/$saver/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
  echo "$((SECONDS - started)) $(kb VmRSS "$saver") $fds $(kb Threads "$saver") $(kb VmRSS "$xvfb")" \
    >>"$work/samples"
  holdings | sort >"$work/held.now"
  if ! cmp -s "$work/held" "$work/held.now"; then
    echo "at $((SECONDS - started)) s:" \
      $(comm -23 "$work/held" "$work/held.now" | sed 's/^/-/') \
      $(comm -13 "$work/held" "$work/held.now" | sed 's/^/+/') >>"$work/changes"
    mv "$work/held.now" "$work/held"
  fi
  sleep "$interval"
done

lasted=1
kill -0 "$saver" 2>/dev/null || lasted=0
if (( lasted )); then
  xdotool key x
  for _ in $(seq 50); do kill -0 "$saver" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$saver" 2>/dev/null && { echo "the saver did not end on a key" >&2; lasted=0; }
fi
wait "$saver" 2>/dev/null || true
saver=""
# A saver that never opened its sound leaves the listener waiting for a writer.
kill -0 "$listener" 2>/dev/null && { timeout 2 bash -c ": >'$work/sound'" || true; }
wait "$listener" 2>/dev/null || true

# The first changes of what the saver held, then the figures.
[[ -s $work/changes ]] && { echo "descriptors and threads that came or went:"; head -20 "$work/changes"; }
awk -v lasted="$lasted" -v heard="$(cat "$work/heard" 2>/dev/null)" '
  NR == 1 { for (c = 2; c <= NF; c++) name[c] = $c; next }
  { n++; for (c = 2; c <= NF; c++) v[n, c] = $c; t = $1 }
  END {
    if (n < 8) { print "too few samples: " n; exit 1 }
    q = int(n / 4); failed = 0
    printf "%d samples over %d s\n", n, t
    printf "%-10s %10s %10s %10s %10s %8s\n", "", "first", "last", "min", "max", "flat"
    for (c = 2; c <= 5; c++) {
      lo = hi = v[1, c]; early = 0; late = -1
      for (i = 1; i <= n; i++) {
        if (v[i, c] < lo) lo = v[i, c]
        if (v[i, c] > hi) hi = v[i, c]
        if (i > q && i <= 2 * q && v[i, c] > early) early = v[i, c]
        if (i > 3 * q && (late < 0 || v[i, c] < late)) late = v[i, c]
      }
      slack = name[c] ~ /_kb$/ ? 2048 : 0
      flat = late <= early + slack
      if (!flat) failed = 1
      printf "%-10s %10d %10d %10d %10d %8s\n", name[c], v[1, c], v[n, c], lo, hi, flat ? "yes" : "NO"
    }
    split(heard, h, " ")
    printf "sound: %d s written, %d s of them loud\n", h[1], h[2]
    if (!lasted) { print "the saver did not last the run"; failed = 1 }
    print failed ? "FAIL" : "PASS"
    exit failed
  }' "$work/samples"
