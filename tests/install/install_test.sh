#!/usr/bin/env bash
# Installs the game as a player would and checks it the way a desktop and Debian's tools see it:
#   install_test.sh BUILD_DIR
# BUILD_DIR is a configured build with the game and the tests' close-window helper built.
#  1. `cmake --install` into a scratch prefix: the menu entry, the icons and the AppStream
#     metadata are named after one reverse-domain id, pass their validators without a warning,
#     and the manual page renders without a warning.
#  2. `cpack -G DEB`: the package holds exactly tests/install/packaged_files.txt, its fields are
#     right, its dependencies were read from the executable, lintian finds no error or warning,
#     and the executable has every hardening lintian looks for.
#  3. apt-get installs it: the menu entry's Exec and Icon resolve as a desktop resolves them, the
#     installed game reaches the hub under a virtual display with the menu's icon on its window
#     and the window class the menu entry names, closing the window ends it with status 0;
#     apt-get then removes it and no file is left.
# Run as root, or as a user who may sudo, since it installs into the system; an orbovarn package
# installed before is removed.
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
source "$root/tools/xvfb-game.sh"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# Other work on this machine may hold the package database for a while; wait for it.
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 -y "$@"; }
cleanup() {
  xvfb_stop
  if dpkg-query -W -f='${Status}' orbovarn 2>/dev/null | grep -q 'ok installed'; then
    apt_get purge orbovarn >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# Two runs at once on one machine would install and remove the same package under each other.
lock=/tmp/orbovarn-install-test.lock
[ -e "$lock" ] || : >"$lock"
exec 9<"$lock"
flock 9

# 1. Installed into a prefix
stage="$work/stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
share="$stage/usr/share"
entries=("$share"/applications/*.desktop)
[ ${#entries[@]} = 1 ] || fail "not one menu entry: ${entries[*]}"
id=$(basename "${entries[0]}" .desktop)
[[ $id =~ ^[a-z][a-z0-9]*(\.[a-z0-9-]+)+\.[A-Za-z][A-Za-z0-9_]*$ ]] || fail "$id is not a reverse domain name"
metainfo="$share/metainfo/$id.metainfo.xml"
grep -qF "<id>$id</id>" "$metainfo" || fail "the AppStream metadata is not $metainfo with the id $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata does not launch $id.desktop"
grep -qxF "Icon=$id" "${entries[0]}" || fail "the menu entry's icon is not named $id"
desktop-file-validate "${entries[0]}" || fail "the menu entry is not valid"
# Any warning fails the validation; notes are printed for the record.
appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata is not valid"
appstreamcli validate-tree --no-net "$stage" || fail "the installed tree does not validate"
for page in "$share"/man/man6/orbovarn.6.gz "$share"/man/*/man6/orbovarn.6.gz; do
  man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$man_warnings" ] || fail "the manual page $page has warnings: $man_warnings"
done
# Each catalogue's translations: the Russian manual page, the menu entry's and the metadata's Russian names.
[ -e "$share/man/ru/man6/orbovarn.6.gz" ] || fail "no Russian manual page"
grep -qx 'Name\[ru\]=Орбоварн' "${entries[0]}" || fail "the menu entry has no Russian name"
grep -qF '<summary xml:lang="ru">' "$metainfo" || fail "the metadata has no Russian summary"

# 2. The Debian package
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/orbovarn_*.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | LC_ALL=C sort >"$work/contents"
LC_ALL=C sort "$here/packaged_files.txt" | diff -u - "$work/contents" || fail "the package's files differ from packaged_files.txt"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libturbojpeg0 libpng16-16; do
  [[ ", $depends," == *", $library "* ]] || fail "the package does not depend on $library: $depends"
done
# The C++ runtime is linked into the game: nothing installed needs it.
[[ ", $depends," != *", libstdc++6 "* ]] || fail "the package depends on libstdc++6, linked into the game: $depends"
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the AppStream metadata names no release $version"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/orbovarn >"$work/orbovarn"
! readelf -S --wide "$work/orbovarn" | grep -Eq '\.(symtab|debug_)' || fail "the packaged game is not stripped"
# Notes are printed for the record; an error or a warning fails, and so does a missing hardening
# flag, which lintian reports only as a note.
lintian --display-info --fail-on error,warning "$deb" | tee "$work/lintian" || fail "lintian found errors or warnings"
! grep -q "hardening-" "$work/lintian" || fail "the executable misses a hardening flag"

# 3. Installed with apt-get, played, removed
apt_get purge orbovarn >/dev/null 2>&1 || true
apt_get install "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get could not install $deb"; }
dpkg-query -W -f='${Status} ${Version}' orbovarn | grep -qx "install ok installed $version" ||
  fail "dpkg does not list orbovarn $version as installed"

# The menu entry's command on the PATH a desktop session gets, its icon in the hicolor theme.
entry=/usr/share/applications/$id.desktop
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
game=$(PATH=$user_path command -v "$exec_name") || fail "Exec=$exec_name is not on a session's PATH ($user_path)"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
theme=/usr/share/icons/hicolor
for folder in 16x16 32x32 48x48 64x64 128x128 256x256 scalable; do
  grep -Eq "^Directories=(.*,)?$folder/apps(,|$)" "$theme/index.theme" ||
    fail "the hicolor theme does not list $folder/apps"
done
for size in 16 32 48 64 128 256; do
  file="$theme/${size}x${size}/apps/$icon_name.png"
  [ "$(identify -format '%wx%h' "$file" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}px icon $file"
done
rsvg-convert -w 16 -h 16 "$theme/scalable/apps/$icon_name.svg" >/dev/null || fail "the scalable icon does not draw"

xvfb_start 1280 1024
game_start "$game"
# The window carries the 64-pixel icon of the theme, pixel for pixel (ARGB words).
xprop -id "$game_window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | tr -d ' ' | cut -d= -f2 | tr ',' '\n' >"$work/window_icon"
convert "$theme/64x64/apps/$icon_name.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
  awk '{ printf "%.0f\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }' | sed '1i 64\n64' >"$work/menu_icon"
cmp -s "$work/window_icon" "$work/menu_icon" || fail "the window's icon is not the menu entry's 64-pixel icon"
# A desktop finds the menu entry of a window by its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$game_window" WM_CLASS | grep -q "\"$wm_class\"" || fail "the window's class is not $wm_class"
at_hub() { [ "$1" != hub ] || expect_colour 800 124 008000; }  # the hub's green ground
game_to_hub at_hub
game_stop "$build/tests/sdl/close-window"
[ "$game_status" = 0 ] || fail "the installed game ended with status $game_status"
xvfb_stop

apt_get purge orbovarn >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get could not remove orbovarn"; }
! dpkg-query -W -f='${Status}' orbovarn 2>/dev/null | grep -q 'ok installed' || fail "orbovarn is still installed"
while read -r _ _ path; do
  [ ! -e "${path#.}" ] || fail "${path#.} is left after removal"
done <"$work/contents"
echo "install test passed"
