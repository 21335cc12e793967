#!/usr/bin/env bash
# The memory and wall time of `tallowick --ringtone` by the number of songs at once: 8
# different 3-minute songs (jobs_songs.sh: 44.1 kHz stereo MP3, 192 kbit/s) made into M4R
# ringtones with --jobs 1, 2, 4 and 8, and told with --dry-run (the analysis alone) with the
# same numbers. The encoder tool av runs as a process of its own for each export, so the
# memory is that of the whole process tree: the resident memory (VmRSS) of tallowick and
# of every process under it is summed every 20 ms and the largest sum is kept (what the
# user pays at once; shared library pages count in each process). Medians of RUNS runs,
# and the growth per added job: (peak(N) - peak(1)) / (N - 1).
#   bench/cli/ringtone_jobs_memory.sh TALLOWICK_BINARY [RUNS [SONG_FOLDER]]
set -euo pipefail
binary=$(realpath "${1:?the tallowick binary}")
runs=${2:-3}
songs=${3:-/tmp/tallowick-jobs-songs}
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/jobs_songs.sh" "$songs"
work=$(mktemp -d /tmp/tallowick-jobs-memory.XXXXXX)
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config"

# The summed VmRSS in kB of process $1 and every process under it.
tree_rss() {
  awk -v root="$1" '
    FNR == 1 { pid = FILENAME; sub("/proc/", "", pid); sub("/status", "", pid) }
    /^PPid:/ { parent[pid] = $2 }
    /^VmRSS:/ { rss[pid] = $2 }
    END {
      total = 0
      for (p in parent) {
        q = p
        while (q != "" && q != 0 && q != root) q = parent[q]
        if (q == root) total += rss[p]
      }
      print total
    }' /proc/[0-9]*/status 2>/dev/null
}

# Prints "PEAK_MB SECONDS" of one run of tallowick with the arguments given.
measure() {
  local start end pid peak=0 now
  rm -rf "$work/out"
  mkdir -p "$work/out"
  start=$(date +%s.%N)
  HOME=$work/home XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
    "$binary" --ringtone -q "$@" "$songs"/song*.mp3 >/dev/null 2>"$work/errors" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && [ -e "/proc/$pid/status" ] \
    && ! grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null; do
    now=$(tree_rss "$pid")
    [ "${now:-0}" -gt "$peak" ] && peak=$now
    sleep 0.02
  done
  wait "$pid" || { cat "$work/errors" >&2; echo "tallowick failed: $*" >&2; exit 1; }
  end=$(date +%s.%N)
  awk -v p="$peak" -v s="$start" -v e="$end" 'BEGIN {printf "%.1f %.2f\n", p / 1024, e - s}'
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

printf '%-12s %5s %10s %10s %14s\n' run jobs peak_MB wall_s per_job_MB
for mode in export dry-run; do
  base=0
  for jobs in 1 2 4 8; do
    peaks=() walls=()
    for _ in $(seq "$runs"); do
      if [ "$mode" = export ]; then
        read -r p w < <(measure -f m4r -o "$work/out" --replace --jobs "$jobs")
      else
        read -r p w < <(measure --dry-run --jobs "$jobs")
      fi
      peaks+=("$p") walls+=("$w")
    done
    p=$(printf '%s\n' "${peaks[@]}" | median)
    w=$(printf '%s\n' "${walls[@]}" | median)
    [ "$jobs" = 1 ] && base=$p
    growth=$(awk -v a="$p" -v b="$base" -v n="$jobs" 'BEGIN {if (n == 1) print "-"; else printf "%.1f", (a - b) / (n - 1)}')
    printf '%-12s %5s %10s %10s %14s\n' "$mode" "$jobs" "$p" "$w" "$growth"
  done
done
