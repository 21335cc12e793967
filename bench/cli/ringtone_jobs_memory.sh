#!/usr/bin/env bash
# The memory and wall time of `tallowick --ringtone` by the number of songs at once: 8
# different 3-minute songs (jobs_songs.sh: 44.1 kHz stereo MP3, 192 kbit/s) made into M4R
# ringtones with --jobs 1, 2, 4 and 8, and told with --dry-run (the analysis alone) with the
# same numbers. The encoder tool av runs as a process of its own for each export, so the
# memory is that of the whole process tree: the resident memory (VmRSS) of tallowick and
# of every process under it is summed every 20 ms and the largest sum is kept; library
# pages shared by the processes count once in each there. Beside it the same for the
# proportional share (Pss), where a shared page counts once in all: what the machine pays.
# Medians of RUNS runs, and the growth per added job: (peak(N) - peak(1)) / (N - 1).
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

# "RSS PSS" in kB of process $1 and every process under it: the summed resident memory
# (VmRSS), and the summed proportional share (Pss of smaps_rollup), where a page shared by
# several processes (the FFmpeg libraries' code in tallowick and in each av) counts once
# in all, divided among them.
tree_memory() {
  # Processes may end while they are read: cat skips them, awk reads what was there.
  local pids
  pids=$(cat /proc/[0-9]*/status 2>/dev/null | awk -v root="$1" '
    /^Pid:/ { pid = $2 }
    /^PPid:/ { parent[pid] = $2 }
    END {
      for (p in parent) {
        q = p
        while (q != "" && q != 0 && q != root) q = parent[q]
        if (q == root) print p
      }
    }')
  local files=() p
  for p in $pids; do files+=("/proc/$p/smaps_rollup"); done
  cat "${files[@]}" 2>/dev/null | awk '/^Rss:/ {rss += $2} /^Pss:/ {pss += $2} END {print rss + 0, pss + 0}'
}

# Prints "PEAK_RSS_MB PEAK_PSS_MB SECONDS" of one run of tallowick with the arguments given.
measure() {
  local start end pid peak=0 peakShare=0 rss share
  rm -rf "$work/out"
  mkdir -p "$work/out"
  start=$(date +%s.%N)
  HOME=$work/home XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
    "$binary" --ringtone -q "$@" "$songs"/song*.mp3 >/dev/null 2>"$work/errors" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && [ -e "/proc/$pid/status" ] \
    && ! grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null; do
    read -r rss share < <(tree_memory "$pid" || true)
    [ "${rss:-0}" -gt "$peak" ] && peak=$rss
    [ "${share:-0}" -gt "$peakShare" ] && peakShare=$share
    sleep 0.02
  done
  wait "$pid" || { cat "$work/errors" >&2; echo "tallowick failed: $*" >&2; exit 1; }
  end=$(date +%s.%N)
  awk -v p="$peak" -v q="$peakShare" -v s="$start" -v e="$end" 'BEGIN {printf "%.1f %.1f %.2f\n", p / 1024, q / 1024, e - s}'
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# The growth per added job against the run with one job.
growth() { awk -v a="$1" -v b="$2" -v n="$3" 'BEGIN {if (n == 1) print "-"; else printf "%.1f", (a - b) / (n - 1)}'; }

printf '%-8s %4s %9s %9s %9s %9s %8s\n' run jobs rss_MB rss/job pss_MB pss/job wall_s
for mode in export dry-run; do
  baseRss=0 basePss=0
  for jobs in 1 2 4 8; do
    rssPeaks=() pssPeaks=() walls=()
    for _ in $(seq "$runs"); do
      if [ "$mode" = export ]; then
        read -r r p w < <(measure -f m4r -o "$work/out" --replace --jobs "$jobs")
      else
        read -r r p w < <(measure --dry-run --jobs "$jobs")
      fi
      rssPeaks+=("$r") pssPeaks+=("$p") walls+=("$w")
    done
    r=$(printf '%s\n' "${rssPeaks[@]}" | median)
    p=$(printf '%s\n' "${pssPeaks[@]}" | median)
    w=$(printf '%s\n' "${walls[@]}" | median)
    [ "$jobs" = 1 ] && baseRss=$r basePss=$p
    printf '%-8s %4s %9s %9s %9s %9s %8s\n' "$mode" "$jobs" "$r" "$(growth "$r" "$baseRss" "$jobs")" \
      "$p" "$(growth "$p" "$basePss" "$jobs")" "$w"
  done
done
