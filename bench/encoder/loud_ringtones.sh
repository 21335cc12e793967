#!/bin/bash
# "Make it loud" on real masters: for each track, a 30-second ringtone at 00:00:30 as
# M4R, Ogg and MP3 (each without and with "Fade in and out") and AMR, written by av with
# and without -loudness -14. Prints, per track and kind, the integrated loudness and the
# true peak of both as ffmpeg's EBU R128 meter measures the decoded files, the processor
# times of both exports, and what the limiter does on its own (limiter_bench on the same cut at
# the ringtone's rate, with av's first gain): its time, the share of the export's time it
# takes, and its gain reduction over the ringtone (median, 90th percentile, most).
#
#   bash bench/encoder/loud_ringtones.sh BUILD_DIR [TRACK...]
#   (default tracks: the 13 of Debian's singularity-music; needs ffmpeg; LOUD_KINDS="amr
#   amr-fade" runs only those kinds)
set -euo pipefail
build=${1:?the build folder, with encoder/av and bench/encoder/limiter_bench}
shift
av="$build/encoder/av"
limiter="$build/bench/encoder/limiter_bench"
tracks=("$@")
if [ ${#tracks[@]} -eq 0 ]; then
  tracks=(/usr/share/games/singularity/music/*.ogg)
fi
work=$(mktemp -d /tmp/tallowick-loud-XXXXXX)
trap 'rm -rf "$work"' EXIT

measure() {   # file -> "LUFS dBTP"
  ffmpeg -nostdin -hide_banner -nostats -i "$1" -af ebur128=peak=true -f null - 2>&1 |
    awk '/Summary:/{s=1} s&&/I:/{i=$2} s&&/Peak:/{p=$2} END{print i, p}'
}
timed() {   # command... -> processor seconds (user and system), as the machine is shared
  /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null
  awk '{print $1 + $2}' "$work/time"
}

echo "| track | kind | plain LUFS | plain dBTP | loud LUFS | loud dBTP | plain s | loud s | limiter s | limiter / loud export | GR median dB | GR p90 dB | GR most dB | lowered share |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for track in "${tracks[@]}"; do
  name=$(basename "${track%.*}")
  for kind in ${LOUD_KINDS:-m4r m4r-fade ogg ogg-fade mp3 mp3-fade amr amr-fade}; do
    format=${kind%-fade}
    fade=(); [ "$kind" != "$format" ] && fade=(-fade 500)
    case $format in
      m4r) line=(-f ipod -acodec aac -ab 128 -ac 2 -ar 44100); rate=44100; channels=2 ;;
      ogg) line=(-f ogg -acodec libvorbis -ab 128 -ac 2 -ar 44100); rate=44100; channels=2 ;;
      mp3) line=(-acodec mp3 -ab 64 -ac 2); rate=44100; channels=2 ;;
      amr) line=(-f amr -acodec amr_nb -ab 32 -ac 1 -ar 8000); rate=8000; channels=1 ;;
    esac
    plain="$work/plain.$format"; loud="$work/loud.$format"
    tp=$(timed "$av" -i "$track" -ss 00:00:30 -t 00:00:30 "${line[@]}" "${fade[@]}" "$plain")
    tl=$(timed "$av" -i "$track" -ss 00:00:30 -t 00:00:30 "${line[@]}" "${fade[@]}" -loudness -14 "$loud")
    read -r pl pp < <(measure "$plain")
    read -r ll lp < <(measure "$loud")
    # The limiter alone, on the cut as av hands it over, with av's first gain.
    cut="$work/cut.wav"
    ffmpeg -nostdin -loglevel error -y -ss 30 -t 30 -i "$track" -ac "$channels" -ar "$rate" -c:a pcm_f32le "$cut"
    read -r cl cp < <(measure "$cut")
    gain=$(awk -v l="$cl" -v p="$cp" 'BEGIN{g=-14-l; m=-2+6-p; if(m<0)m=0; if(g>m)g=m; if(g<0)g=0; print g}')
    stats=$("$limiter" "$cut" "$gain" -2 3)
    ls=$(sed -E 's/.*seconds=([0-9.]+).*/\1/' <<<"$stats")
    share=$(awk -v a="$ls" -v b="$tl" 'BEGIN{printf "%.2f", a/b}')
    med=$(sed -E 's/.*median_db=([0-9.]+).*/\1/' <<<"$stats")
    p90=$(sed -E 's/.*p90_db=([0-9.]+).*/\1/' <<<"$stats")
    most=$(sed -E 's/.*max_db=([0-9.]+).*/\1/' <<<"$stats")
    lowered=$(sed -E 's/.*lowered=([0-9.]+).*/\1/' <<<"$stats")
    printf "| %s | %s | %s | %s | %s | %s | %.2f | %.2f | %.3f | %s | %s | %s | %s | %s |\n" "$name" "$kind" \
      "$pl" "$pp" "$ll" "$lp" "$tp" "$tl" "$ls" "$share" "$med" "$p90" "$most" "$lowered"
  done
done
