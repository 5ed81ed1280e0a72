#!/bin/sh
# Files a player's machine can hold that once hung or aborted a run: each must end
# with a message and the documented status, never a hang or an abort.
# Usage: hostile_files_test.sh path/to/starcats
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs starcats with a time limit; sets $got to its status (124: it hung).
run() {
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$bin" "$@" >"$dir/out" 2>"$dir/err"
    got=$?
}

# A save cut inside a Chinese name: the report is still written, and is UTF-8.
mkdir "$dir/cut"
printf '{"All_Cat_Data":[{"Cat_name":"\347' >"$dir/cut/AchiveData"
run --headless --minutes 1 --save --data-dir "$dir/cut" --report "$dir/cut/r.json"
[ "$got" -eq 0 ] || fail "a save cut inside a name exited $got"
grep -q '"game_time"' "$dir/cut/r.json" || fail "no report after a save cut inside a name"
iconv -f UTF-8 -t UTF-8 "$dir/cut/r.json" >/dev/null 2>&1 || fail "the report holds bytes that are no UTF-8"
iconv -f UTF-8 -t UTF-8 "$dir/cut/starcats.log" >/dev/null 2>&1 || fail "the log holds bytes that are no UTF-8"

# A data folder whose name is too long for the file system.
long="$dir/$(printf '%0256d' 0)"
run --headless --minutes 0.1 --save --data-dir "$long"
[ "$got" -eq 3 ] || fail "a too long data folder exited $got, expected 3"
grep -q "could not write the save in $long" "$dir/err" || fail "the too long data folder is not named"

# A FIFO nobody reads, as the report, the screenshot or the log.
mkfifo "$dir/fifo"
run --headless --minutes 0.1 --data-dir "$dir/data" --report "$dir/fifo"
[ "$got" -eq 1 ] || fail "a report into a FIFO without a reader exited $got, expected 1"
run --screenshot "$dir/fifo" --data-dir "$dir/data"
[ "$got" -eq 1 ] || fail "a screenshot into a FIFO without a reader exited $got, expected 1"
mkdir "$dir/fifolog" && mkfifo "$dir/fifolog/starcats.log"
run --headless --minutes 0.1 --data-dir "$dir/fifolog"
[ "$got" -eq 0 ] || fail "a FIFO as the log exited $got"
grep -q "the log file .* cannot be written" "$dir/err" || fail "a FIFO as the log is not reported"

# A log that cannot be written: said once on standard error, and the run goes on.
mkdir "$dir/full" && ln -s /dev/full "$dir/full/starcats.log"
run --headless --minutes 0.1 --data-dir "$dir/full"
[ "$got" -eq 0 ] || fail "a full log exited $got"
[ "$(grep -c "cannot be written" "$dir/err")" -eq 1 ] || fail "a full log is not reported exactly once"
mkdir -p "$dir/dirlog/starcats.log"
run --headless --minutes 0.1 --data-dir "$dir/dirlog"
grep -q "the log file .* cannot be written" "$dir/err" || fail "a folder as the log is not reported"

[ "$failures" -eq 0 ] && echo "hostile files: all passed"
exit "$failures"
