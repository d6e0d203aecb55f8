#!/usr/bin/env bash
# Builds and runs the whole test suite. Usage: tools/run-tests.sh [default|asan]
# The build's own output goes to build/<preset>/build.log and is shown only when the build fails;
# the test run prints its summary and its failures.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash tools/install-deps.sh
mkdir -p "build/$preset"
log=build/$preset/build.log
if ! { cmake --preset "$preset" && cmake --build --preset "$preset" -j "$(nproc)"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "build failed; its output is in $log" >&2
  exit 1
fi
# one line per passing test would bury the summary: only failures, their output and the summary
set +e
ctest --preset "$preset" -j "$(nproc)" | grep -v -E '^ *([0-9]+/[0-9]+ Test +#[0-9]+: .* Passed |Start +[0-9]+: )'
exit "${PIPESTATUS[0]}"
