#!/usr/bin/env bash
# Builds the saver and runs it: with /s, or with the arguments given. Without a
# display that answers, the saver runs on a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target orvella --parallel "$(nproc)"

saver=build/toolkit/linux/orvella
args=("$@")
[[ ${#args[@]} -gt 0 ]] || args=(/s)

if [[ -n ${DISPLAY:-} ]] && timeout 5 xdpyinfo >/dev/null 2>&1; then
  exec "$saver" "${args[@]}"
fi

# Xvfb picks a free display and writes its number, once it accepts clients.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 100); do
  [[ -s $number_file ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
number=$(<"$number_file")
[[ -n $number ]] || { echo "Xvfb did not start" >&2; exit 1; }

echo "no display: running the saver on a virtual display :$number (Xvfb); press Ctrl-C to stop" >&2
DISPLAY=":$number" "$saver" "${args[@]}"
