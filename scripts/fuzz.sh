#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build/fuzz (the fuzz preset) and runs each for SECONDS seconds, starting from its seed corpus in
# fuzz/corpus/<target>/. Prints each target's runs and coverage; exits non-zero when any
# target finds an input that breaks one of its checks or crashes it. Such an input is copied
# into the target's seed corpus, so that the test suite replays it from then on.
#
#   scripts/fuzz.sh SECONDS [TARGET...]
#
# Without TARGETs it runs every target that fuzz/CMakeLists.txt declares.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")

build=build/fuzz
cmake --preset fuzz >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets <"$build/fuzz/targets.txt"
fi
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
summary=()
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  log="$build/$target.log"
  echo "=== $target: $seconds s ==="
  set +e
  # New inputs go to the work corpus in the build folder; the seeds in the tree stay as they are.
  "$build/fuzz/${target}_fuzz" "$work" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" >"$log" 2>&1
  result=$?
  set -e
  # Coverage as libFuzzer reports it: the last status line, then the final statistics.
  grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  grep -E '^stat::' "$log" || true
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
  if [ $result -ne 0 ]; then
    status=1
    grep -E 'property failed|ERROR: |runtime error|deadly signal|timeout' "$log" | head -n 5 || true
    for found in "$findings"/*; do
      [ -e "$found" ] || continue
      name="finding-$(sha1sum "$found" | cut -c1-12)"
      cp "$found" "fuzz/corpus/$target/$name"
      echo "finding saved as fuzz/corpus/$target/$name (full log: $log)"
      rm "$found"
    done
    summary+=("$target: FINDING after ${runs:-?} runs, $coverage")
  else
    summary+=("$target: clean, ${runs:-?} runs in $seconds s, $coverage")
  fi
done

echo "=== summary ==="
printf '%s\n' "${summary[@]}"
exit $status
