#!/usr/bin/env bash
# CPU use of the real game in a real window under Xvfb, read from /proc:
# idle on the main menu (at most 3 % of one core, or this script fails),
# during a computer-against-computer fast battle and on the climbing credits.
# Also reports the resident memory on the menu, with an ordinary and with a
# 60 kB announcement.
#
#   bench/idle_cpu.sh [BUILD_DIR] [DISPLAY_NUMBER]    (needs Xvfb and xdotool)
#
# BRV_XVFB_ARGS adds options for Xvfb: "-extension GLX" takes OpenGL away,
# so the game draws with SDL's software renderer and no GL driver is loaded.
set -euo pipefail
build="${1:-build}"
disp="${2:-99}"
game="$build/brimvale"
[ -x "$game" ] || { echo "no game at $game: build it first"; exit 2; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 2; }

work="$(mktemp -d)"
xpid="" gpid=""
cleanup() {
  [ -n "$gpid" ] && kill "$gpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck disable=SC2086
Xvfb ":$disp" -screen 0 1280x800x24 ${BRV_XVFB_ARGS:-} >"$work/xvfb.log" 2>&1 &
xpid=$!
sleep 1
export DISPLAY=":$disp"
tck="$(getconf CLK_TCK)"

# CPU ticks (user + system) of the game so far.
ticks() { awk '{print $14 + $15}' "/proc/$gpid/stat"; }
# Per cent of one core over the next N seconds.
cpu_over() {
  local a b
  a="$(ticks)"
  sleep "$1"
  b="$(ticks)"
  awk -v d="$((b - a))" -v t="$tck" -v s="$1" 'BEGIN { printf "%.1f", 100 * d / t / s }'
}
# Resident memory, and the part of it that is the game's own (not the
# shared pages of libraries such as the GL driver).
rss() {
  awk '/VmRSS/ {all = $2} /RssAnon/ {own = $2} END {printf "%.0f MB, the game'"'"'s own %.0f MB", all / 1024, own / 1024}' \
    "/proc/$gpid/status"
}

# Starts the game on the full menu (tutorial done, no sound, no network).
start() {
  local docs="$work/docs-$1"
  mkdir -p "$docs"
  echo '{"Music":0,"Sounds":0,"Vibrations":0,"Tutorial":26}' >"$docs/cfg"
  [ -n "${2:-}" ] && cp "$2" "$docs/short"
  "$game" --simulator --data-dir "$docs" --window 960x640 --news-url http://127.0.0.1:9/brv_xml.xml \
    >"$work/game-$1.log" 2>&1 &
  gpid=$!
  sleep 3  # start-up and the first frames
}
stop() {
  kill "$gpid" 2>/dev/null || true
  wait "$gpid" 2>/dev/null || true
  gpid=""
}
# A touch at a point of the 480 x 320 screen (the 960 x 640 window shows it
# at twice the size).
touch_at() {
  local win
  win="$(xdotool search --pid "$gpid" | head -1)"
  xdotool mousemove --window "$win" $(($1 * 2)) $(($2 * 2)) click 1
  sleep 0.5
}

start menu
idle="$(cpu_over 10)"
echo "idle main menu: $idle % of one core over 10 s (resident memory $(rss))"
# Fast Battle, both sides "AI (Easy)", accept: the computer plays both.
touch_at 95 164
touch_at 196 92
touch_at 428 92
touch_at 458 22
sleep 1
battle="$(cpu_over 10)"
echo "computer against computer battle: $battle % of one core over 10 s"
stop

start credits
touch_at 95 284  # "Credits!"
sleep 20  # until the climbing rows fill the screen, as they then stay
echo "credits: $(cpu_over 10) % of one core over 10 s"
stop

# A 60 kB announcement stored from an earlier start.
python3 - "$work/short" <<'PY'
import json, sys
line = "News of the day: the orblings march on, the castles stand, the heroes ride out again! %d\n"
text = "".join(line % i for i in range(700))[:60000]
json.dump([text, "https://brimvale.example/", 240, 160, 1], open(sys.argv[1], "w"))
PY
start news "$work/short"
echo "main menu with a 60 kB announcement: resident memory $(rss), CPU $(cpu_over 5) %"
stop

awk -v v="$idle" 'BEGIN { exit !(v <= 3) }' || { echo "FAIL: the idle menu uses more than 3 % of a core"; exit 1; }
