#!/usr/bin/env bash
# Installs the Debian packages that Tallowick needs and that this machine lacks.
#   scripts/deps.sh build   what building and running Tallowick needs
#   scripts/deps.sh test    that, plus what the test suite needs
#   scripts/deps.sh bench   that, plus what the benchmarks and fuzz targets need
set -euo pipefail

build_packages=(
  build-essential cmake pkg-config            # compiler and build system
  qt6-base-dev                                # Qt 6 Widgets: windows, pictures, dialogs
  qt6-multimedia-dev libqt6multimedia6        # Qt 6 Multimedia: QAudioSink sound output
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev  # FFmpeg libraries: decoding, the encoder tool
  libavcodec-extra                            # FFmpeg's LAME MP3, OpenCORE AMR-NB and libvorbis encoders
  libavfilter-dev                             # FFmpeg's alimiter: the look-ahead peak limiter of "Make it loud"
  libebur128-dev                              # loudness and true peak (EBU R128) for "Make it loud"
  libmpg123-dev libsndfile1-dev libsoxr-dev   # the encoder tool's common path: MP3, WAV/FLAC decoding, resampling
  libmp3lame-dev libopencore-amrnb-dev        # the encoder tool's common path: MP3 and AMR-NB encoding
  fonts-dejavu-core                           # the sans-serif font of the skin
  libfftw3-dev                                # FFTW: the spectra of the song's hook finder
  qt6-tools-dev qt6-l10n-tools                # Qt Linguist's CMake functions, lupdate and lrelease: the window's translations
  qt6-translations-l10n                       # Qt's own texts (file dialogs' buttons, key names) in the window's language
  fonts-wqy-microhei                          # Chinese and Japanese glyphs: the skin's texts drawn at build time, the window's labels
  libmicrohttpd-dev                           # the small web server that hands a ringtone to a phone on the local network
  libqrencode-dev                             # the QR code that takes a phone's camera to that server's page
  libglib2.0-dev                              # GIO: the phones the desktop has mounted on the cable, and the copy onto them
)
test_packages=(
  libgtest-dev libgmock-dev                   # GoogleTest
  ffmpeg sox libsox-fmt-mp3 lame              # making and checking audio fixtures at test time
  pulseaudio pulseaudio-utils                 # a sound server with a null sink for the output tests
  xvfb xauth                                  # a virtual display for the tests that need a real window
  openbox                                     # a window manager on that display for the window tests
  xdotool x11-utils                           # real pointer events (XTest) and window positions (xwininfo)
  weston qt6-wayland                          # a headless Wayland compositor, and Qt's wayland platform plugin
  dpkg-dev desktop-file-utils                 # the Debian package's dependencies (dpkg-shlibdeps), checking its desktop entry
  appstream                                   # appstreamcli: checking the AppStream metainfo for software centres
  qt6-xdgdesktopportal-platformtheme dbus     # Qt's desktop portal theme and dbus-daemon: the Open dialog through a fake portal
  iproute2 curl                               # the phone server's tests: a veth pair in a private network namespace, requests to it
  zbar-tools                                  # zbarimg: reading the QR codes back in the tests
  chromium                                    # headless Chromium: the phone's page opened, read and downloaded from as a phone's browser does
)

bench_packages=(
  libbenchmark-dev                            # Google Benchmark for bench/
  clang                                       # libFuzzer for fuzz/
  time                                        # peak memory and wall time of av on hostile sources
  singularity-music                           # real recordings (Ogg Vorbis): the loudness bench's masters, the README's screenshot
)

wanted=("${build_packages[@]}")
case "${1:-build}" in
  test) wanted+=("${test_packages[@]}") ;;
  bench) wanted+=("${test_packages[@]}" "${bench_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
