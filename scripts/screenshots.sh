#!/usr/bin/env bash
# Takes the README's screenshots: the real game in a window on a virtual display, driven by a
# script per shot, saved as PNG into docs/screenshots/. The shots are listed in scripts/shots.txt;
# each names the scene and the objects it needs, and a shot whose scene or objects the game does
# not have yet is skipped with a note, so a later run fills it in.
#   scripts/screenshots.sh [BUILD_DIR]
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${1:-build}
[[ $build = /* ]] || build="$root/$build"
game="$build/src/app/holdout"
out="$root/docs/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[[ -x "$game" ]] || { echo "screenshots: no game at $game; build first" >&2; exit 1; }
mkdir -p "$out"

shots=()

# shot NAME SCENE SECONDS "SETS" "NEEDS" "PREPARE" SCRIPT-LINES...
#   SETS: --set options for the profile; NEEDS: object names (or path suffixes) the shot needs;
#   PREPARE: "SCENE SECONDS OPTIONS..." of a headless run on the shot's profile first, or "".
#   $fast, when set, is how many of the seconds play undrawn before the window opens.
fast=""
shot() {
    local name=$1 scene=$2 seconds=$3 sets=$4 needs=$5 prepare=$6
    shift 6
    shots+=("$name")
    local profile="$work/$name.db" dump="$work/$name.json" script="$work/$name.txt"
    # shellcheck disable=SC2086
    if ! "$game" --headless --profile "$profile" --scene "$scene" $sets --frames 3 --dump "$dump" >"$work/$name.log" 2>&1; then
        echo "screenshots: $name skipped: scene '$scene' does not run yet"
        return
    fi
    local need
    for need in $needs; do
        if ! grep -qE "\"path\": \"([^\"]*/)?$need\"" "$dump"; then
            echo "screenshots: $name skipped: the scene has no '$need' yet"
            return
        fi
    done
    rm -f "$profile"
    if [[ -n "$prepare" ]]; then
        local before_scene before_seconds before_options
        read -r before_scene before_seconds before_options <<<"$prepare"
        # shellcheck disable=SC2086
        if ! (cd "$root" && "$game" --headless --profile "$profile" --scene "$before_scene" --seconds "$before_seconds" \
            $before_options) >"$work/$name.log" 2>&1; then
            echo "screenshots: $name failed in its preparation:" >&2
            tail -5 "$work/$name.log" >&2
            return
        fi
    fi
    printf '%s\n' "$@" >"$script"
    # shellcheck disable=SC2086
    if xvfb-run -a -s "-screen 0 1280x720x24" "$game" --profile "$profile" --scene "$scene" $sets \
        --seconds "$seconds" ${fast:+--fast-forward "$fast"} --script "$script" --screenshot "$out/$name.png" >"$work/$name.log" 2>&1; then
        echo "screenshots: $name.png"
    else
        echo "screenshots: $name failed:" >&2
        tail -5 "$work/$name.log" >&2
    fi
}

# page_shot NAME SECONDS "SETS" SCRIPT-LINES...
#   A payment page: the game against its own payment sandbox (scripts/play.sh), the page in the
#   window's web view; the script's last line takes the shot, the page included.
page_shot() {
    local name=$1 seconds=$2 sets=$3
    shift 3
    shots+=("$name")
    local profile="$work/$name.db" script="$work/$name.txt"
    printf '%s\n' "$@" "$seconds screenshot $out/$name.png" >"$script"
    # shellcheck disable=SC2086
    if xvfb-run -a -s "-screen 0 1280x720x24" bash "$here/play.sh" "$build" --profile "$profile" $sets \
        --seconds "$(awk "BEGIN { print $seconds + 0.5 }")" --script "$script" >"$work/$name.log" 2>&1 &&
        [[ -f "$out/$name.png" ]]; then
        echo "screenshots: $name.png"
    else
        echo "screenshots: $name failed:" >&2
        tail -5 "$work/$name.log" >&2
    fi
}

