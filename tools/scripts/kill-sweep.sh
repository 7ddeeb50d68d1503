#!/usr/bin/env bash
# Kills the playtest tool at each write of one step (strace stops it at its Nth pwrite64), and checks that the save
# file then holds all that the step changes or none of it.
#
#     tools/scripts/kill-sweep.sh STEP...        for example tools/scripts/sweeps/*
#
# Each STEP is a file of playtest commands: those that come to the step, a line "step", and the step's own. The line
# may name the keys that the step changes, when its commands change others on the way; otherwise every value that
# changes is taken for the step's. The install starts fresh, holding only what lines "stored KEY=JSON" give. The
# sweep runs from the first write at which every command before "step" has been answered to the last before the
# step's own have all been.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
playtest=$project/build/release/bin/playtest
(cd "$project" && source tools/scripts/setup.sh && install_packages sweeps)
(($#)) || { sed -n '2,11s/^# \{0,1\}//p' "$0" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run N COMMANDS: plays them on a copy of the install, killed at write N, or counting the writes when N is 0. Answers
# how many commands were answered.
run() {
    rm -rf "$scratch/run"
    cp -r "$scratch/install" "$scratch/run"
    local how=(-c -o "$scratch/count")
    (($1)) && how=(-o /dev/null -e "inject=pwrite64:signal=SIGKILL:when=$1")
    # A subshell of its own, so that the kill is not reported.
    (strace -f "${how[@]}" -e trace=pwrite64 "$playtest" --data-dir "$scratch/run" <"$2" >"$scratch/answers" \
        2>/dev/null || true) 2>/dev/null
    grep -c '"ok":true' "$scratch/answers" || true
}

rows() {
    sqlite3 "$scratch/run/save.db" "SELECT key || '=' || value FROM save ORDER BY key" 2>/dev/null || true
}

# only KEYS FILE: the rows of FILE under those keys.
only() {
    awk -F= 'NR == FNR { keep[$0]; next } $1 in keep' <(echo "$1") "$2"
}

failed=0
for step in "$@"; do
    rm -rf "$scratch/install"
    mkdir "$scratch/install"
    sed -n 's/^stored //p' "$step" | while IFS= read -r value; do
        sqlite3 "$scratch/install/save.db" "CREATE TABLE IF NOT EXISTS save(key TEXT PRIMARY KEY, value TEXT);
            INSERT INTO save VALUES('${value%%=*}', '${value#*=}')"
    done
    marker='^step( |$)'
    grep -Eq "$marker" "$step" || { echo "$step: no line \"step\"" >&2; exit 2; }
    grep -v '^stored ' "$step" >"$scratch/script"
    grep -Ev "$marker" "$scratch/script" >"$scratch/commands"
    reach=$(($(grep -En "$marker" "$scratch/script" | cut -d: -f1) - 1))
    named=$(grep -E "$marker" "$step" | cut -s -d' ' -f2- | tr ' ' '\n' | sort -u)
    total=$(wc -l <"$scratch/commands")

    (($(run 0 "$scratch/commands") == total)) || { echo "$step: a command failed" >&2; exit 1; }
    rows >"$scratch/after"
    writes=$(awk '$NF == "pwrite64" {print $4}' "$scratch/count")
    # The first write of the step: the first at which the commands before it have all been answered.
    low=1
    high=$writes
    while ((low < high)); do
        middle=$(((low + high) / 2))
        if (($(run "$middle" "$scratch/commands") >= reach)); then high=$middle; else low=$((middle + 1)); fi
    done
    run "$low" "$scratch/commands" >/dev/null
    rows >"$scratch/before"
    changed=$({ diff "$scratch/before" "$scratch/after" || true; } | sed -n 's/^[<>] \([^=]*\)=.*/\1/p' | sort -u)
    if [[ -n $named ]]; then
        [[ -z $(comm -23 <(echo "$named") <(echo "$changed")) ]] || { echo "$step: not all named keys change" >&2; exit 1; }
        changed=$named
    fi
    [[ -n $changed ]] || { echo "$step: the step changes nothing stored" >&2; exit 1; }

    kills=0
    halves=0
    for ((n = low; n <= writes; n++)); do
        (($(run "$n" "$scratch/commands") < total)) || break
        kills=$((kills + 1))
        rows >"$scratch/kept"
        kept=$(only "$changed" "$scratch/kept")
        if [[ $kept != "$(only "$changed" "$scratch/before")" && $kept != "$(only "$changed" "$scratch/after")" ]]; then
            halves=$((halves + 1))
            echo "$step: killed at write $n, it kept" $kept
        fi
    done
    echo "$step: $kills kills, at writes $low to $((low + kills - 1)) of $writes, over" $changed": $halves kept half"
    ((halves == 0)) || failed=1
done
exit $failed
