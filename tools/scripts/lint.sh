#!/usr/bin/env bash
# Checks formatting, the order of the floors, coroutine forms that g++ 12 miscompiles, and clang-tidy's findings,
# in the given files or else in all; and that no merge was left unresolved.
set -euo pipefail
cd "$(dirname "$0")/../.."

if (($#)); then
    files=("$@")
else
    mapfile -t files < <(find src tests tools -name '*.h' -o -name '*.cpp' | sort)
fi
jobs=${JOBS:-$(nproc)}
failed=0

clang-format-16 --dry-run --Werror "${files[@]}" || failed=1

# A floor includes only the floors before it, and no game includes another.
awk -v order="query engine platform foundation services home minigame minigames content app" '
    BEGIN { count = split(order, names, " "); for (i = 1; i <= count; i++) level[names[i]] = i }
    FILENAME ~ /^src\// && /^#include "/ {
        split(FILENAME, own, "/"); split($2, other, /["\/]/)
        otherGame = own[2] == "minigames" && other[2] == "minigames" && other[3] != own[3] && other[3] != "arena_support"
        if (!(other[2] in level) || level[other[2]] > level[own[2]] || otherGame) {
            print FILENAME ":" FNR ": may not include " $2; bad = 1
        }
    }
    END { exit bad }' "${files[@]}" || failed=1

# A merge left unresolved, anywhere in the tree.
! git grep -nE '^(<{7}|>{7})( |$)' || failed=1

cmake --preset lint --log-level=WARNING >/dev/null

find_hazards() {
    local report
    report=$(clang-query-16 -p build/lint -f tools/scripts/coroutine-hazards.query "$1" 2>&1) &&
        ! grep -qE 'binds here|error:' <<<"$report" || { echo "$report"; return 1; }
}
export -f find_hazards
{ grep -l co_await "${files[@]}" | grep '\.cpp$' || true; } |
    xargs -r -P "$jobs" -n 1 bash -c 'find_hazards "$0"' || failed=1

{ printf '%s\n' "${files[@]}" | grep -E '^(src|tools)/.*\.cpp$' || true; } |
    xargs -r -P "$jobs" -n 4 clang-tidy-16 -p build/lint --quiet 2> >(grep -v 'warnings\? generated' >&2) || failed=1

exit "$failed"
