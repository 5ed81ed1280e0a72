#!/bin/sh
# The executable's exit statuses and its care with output paths, as a script would see them.
# Usage: exit_status_test.sh path/to/starcats
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

expect_status() {
    want="$1"; shift
    "$bin" "$@" >"$dir/out" 2>&1
    got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: starcats $* exited $got, expected $want"
        failures=$((failures + 1))
    fi
}

touch "$dir/a-file"
expect_status 3 --headless --minutes 0.1 --save --data-dir "$dir/a-file/data" --report "$dir/report.json"
grep -q '"AchiveData: the save could not be written"' "$dir/report.json" ||
    { echo "FAIL: the failed save is not in the report's errors"; failures=$((failures + 1)); }
expect_status 0 --headless --minutes 0.1 --save --data-dir "$dir/data" --report "$dir/report.json"
expect_status 2 --scene Game
expect_status 2 --frames 5
expect_status 2 --headless --minutes 1 --battle 999 --data-dir "$dir/battle"
grep -q '^usage:' "$dir/out" || { echo "FAIL: --battle with an unknown ship prints no usage"; failures=$((failures + 1)); }
expect_status 2 --battle 1
expect_status 0 --headless --minutes 3 --seed 1 --battle 1 --data-dir "$dir/battle" --report "$dir/battle.json"
grep -q '"enemies_killed"' "$dir/battle.json" || { echo "FAIL: --battle reports no battle"; failures=$((failures + 1)); }
for kind in Nothing Null; do
    expect_status 2 --headless --minutes 1 --event "$kind" --data-dir "$dir/data"
    grep -q '^usage:' "$dir/out" || { echo "FAIL: --event $kind prints no usage"; failures=$((failures + 1)); }
done

echo old >"$dir/real.json"
ln -s "$dir/real.json" "$dir/link.json"
expect_status 0 --headless --minutes 0.1 --data-dir "$dir/data" --report "$dir/link.json"
[ -L "$dir/link.json" ] && grep -q game_time "$dir/real.json" ||
    { echo "FAIL: the report replaced its symlink instead of writing through it"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "exit statuses and output paths: all passed"
exit "$failures"
