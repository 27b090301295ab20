#!/usr/bin/env bash
# What the saver costs on a virtual display: CPU of the saver and of the X
# server during star flight and during the data display, frames a second of
# the data display, peak memory, start to first frame (and, in the same run,
# a bare Qt window's start to its first picture) and key to end, at
# 1920x1080 and 3840x2160.
#
#   bash scripts/measure.sh [path/to/orvella [path/to/orvella_bare_window]]
#
# The program defaults to build-test/toolkit/linux/orvella, the bare window to
# tests/orvella_bare_window of the program's build folder.
#
# Needs Xvfb, xdotool and python3. Other load on the machine shows in the
# figures: run it on a quiet machine.
set -euo pipefail

program=$(realpath "${1:-build-test/toolkit/linux/orvella}")
bare=$(realpath "${2:-$(dirname "$program")/../../tests/orvella_bare_window}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)

# Reads pixels off the screen through Xlib: a few rows, not a whole screenshot,
# so that looking costs the X server next to nothing.
cat >"$work/look.py" <<'EOF'
import ctypes, sys, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x.XGetPixel.restype = ctypes.c_ulong
x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x.XDestroyImage.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(display)

def pixels(left, top, width, height):
    image = x.XGetImage(display, root, left, top, width, height, 0xFFFFFFFF, 2)
    rows = [[x.XGetPixel(image, i, j) & 0xFFFFFF for i in range(width)] for j in range(height)]
    x.XDestroyImage(image)
    return rows

def ticker_edge(width):
    # The fact lines run in the top 15 rows, in white, above the disc.
    band = pixels(0, 0, width, 15)
    columns = [i for i in range(width) if any(row[i] == 0xFFFFFF for row in band)]
    return columns[0] if columns else -1

mode, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
if mode == "first-frame":
    # The form's grey beside the disc and black at its centre.
    started = float(sys.argv[4])
    while time.time() - started < 30 and not (pixels(5, height // 2, 1, 1)[0][0] == 0x0F0F0F and
               pixels(width // 2, height // 2, 1, 1)[0][0] == 0):
        time.sleep(0.002)
    print(f"{time.time() - started:.3f}")
elif mode == "ticker-in":
    while not 0 < ticker_edge(width) < width - 40:
        time.sleep(0.1)
elif mode == "ticker":
    print(f"{time.time():.4f} {ticker_edge(width)}")
EOF

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Percent of one core that each of two processes used over the next $3 seconds.
cpu_over() {
  local a0 b0 t0 t1
  a0=$(cpu_ticks "$1"); b0=$(cpu_ticks "$2"); t0=$(date +%s.%N)
  sleep "$3"
  t1=$(date +%s.%N)
  awk -v a="$(( $(cpu_ticks "$1") - a0 ))" -v b="$(( $(cpu_ticks "$2") - b0 ))" \
      -v s="$(echo "$t1 - $t0" | bc)" -v hz="$ticks" \
      'BEGIN { printf "%.1f %.1f", 100 * a / hz / s, 100 * b / hz / s }'
}

measure() {
  local width=$1 height=$2
  local folder="$work/$width" xvfb saver started first bare_first flight data t0 e0 t1 e1 fps hwm
  local key_ms
  mkdir -p "$folder"
  # The server picks a free display number and writes it out once it listens.
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$folder/display" \
    >/dev/null 2>&1 &
  xvfb=$!
  until [[ -s $folder/display ]]; do sleep 0.1; done
  export DISPLAY=":$(cat "$folder/display")"
  until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done
  cp "$program" "$folder/orvella"
  # The bare window first, from the same kind of copy, while nothing else runs.
  cp "$bare" "$folder/bare"
  started=$(date +%s.%N)
  "$folder/bare" >/dev/null 2>&1 &
  local window=$!
  bare_first=$(python3 "$work/look.py" first-frame "$width" "$height" "$started")
  kill "$window"
  wait "$window" 2>/dev/null || true
  printf '[Section]\n惑星ﾃﾞｰﾀ= 1\nBGM区分= 0\n' >"$folder/Orvella.ini"

  started=$(date +%s.%N)
  LANG=C.UTF-8 "$folder/orvella" /s >"$folder/log" 2>&1 &
  saver=$!
  first=$(python3 "$work/look.py" first-frame "$width" "$height" "$started")
  if ! kill -0 "$saver" 2>/dev/null; then
    echo "the saver ended before its first frame:" >&2
    cat "$folder/log" >&2
    kill "$xvfb"
    exit 1
  fi
  sleep 0.3
  flight=$(cpu_over "$saver" "$xvfb" 4)

  python3 "$work/look.py" ticker-in "$width" "$height"
  sleep 0.5
  read -r t0 e0 < <(python3 "$work/look.py" ticker "$width" "$height")
  data=$(cpu_over "$saver" "$xvfb" 10)
  read -r t1 e1 < <(python3 "$work/look.py" ticker "$width" "$height")
  fps=$(awk -v d="$((e0 - e1))" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.1f", d / 2 / (t1 - t0) }')
  hwm=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$saver/status")

  local k0 k1
  k0=$(date +%s%N)
  xdotool key space
  wait "$saver" || true
  k1=$(date +%s%N)
  key_ms=$(( (k1 - k0) / 1000000 ))
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true

  read -r fs fx <<<"$flight"
  read -r ds dx <<<"$data"
  printf '%-10s %8s %8s %8s %8s %7s %9s %11s %9s %9s\n' "${width}x${height}" "$fs" "$fx" "$ds" \
    "$dx" "$fps" "$hwm" "$first" "$bare_first" "$key_ms"
}

printf '%-10s %8s %8s %8s %8s %7s %9s %11s %9s %9s\n' "" "flight" "flight" "data" "data" "data" \
  "peak RSS" "start to" "bare Qt" "key to"
printf '%-10s %8s %8s %8s %8s %7s %9s %11s %9s %9s\n' "screen" "saver %" "X %" "saver %" "X %" \
  "fps" "MB" "1st frame s" "window s" "end ms"
measure 1920 1080
measure 3840 2160