on="--set Music=1 --set Sound=1 --set Grid=1 --set Vibrate=1"
progress="--set FirstOnApp=1 --set TutNum=1 --set CountLevelPass=6 --set StarLevel_0=3 --set StarLevel_1=2 --set StarLevel_2=3 --set StarLevel_3=1 --set StarLevel_4=2 --set StarCount=11"

# The README's gallery, between its two markers: every screenshot there is, in the order taken.
gallery() {
    local block="$work/gallery.md" name
    {
        echo "<!-- screenshots -->"
        for name in "${shots[@]}"; do
            [[ -f "$out/$name.png" ]] && echo "<img src=\"docs/screenshots/$name.png\" alt=\"$name\" width=\"400\">"
        done
        echo "<!-- /screenshots -->"
    } >"$block"
    awk -v block="$block" '
        $0 == "<!-- screenshots -->" { while ((getline line < block) > 0) print line; skip = 1; next }
        $0 == "<!-- /screenshots -->" { skip = 0; next }
        !skip' "$root/README.md" >"$work/README.md" && cp "$work/README.md" "$root/README.md"
}

# The shots, read from scripts/shots.txt block by block.
name="" scene="" seconds="" sets="" needs="" prepare="" lines=()
take() { [[ -n "$name" ]] && shot "$name" "$scene" "$seconds" "$sets" "$needs" "$prepare" "${lines[@]}"; }
while IFS= read -r line || [[ -n "$line" ]]; do
    [[ -z "${line// }" || "$line" == \#* ]] && continue
    read -r word rest <<<"$line"
    case "$word" in
        shot) take; read -r name scene seconds <<<"$rest"; sets="" needs="" fast="" prepare="" lines=() ;;
        sets) sets=$rest ;;
        fast) fast=$rest ;;
        prepare) prepare=$rest ;;
        needs) needs=$rest ;;
        include) mapfile -t -O "${#lines[@]}" lines < <(grep -v '^#' "$root/$rest") ;;
        *) lines+=("$line") ;;
    esac
done <"$here/shots.txt"
take
fast=""

# A payment page: its checkout in the game window, reached through the coin store.
page_shot paypal 10 "$progress --set Money=1840" "1.5 click btn_Start" "3 click btn_Level4" "3.8 click btn_Hard" \
    "5 click btn_ShopCoins" "5.8 click IAP2" "6.5 click Channels/paypal"

# Four sceneries in the middle of a fight: a few towers built in the count-in, then double speed.
scenery() {
    local name=$1 scene=$2 guns=$3
    shift 3
    local lines=() at=1 slot
    for slot in "$@"; do
        lines+=("${at}g drag Gun${guns:0:1} Slot$slot")
        guns="${guns:1}${guns:0:1}"
        at=$((at + 1))
    done
    lines+=("7g speed 2")
    shot "$name" "$scene" 24 "--set Grade=1 --set Level=$((scene - 1)) --set NumberGun=13000 $on" "Gun1 Gun3 Slot1" "" "${lines[@]}"
}
scenery level_fields 5 1313 4 6 9 2
scenery level_desert 6 3131 3 6 4 5
scenery level_snow 12 1331 3 5 10 4
scenery level_night 16 3113 3 7 5 6

# The card form, built as the menu builds it, in the real window the screen tests open: empty, and
# with a wrong card number beside right fields, each showing its mark.
card_shots() {
    local tests="$build/tests/test_payment_screen" name
    if [[ ! -x "$tests" ]]; then
        echo "screenshots: card_form skipped: no $tests"
        return
    fi
    if ! HOLDOUT_SCREENSHOT_DIR="$work" xvfb-run -a -s "-screen 0 1280x720x24" "$tests" \
        --gtest_filter='DesktopAndPhone/CardFormWindow.*/1280x720' >"$work/card_form.log" 2>&1; then
        echo "screenshots: card_form failed:" >&2
        tail -5 "$work/card_form.log" >&2
    fi
    for name in card_form card_form_marks card_form_cvc_help; do
        shots+=("$name")
        if [[ -f "$work/${name}_1280.png" ]]; then
            cp "$work/${name}_1280.png" "$out/$name.png"
            echo "screenshots: $name.png"
        fi
    done
}
card_shots

gallery
