#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture of the main window with a file opened,
# and docs/screenshot@2x.png, the same window on a screen at 200 % (QT_SCALE_FACTOR=2),
# under a virtual X display (xvfb-run). The file is a real song: TALLOWICK_SCREENSHOT_SONG,
# else "Awakening" of Debian's singularity-music (scripts/deps.sh bench installs it),
# made an MP3 with ffmpeg; without either, a tone made with ffmpeg. The window speaks
# English unless TALLOWICK_SCREENSHOT_LANGUAGE names one of its languages ("de").
#   scripts/screenshot.sh [output.png]     (the 2x picture goes to output@2x.png)
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot.png}
output2x=${output%.png}@2x.png
build=${TALLOWICK_BUILD_DIR:-build}

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target tallowick_screenshot --parallel 2

work=$(mktemp -d /tmp/twXXX)
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
song=${TALLOWICK_SCREENSHOT_SONG:-/usr/share/games/singularity/music/Awakening.ogg}
if [ -f "$song" ]; then
  audio="$work/$(basename "${song%.*}").mp3"
  ffmpeg -hide_banner -loglevel error -i "$song" -map 0:a -ac 2 -b:a 192k "$audio"
else
  audio="$work/ring.mp3"
  ffmpeg -hide_banner -loglevel error -f lavfi \
    -i "aevalsrc=0.4*sin(2*PI*523*t)*exp(-3*mod(t\,0.5))+0.3*sin(2*PI*784*t)*exp(-2*mod(t\,1)):s=44100:d=47" \
    -ac 2 -b:a 128k "$audio"
fi

mkdir -p "$(dirname "$output")"
# The work folder goes into the scratch folder too, and the window gets no sound server.
export LC_ALL=C.UTF-8 LANGUAGE=${TALLOWICK_SCREENSHOT_LANGUAGE:-en}
XDG_RUNTIME_DIR="$work" xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/program/tallowick_screenshot" "$output" "$audio"
echo "Wrote $output"
XDG_RUNTIME_DIR="$work" QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2048x1536x24" \
  "$build/program/tallowick_screenshot" "$output2x" "$audio"
echo "Wrote $output2x"
