#!/usr/bin/env bash
# Builds (if needed) and runs the app headless through the host. Extra arguments go to the host
# (see: tools/run-app.sh --help). The build's own output goes to build/default/build.log and is
# shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
mkdir -p build/default
log=build/default/build.log
if ! { cmake --preset default && cmake --build --preset default -j "$(nproc)" --target tazzle; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "build failed; its output is in $log" >&2
  exit 1
fi
exec build/default/host/tazzle "$@"
