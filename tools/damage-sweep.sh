#!/usr/bin/env bash
# The whole damage sweep: every file of the runtime resource tree deleted, emptied, cut in half,
# overwritten with random bytes and with one byte flipped (five runs a file), each followed by a
# boot and a round of the game that reads it on a folder with progress. The suite runs the bounded
# form (one way a file); this runs the sixteen cases of tests/host/damage with every way, several
# at once, and lists every run that crashed, reported a sanitizer error, shortened a save, lowered
# a count or read a damaged file without a log line naming it.
# Usage: tools/damage-sweep.sh [default|asan] [WORD]   (WORD: only the files whose path holds it;
# DAMAGE_JOBS overrides the parallelism)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-asan}
only=${2:-}
jobs=${DAMAGE_JOBS:-$(nproc)}
bash tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target resources test_host
bin="build/$preset/tests/test_host"
work="build/$preset/damage-sweep"
rm -rf "$work"
mkdir -p "$work"
cases=$("$bin" --gtest_list_tests --gtest_filter='DamageSweep/*' | awk '/^  Shard\//{print $1}')
[ -n "$cases" ] || { echo "damage-sweep: no cases in $bin" >&2; exit 1; }
export TAZZLE_DAMAGE_ALL=1 TAZZLE_DAMAGE_ONLY="$only" bin work
echo "$cases" | xargs -P "$jobs" -I{} sh -c \
  '"$bin" --gtest_filter="DamageSweep/DamageSweepTest.{}" > "$work/$(echo {} | tr / -).log" 2>&1 || true'
cat "$work"/*.log | grep '^damage: ' | sort > "$work/failures.txt" || true
cat "$work"/*.log | grep '^damage sweep case ' | sort -t' ' -k4 -n
runs=$(cat "$work"/*.log | awk '/^damage sweep case /{n += $5} END {print n + 0}')
failed=$(wc -l < "$work/failures.txt")
cases_failed=$( (grep -L 'OK \] DamageSweep' "$work"/*.log || true) | wc -l)
cat "$work/failures.txt"
echo "damage-sweep: $runs damaged runs, $failed failed (logs in $work)"
[ "$failed" -eq 0 ] && [ "$cases_failed" -eq 0 ]
