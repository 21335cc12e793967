#!/usr/bin/env bash
# The memory of the window with a long file open, against the same window with a 3-minute
# song: each file is given to the window on its command line (offscreen, no sound server),
# the window is left until the levels and the song's analysis are done (at least 20 s, then
# until it uses under 2 % of a core over 3 s; the whole of a 10-hour file is
# analysed, which takes minutes), then its resident memory (VmRSS) and its peak (VmHWM)
# are read from /proc. The files are made by long_mp3.sh
# (a tone, 32 kbit/s mono, no Xing frame): 3 minutes, 60 minutes, 10 hours.
#   bench/analysis/analysis_memory.sh TALLOWICK_BINARY [RUNS]   (medians of RUNS, 3 unless given)
set -euo pipefail
binary=$(realpath "${1:?the tallowick binary}")
runs=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/tallowick-analysis-memory.XXXXXX)
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
for minutes in 3 60 600; do bash "$here/../app/long_mp3.sh" "$work/$minutes.mp3" "$minutes"; done

# The processor time (clock ticks) a process has used.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Prints "VmRSS VmHWM" in MB of the window once it has analysed the file.
measure() {
  HOME=$work/home XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
    PULSE_SERVER=unix:$work/no-sound-server "$binary" "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep 20
  local before now
  before=$(ticks "$pid")
  for _ in $(seq 600); do
    sleep 3
    now=$(ticks "$pid")
    [ $((now - before)) -lt 5 ] && break
    before=$now
  done
  awk '/^VmRSS:/ {rss = $2} /^VmHWM:/ {hwm = $2} END {printf "%.1f %.1f\n", rss / 1024, hwm / 1024}' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

mkdir -p "$work/home" "$work/config"
printf '%-10s %12s %10s %14s %12s\n' file resident_MB peak_MB resident_over peak_over
base_rss=0 base_hwm=0
for minutes in 3 60 600; do
  rss=() hwm=()
  for _ in $(seq "$runs"); do
    read -r r h < <(measure "$work/$minutes.mp3")
    rss+=("$r") hwm+=("$h")
  done
  r=$(printf '%s\n' "${rss[@]}" | median)
  h=$(printf '%s\n' "${hwm[@]}" | median)
  if [ "$minutes" = 3 ]; then base_rss=$r base_hwm=$h; fi
  printf '%-10s %12s %10s %14s %12s\n' "${minutes}min" "$r" "$h" \
    "$(awk -v a="$r" -v b="$base_rss" 'BEGIN {printf "%+.1f", a - b}')" \
    "$(awk -v a="$h" -v b="$base_hwm" 'BEGIN {printf "%+.1f", a - b}')"
done
