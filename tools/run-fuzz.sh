#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs every fuzz/*.cpp target for SECONDS
# seconds each (-max_total_time), several at once; fails when any target finds a crash.
# Usage: tools/run-fuzz.sh [SECONDS]   (FUZZ_BUILD_DIR overrides build/fuzz, FUZZ_JOBS the parallelism)
# Each target starts from fuzz/seeds/<target>/ and, by kind, the shipped resources of its kind and
# documents nested past the JSON depth limit.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-20}
dir=${FUZZ_BUILD_DIR:-build/fuzz}
jobs=${FUZZ_JOBS:-$(( $(nproc) > 2 ? $(nproc) - 1 : 1 ))}
bash tools/install-deps.sh
cmake --preset fuzz -B "$dir" >/dev/null
# Undefined behaviour must stop a fuzz target, not be reported and passed over.
if ! grep -q -- '-fno-sanitize-recover=undefined' "$dir/compile_commands.json"; then
  echo "fuzz: the fuzz build lets UBSan recover; refusing to run" >&2
  exit 1
fi
targets=()
for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$dir" -j "$(nproc)" --target resources "${targets[@]}"

work="$dir/fuzz-run"
rm -rf "$work"
mkdir -p "$work"
# N levels of OPEN ... CLOSE around INNER: deeper than the JSON depth limit (1024) for N > 1024.
nest() {
  local n=$1 open=$2 close=$3 inner=$4 i s=""
  for ((i = 0; i < n; i++)); do s+=$open; done
  s+=$inner
  for ((i = 0; i < n; i++)); do s+=$close; done
  printf '%s' "$s"
}
deep_json() {
  nest 3000 '[' ']' '' >"$1/deep_brackets.json"
  nest 1100 '{"a":' '}' '1' >"$1/deep_objects.json"
}
copy_res() {   # copy_res CORPUS PATTERN...: shipped resource files (and test fixtures) matching the names
  local corpus=$1
  shift
  for pat in "$@"; do
    find "$dir/res" tests/fixtures -name "$pat" -type f -exec cp {} "$corpus/" \; 2>/dev/null || true
  done
}

run_one() {
  local name=$1 corpus="$work/$1/corpus"
  mkdir -p "$corpus" "$work/$1/artifacts"
  if [ -d "fuzz/seeds/$name" ]; then cp "fuzz/seeds/$name"/* "$corpus/" 2>/dev/null || true; fi
  case $name in
    fuzz_scene_file)
      copy_res "$corpus" '*.csb'
      deep_json "$corpus"
      printf '{"format": "eng.scene/1", "root": %s}' \
        "$(nest 1100 '{"kind": "node", "children": [' ']}' '{"kind": "node"}')" >"$corpus/deep_scene.csb" ;;
    fuzz_armature) copy_res "$corpus" '*.ExportJson'; deep_json "$corpus" ;;
    fuzz_dbskeleton) copy_res "$corpus" '*_ske.json' '*_tex.json'; deep_json "$corpus" ;;
    fuzz_particles) copy_res "$corpus" '*.plist' ;;
    fuzz_image_header) copy_res "$corpus" '*.png' '*.jpg' ;;
    # The level reader: the shipped levels, the reader's test fixtures and deep nesting.
    fuzz_plant_level)
      copy_res "$corpus" 'level*.json'
      cp tests/fixtures/plant/levels/*.json "$corpus/" 2>/dev/null || true
      deep_json "$corpus" ;;
    # The plant save: a version-2 and a version-1 file of the right sizes.
    fuzz_plant_save)
      { printf '\0\0\0\2\1\1'; head -c 421 /dev/zero; } >"$corpus/v2.sav"
      { printf '\0\0\0\1\1\1'; head -c 417 /dev/zero; } >"$corpus/v1.sav" ;;
  esac
  # Table targets start from the shipped table of their kind.
  case $name in
    fuzz_table_skin) cp "$dir/res/data/skin_snake.bin" "$corpus/" 2>/dev/null || true ;;
    fuzz_table_text) cp "$dir/res/data/name_snake.bin" "$corpus/" 2>/dev/null || true ;;
    fuzz_table_fruitlv) cp "$dir/res/data/friut_level0.bin" "$corpus/" 2>/dev/null || true ;;
    fuzz_table_differenceslv) cp "$dir/res/data/differences_level0.bin" "$corpus/" 2>/dev/null || true ;;
    fuzz_table_*) cp "$dir/res/data/${name#fuzz_table_}"*.bin "$corpus/" 2>/dev/null || true ;;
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
