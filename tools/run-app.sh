#!/usr/bin/env bash
# Builds (if needed) and runs the app headless through the host. Extra arguments go to the host
# (see: tools/run-app.sh --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target tazzle
exec build/default/host/tazzle "$@"
