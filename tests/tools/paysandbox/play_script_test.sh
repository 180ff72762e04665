#!/usr/bin/env bash
# scripts/play.sh with the real game and sandbox: the game is pointed at the sandbox it starts,
# the sandbox is gone on every way out, and nothing is started when the servers are chosen.
#   tests/tools/paysandbox/play_script_test.sh BUILD_DIR
set -uo pipefail

root=$(cd "$(dirname "$0")/../../.." && pwd)
play="$root/scripts/play.sh"
build=${1:?usage: play_script_test.sh BUILD_DIR}
game="$build/src/app/holdout"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# "PID PORT" of the sandbox play.sh reported in the stderr file $1; nothing when it reported none.
reported() {
    sed -n 's|^play: payment sandbox at http://127\.0\.0\.1:\([0-9]*\) (pid \([0-9]*\),.*|\2 \1|p' "$1"
}

# The sandbox of pid $1 on port $2 has ended and its port is closed.
expect_gone() {
    if [[ -e /proc/$1 ]] && grep -q paysandbox "/proc/$1/cmdline" 2>/dev/null; then
        fail "$3: the sandbox (pid $1) still runs"
        kill -TERM "$1"
    fi
    if (exec 3<>"/dev/tcp/127.0.0.1/$2") 2>/dev/null; then fail "$3: port $2 still answers"; fi
}

# The HTTP status line of GET $2 at the port $1.
status_line() {
    exec 4<>"/dev/tcp/127.0.0.1/$1" || return
    printf 'GET %s HTTP/1.0\r\nHost: 127.0.0.1:%s\r\n\r\n' "$2" "$1" >&4
    head -n 1 <&4 | tr -d '\r'
    exec 4<&-
}

# A normal end and a game that refuses its command line: the game's exit status, no sandbox left.
"$game" --headless >/dev/null 2>&1
refused_status=$?
for run in "0:--headless --seconds 1" "$refused_status:--headless"; do
    expected=${run%%:*} args=${run#*:}
    # shellcheck disable=SC2086
    "$play" "$build" $args --profile "$work/profile.db" >/dev/null 2>"$work/err"
    status=$?
    [[ $status = "$expected" ]] || fail "'$args': exit $status, expected $expected"
    read -r pid port < <(reported "$work/err")
    if [[ -z ${pid:-} ]]; then fail "'$args': no sandbox reported"; cat "$work/err" >&2; continue; fi
    expect_gone "$pid" "$port" "'$args'"
done

# While the game runs it is pointed at the sandbox, which answers; TERM to the script ends both.
"$play" "$build" --headless --frames 2000000000 --profile "$work/long.db" >/dev/null 2>"$work/err" &
play_pid=$!
game_pid=''
for _ in $(seq 100); do
    game_pid=$(pgrep -P "$play_pid" -x holdout) && break
    sleep 0.1
done
read -r pid port < <(reported "$work/err")
if [[ -z $game_pid || -z ${pid:-} ]]; then
    fail "the long run did not start the game and the sandbox"
    cat "$work/err" >&2
else
    url=$(tr '\0' '\n' <"/proc/$game_pid/environ" | sed -n 's/^HOLDOUT_PAY_CENTER_URL=//p')
    [[ $url = "http://127.0.0.1:$port" ]] || fail "the game has HOLDOUT_PAY_CENTER_URL='$url', the sandbox port $port"
    [[ $(status_line "$port" /admin/state) = "HTTP/1.1 200 OK" ]] || fail "the sandbox does not answer on $port"
fi
kill -TERM "$play_pid"
wait "$play_pid"
status=$?
[[ $status = 143 ]] || fail "TERM: exit $status, expected 143"
[[ -n ${pid:-} ]] && expect_gone "$pid" "$port" "TERM"
[[ -n $game_pid && -e /proc/$game_pid ]] && grep -q holdout "/proc/$game_pid/cmdline" 2>/dev/null &&
    fail "TERM: the game (pid $game_pid) still runs"

# Servers chosen by the caller: the game runs alone.
config="$root/assets/config/server.json"
for chosen in "HOLDOUT_CONFIG=$config" "HOLDOUT_PAY_CENTER_URL=http://127.0.0.1:9" "--config $config"; do
    env_part=() args=()
    if [[ $chosen = --* ]]; then read -ra args <<<"$chosen"; else env_part=("$chosen"); fi
    env "${env_part[@]}" "$play" "$build" "${args[@]}" --headless --seconds 1 --profile "$work/chosen.db" \
        >/dev/null 2>"$work/err"
    status=$?
    [[ $status = 0 ]] || fail "$chosen: exit $status"
    grep -q 'payment sandbox' "$work/err" && fail "$chosen: a sandbox was started"
done

# A sandbox that cannot start: a clear message, its reason, and no game.
HOLDOUT_AUTH_KEY='' "$play" "$build" --headless --seconds 1 --profile "$work/nokey.db" >/dev/null 2>"$work/err"
status=$?
[[ $status = 1 ]] || fail "no auth key: exit $status, expected 1"
grep -q 'the payment sandbox did not start' "$work/err" || fail "no auth key: no message"
grep -q 'authKey is empty' "$work/err" || fail "no auth key: the sandbox's reason is not shown"

if ((failures > 0)); then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "play.sh: all cases passed"
