#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs every fuzz/*.cpp target for SECONDS
# seconds each (-max_total_time), several at once; fails when any target finds a crash.
# Usage: tools/run-fuzz.sh [SECONDS]   (FUZZ_BUILD_DIR overrides build/fuzz, FUZZ_JOBS the parallelism)
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-20}
dir=${FUZZ_BUILD_DIR:-build/fuzz}
jobs=${FUZZ_JOBS:-$(( $(nproc) > 2 ? $(nproc) - 1 : 1 ))}
bash tools/install-deps.sh
cmake --preset fuzz -B "$dir" >/dev/null
targets=()
for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$dir" -j "$(nproc)" --target resources "${targets[@]}"

work="$dir/fuzz-run"
rm -rf "$work"
mkdir -p "$work"
run_one() {
  local name=$1 corpus="$work/$1/corpus"
  mkdir -p "$corpus" "$work/$1/artifacts"
  # Table targets start from the shipped table of their kind.
  case $name in
    fuzz_table_skin) cp "$dir/res/data/skin_snake.bin" "$corpus/" 2>/dev/null || true ;;
    fuzz_table_text) cp "$dir/res/data/name_snake.bin" "$corpus/" 2>/dev/null || true ;;
    fuzz_table_fruitlv) cp "$dir/res/data/friut_level0.bin" "$corpus/" 2>/dev/null || true ;;
    fuzz_table_differenceslv) cp "$dir/res/data/differences_level0.bin" "$corpus/" 2>/dev/null || true ;;
    fuzz_table_*) cp "$dir/res/data/${name#fuzz_table_}"*.bin "$corpus/" 2>/dev/null || true ;;
    # The plant save starts from a version-2 and a version-1 file of the right sizes.
    fuzz_plant_save)
      { printf '\0\0\0\2\1\1'; head -c 421 /dev/zero; } >"$corpus/v2.sav"
      { printf '\0\0\0\1\1\1'; head -c 417 /dev/zero; } >"$corpus/v1.sav" ;;
    # The level reader starts from the shipped levels, the test fixtures and a deeply nested file.
    fuzz_plant_level)
      cp "$dir/res/res_plant/data/"level*.json tests/fixtures/plant/levels/*.json "$corpus/" 2>/dev/null || true
      head -c 100000 /dev/zero | tr '\0' '[' >"$corpus/deep.json"
      for _ in $(seq 5000); do printf '{"a":'; done >"$corpus/deep_objects.json" ;;
  esac
  if "$dir/fuzz/$name" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$work/$name/artifacts/" "$corpus" >"$work/$name/log" 2>&1; then
    echo "ok   $name"
  else
    echo "FAIL $name (log: $work/$name/log)"
    tail -40 "$work/$name/log"
    return 1
  fi
}

pids=()
names=()
failed=0
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
  run_one "$t" &
  pids+=($!)
  names+=("$t")
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=$((failed + 1))
done
echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
