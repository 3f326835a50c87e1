# The scenarios' run, with the one narrow retry. Sourced after common.sh.

# The output of a test in ctest's log of its last run.
test_output() {
    local log=$1 name=$2
    awk -v start="Test: $name" '
        index($0, start) && substr($0, index($0, start) + length(start)) == "" { found = 1; next }
        found && /^<end of output>$/ { exit }
        found && output { print }
        found && /^Output:$/ { getline; output = 1 }' "$log"
}

# run_scenarios BUILD CTEST-OPTION...: runs the scenarios of a build once. A failure whose output
# shows a fault of Wine's (wine-faults) is run once more; the summary names every such scenario,
# with its cause and the line that showed it, and keeps its first output under BUILD/retried.
run_scenarios() {
    local build=$1
    shift
    local status=0
    ctest --test-dir "$build" --parallel "$jobs" --output-on-failure "$@" && return 0
    local failed=$build/Testing/Temporary/LastTestsFailed.log kept=$build/retried
    [[ -s $failed ]] || return 1
    rm -rf "$kept"
    mkdir -p "$kept"
    cp "$build/Testing/Temporary/LastTest.log" "$kept/first.log"

    local name pattern cause line retry=() summary=()
    while IFS=: read -r _ name; do
        test_output "$kept/first.log" "$name" >"$kept/$name.log"
        while IFS=$'\t' read -r pattern cause; do
            [[ -z $pattern || $pattern == \#* ]] && continue
            line=$(grep -m1 -E -e "$pattern" "$kept/$name.log") || continue
            retry+=("$name")
            summary+=("$name" "$cause" "$line")
            break
        done <"$root/scripts/lib/wine-faults"
    done <"$failed"
    ((${#retry[@]})) || return 1

    local others=$(($(wc -l <"$failed") - ${#retry[@]}))
    local names=$(printf '%s|' "${retry[@]}")
    # ctest leaves the list of failures as it was when none fails.
    rm -f "$failed"
    ctest --test-dir "$build" --parallel "$jobs" --output-on-failure --tests-regex "^(${names%|})\$" || status=1
    local n outcome
    echo "Run again, for a fault of Wine's (its first output is in $kept):"
    for ((n = 0; n < ${#summary[@]}; n += 3)); do
        outcome=passed
        [[ -f $failed ]] && grep -qxF ":${summary[n]}" <(sed 's/^[0-9]*//' "$failed") && outcome="failed again"
        printf 'retried: %s, %s: %s\n    it said: %s\n' "${summary[n]}" "$outcome" "${summary[n + 1]}" "${summary[n + 2]}"
    done
    ((others == 0)) || status=1
    return $status
}
