#!/bin/sh
# Every line of the test-battle cases (gene, seed, spec) must make its gene act in a
# headless test battle with no error, and every enemy kind must fight a test battle.
# Usage: test_battle_cases_test.sh path/to/starcats path/to/test_battle_cases.txt
bin="$1"
cases="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

run() {
    rm -rf "$dir/data"
    "$bin" --headless --minutes 6 --seed "$1" --test-battle "$2" --data-dir "$dir/data" --report "$dir/r.json" \
        >"$dir/out" 2>&1
}

while read -r gene seed spec; do
    [ -n "$gene" ] || continue
    if ! run "$seed" "$spec"; then
        echo "FAIL: $gene: starcats --test-battle \"$spec\" exited $?"
        failures=$((failures + 1))
        continue
    fi
    # The battle's skills map holds the gene with a count of at least 1.
    grep -Eq "^ +\"$gene\": [1-9]" "$dir/r.json" || { echo "FAIL: $gene did not act in \"$spec\""; failures=$((failures + 1)); }
    grep -q '"errors": \[\]' "$dir/r.json" || { echo "FAIL: $gene: errors in \"$spec\""; failures=$((failures + 1)); }
done <"$cases"

for kind in 人形 孢子 无机 星云 机械 毛绒 深鸣 缸脑 蜂巢 触手 远古 邪恶 鳞片 千胜帝君 菜汪 味真族; do
    run 1 "$kind/喷火+骨刺/冰冻" || { echo "FAIL: a test battle against $kind exited $?"; failures=$((failures + 1)); continue; }
    grep -q '"outcome": "\(victory\|defeat\)"' "$dir/r.json" ||
        { echo "FAIL: the test battle against $kind has no outcome"; failures=$((failures + 1)); }
    grep -q '"errors": \[\]' "$dir/r.json" || { echo "FAIL: errors in the battle against $kind"; failures=$((failures + 1)); }
done

for bad in "人形/不存在的基因" "人形" "/喷火" "人形,/喷火" "人形/Null" "人形/喷火+"; do
    "$bin" --headless --minutes 1 --test-battle "$bad" --data-dir "$dir/data" >"$dir/out" 2>&1
    status=$?
    [ "$status" -eq 2 ] || { echo "FAIL: --test-battle \"$bad\" exited $status, expected 2"; failures=$((failures + 1)); }
    grep -q '^usage:' "$dir/out" || { echo "FAIL: --test-battle \"$bad\" prints no usage"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ]
