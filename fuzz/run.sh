#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a while on its corpus.
#   fuzz/run.sh [seconds] [target ...]
# Seconds per target default to 20; targets are named without "fuzz_"
# (tokenizer, database, ...), all by default. New inputs gather in
# build-fuzz/corpus/<target>/, findings in build-fuzz/findings/. The exit
# status is 1 when a target found something.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-20}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(tokenizer field_validators conversions sign_info device_files database
  detection_import signalling_import)

"$root/fuzz/build.sh"

# The targets' input files, left behind by a run that ends in a finding, stay
# in the build folder until the next run.
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz_$target for ${seconds} s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -close_fd_mask=1 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" "$corpus" "$build/seeds/$target" \
      >"$build/findings/$target.log" 2>&1; then
    failed+=("$target")
    tail -n 60 "$build/findings/$target.log"
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$build/findings/$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found something in: ${failed[*]} (inputs and logs in $build/findings/)"
  exit 1
fi
