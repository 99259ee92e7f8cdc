#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game need.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libturbojpeg0-dev libpng-dev optipng
  libvorbis-dev libflac-dev   # the desktop's sounds: Ogg Vorbis music, FLAC effects
  fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fonts-liberation2
  fontconfig
  xvfb xauth xdotool x11-utils imagemagick libgl1-mesa-dri
  openbox   # a window manager, for full screen as one grants it
  libxtst-dev python3
  dpkg-dev lintian desktop-file-utils appstream hicolor-icon-theme man-db librsvg2-bin
  time curl   # memory figures of tests (GNU time -v), downloads from the page's server
  emscripten chromium
  python3-fonttools woff2 webp brotli   # the web site: cut fonts, WebP pictures, compressed copies
  gettext                               # the catalogues: xgettext, msgmerge, msgfmt
  # The sounds: tools/render-sounds.py renders them and tests/sounds checks them (building the game needs none of these).
  abcmidi fluidsynth fluid-soundfont-gm vorbis-tools opus-tools mkvtoolnix flac sox libsdl2-mixer-2.0-0
  clang-14 libclang-rt-14-dev
  time                                  # a replay's peak memory (tests/records/replay_input_test.sh)
)
# The browser test's driver comes from npm; Debian's npm brings it where no
# other Node.js install already does.
if ! command -v npm >/dev/null; then packages+=(nodejs npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
