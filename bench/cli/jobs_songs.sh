#!/usr/bin/env bash
# Makes 8 different 3-minute songs for the jobs benchmark: 44.1 kHz stereo MP3 at 192 kbit/s,
# each a bass kick on every beat, a hi-hat between the beats and a melody of eight notes a
# bar, in a verse of 32 beats and a louder chorus an octave up that comes back (verse,
# chorus, verse, chorus, ...). Tempo, key and tune differ per song. Songs already made are
# kept, so later runs start at once.
#   bench/cli/jobs_songs.sh FOLDER
set -euo pipefail
folder=${1:?folder for the songs}
mkdir -p "$folder"
for song in 1 2 3 4 5 6 7 8; do
  out="$folder/song$song.mp3"
  [ -s "$out" ] && continue
  bpm=$((84 + 9 * song))
  base=$(awk -v s="$song" 'BEGIN {printf "%.3f", 110 * 2 ^ ((s * 5 % 12) / 12)}')
  step=$((song % 4 + 2))
  # b: beats from the start; chorus: 1 in every second section of 32 beats.
  beat="(t*$bpm/60)"
  chorus="mod(floor($beat/32),2)"
  note="mod(floor($beat*2)*$step+$song,8)"
  melody="(1+$chorus)*$base*pow(2,(floor($note*12/8))/12)"
  tone="(0.18+0.12*$chorus)*sin(2*PI*$melody*t)*(1-0.6*mod($beat*2,1))"
  kick="0.5*exp(-9*mod($beat,1))*sin(2*PI*(50+40*exp(-20*mod($beat,1)))*t)"
  hat="0.08*exp(-40*mod($beat+0.5,1))*(random(0)*2-1)"
  ffmpeg -v error -y -f lavfi \
    -i "aevalsrc=exprs='$tone+$kick+$hat|0.9*$tone+$kick+$hat':s=44100:d=180" \
    -c:a libmp3lame -b:a 192k -ar 44100 -ac 2 -f mp3 "$out.part"
  mv "$out.part" "$out"
done
