#!/usr/bin/env bash
# The desktop speaks the environment's language: the title screen under each locale, its button's pixels
# compared. English for en_US.UTF-8 and en_GB.UTF-8 (LC_ALL before LANG), Russian for C, ru_RU.UTF-8, a
# language without a catalogue, and LANGUAGE in the C locale; --lang chooses whatever the locale says, and
# one without a catalogue is refused.
#   language_test.sh GAME CLOSE_WINDOW SHOTS_DIR
set -euo pipefail
game=$1
closer=$2
shots=$3
source "$(dirname "$0")/../../tools/xvfb-game.sh"
trap xvfb_stop EXIT
mkdir -p "$shots"

xvfb_start 1280 1024

# title NAME [VAR=VALUE...] [OPTION...]: starts the game with those locale variables alone and those
# options, saves its title screen as NAME.png and the face of the splash's button with its caption as
# NAME-button.png.
title() {
  local name=$1 vars=() options=()
  shift
  for word in "$@"; do
    if [[ $word == *=* ]]; then vars+=("$word"); else options+=("$word"); fi
  done
  game_start "env -u LANG -u LC_ALL -u LC_MESSAGES -u LANGUAGE ${vars[*]} $game ${options[*]}"
  sleep 1
  shoot "$shots/$name.png"
  to_pixel 451 387
  local left=$px top=$py
  to_pixel 520 406
  convert "$shots/$name.png" -crop "$((px - left))x$((py - top))+$left+$top" +repage "$shots/$name-button.png"
  game_stop "$closer"
  [ "$game_status" = 0 ] || fail "the game under $* ended with status $game_status"
}
same() { [ "$(compare -metric AE "$shots/$1-button.png" "$shots/$2-button.png" null: 2>&1)" = 0 ]; }

title english LANG=en_US.UTF-8
title russian LANG=C
title russian-locale LANG=ru_RU.UTF-8
title posix LANG=POSIX
title german LANG=de_DE.UTF-8
title british LC_ALL=en_GB.UTF-8 LANG=C
title language-in-c LANG=C LANGUAGE=en
title asked-english LANG=C --lang en
title asked-russian LANG=en_US.UTF-8 --lang ru

! same english russian || fail "the title screen is the same in English and in Russian"
same english british || fail "en_GB.UTF-8 in LC_ALL is not English"
for name in russian-locale posix german language-in-c asked-russian; do
  same "$name" russian || fail "$name does not show the title screen in Russian"
done
same asked-english english || fail "--lang en does not show the title screen in English"
said=$("$game" --lang de 2>&1 >/dev/null) && fail "--lang de started the game"
[ "$said" = "orbovarn: --lang de: the game speaks ru, en (see orbovarn --help)" ] || fail "--lang de says: $said"
echo "language test passed"
