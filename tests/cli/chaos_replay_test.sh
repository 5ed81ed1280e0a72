#!/bin/sh
# The random player replays: one seed twice gives the same report, another seed another game;
# its minutes are colony minutes played, however often it left the colony.
# Usage: chaos_replay_test.sh path/to/starcats
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

play() {
    mkdir -p "$dir/$2"
    timeout 120 "$bin" --headless --chaos --seed "$1" --minutes 20 --data-dir "$dir/$2" --report "$dir/$2.json" \
        >/dev/null 2>&1 || fail "seed $1 exited $?"
}
play 3 first
play 3 again
play 4 other
grep -q '"chaos"' "$dir/first.json" || fail "the report has no chaos key"
grep -q '"tap_widget"' "$dir/first.json" || fail "the chaos key does not count widget taps"
cmp -s "$dir/first.json" "$dir/again.json" || fail "seed 3 played two different games"
played=$(sed -n 's/^  "chaos_game_time": \([0-9]*\).*/\1/p' "$dir/first.json")
[ "${played:-0}" -ge 1200 ] || fail "asked for 20 colony minutes, played ${played:-0} s"
cmp -s "$dir/first.json" "$dir/other.json" && fail "seeds 3 and 4 played the same game"

[ "$failures" -eq 0 ] && echo "chaos replay: all passed"
exit "$failures"
