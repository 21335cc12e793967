#!/usr/bin/env bash
# The Debian package: packs the build (cpack -G DEB, which only packs what the build
# made) into a scratch folder, unpacks it into a scratch root (dpkg -x) and checks it:
#   - usr/bin/tallowick is an executable ELF program;
#   - usr/share/applications/org.tallowick.Tallowick.desktop is a valid desktop entry for it,
#     named after the AppStream id;
#   - usr/share/metainfo/org.tallowick.Tallowick.metainfo.xml is the AppStream metainfo of
#     that id, and the installed tree passes appstreamcli validate-tree (which also finds
#     the desktop entry it launches) without an error or a warning;
#   - the manual page usr/share/man/man1/tallowick.1.gz is a compressed manual page that
#     describes the command line (--ringtone);
#   - the icon is in the hicolor theme in 16, 32 and 48 pixels (PNG of that size);
#   - the package depends on the Qt and FFmpeg libraries, the extra encoders, the font, and
#     the web server and QR code libraries that send a ringtone to a phone, GIO and QtDBus
#     (phones on the cable, paired phones).
#   deb_package_test.sh BUILD_DIR
set -euo pipefail

build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAILED: $tool is not installed (bash scripts/deps.sh test installs it)"
    exit 1
  fi
done

work=$(mktemp -d /tmp/tallowick-deb-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/out/tallowick_*.deb)
[ -f "${debs[0]}" ] || { echo "FAILED: cpack made no tallowick_*.deb"; ls "$work/out"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
root=$work/root

# The program.
program=$root/usr/bin/tallowick
if [ -f "$program" ] && [ -x "$program" ] && [ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" = '177ELF' ]; then
  echo "ok: usr/bin/tallowick is an executable program"
else
  fail "usr/bin/tallowick is missing or not an executable program"
fi

# The desktop entry, named after the AppStream id.
id=org.tallowick.Tallowick
entry=$root/usr/share/applications/$id.desktop
if [ -f "$entry" ] && desktop-file-validate "$entry"; then
  echo "ok: the desktop entry is valid"
else
  fail "usr/share/applications/$id.desktop is missing or invalid"
fi
# One menu entry only: none left under the program's old file name.
others=$(cd "$root/usr/share/applications" 2>/dev/null && ls | grep -vxF "$id.desktop" || true)
[ -z "$others" ] || fail "usr/share/applications holds other entries: $others"
grep -qE '^Exec=tallowick( |$)' "$entry" 2>/dev/null || fail "the desktop entry does not start tallowick"
grep -qx 'Icon=tallowick' "$entry" 2>/dev/null || fail "the desktop entry does not name the tallowick icon"

# The AppStream metainfo, which software centres find by the id and which names the entry.
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ] && grep -qF "<id>$id</id>" "$metainfo" &&
   grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"; then
  echo "ok: the AppStream metainfo"
else
  fail "usr/share/metainfo/$id.metainfo.xml is missing or does not launch $id.desktop"
fi
if appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 &&
   ! grep -qE '^ *[EW]: ' "$work/appstream.log"; then
  echo "ok: the installed tree passes appstreamcli validate-tree"
else
  fail "appstreamcli validate-tree reports errors or warnings:"
  cat "$work/appstream.log"
fi

# The manual page.
manual=$root/usr/share/man/man1/tallowick.1.gz
if [ -f "$manual" ] && gzip -dc "$manual" >"$work/tallowick.1" && grep -q '^\.TH TALLOWICK 1' "$work/tallowick.1" &&
   grep -qF '\-\-ringtone' "$work/tallowick.1"; then
  echo "ok: the manual page"
else
  fail "usr/share/man/man1/tallowick.1.gz is missing or no manual page of the command line"
fi

# The icons: width and height are the two big-endian words after the PNG's IHDR tag.
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')
  set -- $bytes
  echo "$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 ))x$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))"
}
for size in 16 32 48; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tallowick.png
  if [ -f "$icon" ] && [ "$(head -c 8 "$icon" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] &&
     [ "$(png_size "$icon")" = "${size}x${size}" ]; then
    echo "ok: ${size}x${size} icon"
  else
    fail "no ${size}x${size} PNG icon at usr/share/icons/hicolor/${size}x${size}/apps/tallowick.png"
  fi
done

# The dependencies.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in 'libqt6widgets6' 'libqt6gui6' 'libqt6core6' 'libqt6multimedia6' 'libavformat[0-9]+' \
               'libavcodec[0-9]+' 'libavutil[0-9]+' 'libswresample[0-9]+' 'libavcodec-extra' 'fonts-dejavu-core' \
               'libmicrohttpd12(t64)?' 'libqrencode4' 'libglib2\.0-0(t64)?' 'libqt6dbus6'; do
  echo "$depends" | tr ',' '\n' | grep -qE "^ *${package}( |$)" || fail "Depends lacks $package"
done

[ "$failures" -eq 0 ] || exit 1
echo "passed"
