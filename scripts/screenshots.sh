#!/usr/bin/env bash
# Takes the screenshots under docs/screenshots/: the real game in a window on a virtual display,
# each screen reached by a short script of taps, saved as PNG at the end of the run.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
game="$root/${1:-build}/src/app/holdout"
out="$root/docs/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[[ -x "$game" ]] || { echo "screenshots: no game at $game; build first" >&2; exit 1; }
mkdir -p "$out"

# shot NAME SECONDS "SETS" SCRIPT-LINES...   (SETS: --set options for a fresh profile)
shot() {
    local name=$1 seconds=$2 sets=$3
    shift 3
    printf '%s\n' "$@" >"$work/$name.txt"
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --profile "$work/$name.db" $sets --seconds "$seconds" \
        --script "$work/$name.txt" --screenshot "$out/$name.png" >"$work/$name.log" 2>&1 ||
        { echo "screenshots: $name failed:" >&2; tail -5 "$work/$name.log" >&2; exit 1; }
    echo "screenshots: $out/$name.png"
}

progress="--set CountLevelPass=6 --set StarLevel_0=3 --set StarLevel_1=2 --set StarLevel_2=3 --set StarLevel_3=1 --set StarLevel_4=2 --set StarCount=11"
shot title 2.5 ""
shot map 4 "$progress" "1.5 click btn_Start"
shot loadout 5.5 "$progress --set FirstOnApp=1 --set Money=1840 --set Bought=129 --set NumberGun=1300a" \
    "1.5 click btn_Start" "3 click btn_Level4" "3.8 click btn_Hard"
