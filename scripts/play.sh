#!/usr/bin/env bash
# Starts the game against a payment sandbox of its own, so that a purchase works on this machine
# with no outside service: holdout-paysandbox on a free loopback port, the game pointed at it
# through HOLDOUT_PAY_CENTER_URL, and the sandbox stopped however the game ends. When the
# servers are chosen already (--config, HOLDOUT_CONFIG or HOLDOUT_PAY_CENTER_URL), the game
# runs alone. Both programs read the same settings file, so the keys match.
#   scripts/play.sh [BUILD_DIR] [GAME ARGUMENTS...]
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shift || true
[[ $build = /* ]] || build="$root/$build"
game="$build/src/app/holdout"
sandbox="$build/tools/paysandbox/holdout-paysandbox"
sandbox_log="$build/paysandbox.log"

[[ -x "$game" ]] || { echo "play: no game at $game; build first" >&2; exit 1; }

servers_chosen() {
    [[ -n ${HOLDOUT_CONFIG:-} || -n ${HOLDOUT_PAY_CENTER_URL:-} ]] && return 0
    local arg
    for arg in "$@"; do [[ $arg = --config ]] && return 0; done
    return 1
}

if servers_chosen "$@"; then exec "$game" "$@"; fi
[[ -x "$sandbox" ]] || { echo "play: no sandbox at $sandbox; build first" >&2; exit 1; }

work=$(mktemp -d)
sandbox_pid='' game_pid=''

# Every way out passes here: the game's end, a failed start, and INT, TERM or HUP to this script.
stop_all() {
    local pid
    for pid in "$game_pid" "$sandbox_pid"; do
        [[ -n $pid ]] || continue
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    exec 3<&- 2>/dev/null
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The sandbox's first stdout line is its address; the pipe stays open so that it never writes
# into a closed one.
mkfifo "$work/address"
"$sandbox" --port 0 >"$work/address" 2>"$sandbox_log" &
sandbox_pid=$!
exec 3<"$work/address"
line=''
read -r -t 10 line <&3
if [[ ! $line =~ ^listening\ on\ (http://[^[:space:]]+)$ ]]; then
    echo "play: the payment sandbox did not start; its log:" >&2
    cat "$sandbox_log" >&2
    exit 1
fi
export HOLDOUT_PAY_CENTER_URL=${BASH_REMATCH[1]}
echo "play: payment sandbox at $HOLDOUT_PAY_CENTER_URL (pid $sandbox_pid, log $sandbox_log)" >&2

# In the background so that a signal to this script is handled at once, not after the game;
# its standard input stays the terminal's.
"$game" "$@" <&0 &
game_pid=$!
wait "$game_pid"
status=$?
game_pid=''
exit "$status"
