#!/usr/bin/env bash
# Counts the file-system calls of one host run on a folder from an earlier run (the second boot of
# a player's phone): `tazzle --frames 310`, traced with strace -c and strace's open trace. Fails
# when the run makes more than 150 stat-family calls or opens any resource file twice.
# Usage: tools/fs-calls.sh [path/to/tazzle] [max-stat-calls]; exits 77 (skipped) without strace.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/default/host/tazzle}
max=${2:-150}
if ! command -v strace >/dev/null 2>&1; then
  echo "strace is not installed; skipped (apt-get install strace)"
  exit 77
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-fs.XXXXXX")
trap 'rm -rf "$dir"' EXIT
"$bin" --writable "$dir/w" --frames 310 >/dev/null
# A sanitizer build checks leaks elsewhere: its leak check cannot run under a tracer.
if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -e trace=%stat,%lstat,%fstat,open,openat -o "$dir/trace" "$bin" --writable "$dir/w" --frames 310 >/dev/null; then
  echo "the traced run failed"
  exit 1
fi
stats=$(grep -c -E '^[0-9]+ +(stat|lstat|fstat|newfstatat|fstatat64|statx|stat64|lstat64|fstat64)\(' "$dir/trace" || true)
opens=$(grep -E '^[0-9]+ +(open|openat)\(' "$dir/trace" | grep -v ' = -1 ' | sed -E 's/^[0-9]+ +open(at)?\(([^"]*)?"([^"]*)".*/\3/' || true)
twice=$(printf '%s\n' "$opens" | grep -E '/res/' | sort | uniq -d || true)
echo "stat-family calls: $stats (at most $max)"
echo "files opened: $(printf '%s\n' "$opens" | grep -c . || true), resource files opened twice: $(printf '%s' "$twice" | grep -c . || true)"
status=0
if [ "$stats" -gt "$max" ]; then echo "too many stat-family calls"; status=1; fi
if [ -n "$twice" ]; then echo "opened twice:"; printf '%s\n' "$twice"; status=1; fi
exit $status
