#!/bin/bash
# Installs what is missing, builds the fuzz targets and runs them, three at a time.
# Usage: scripts/fuzz.sh [SECONDS [TARGET]...]      180 seconds for each of them, unless told otherwise
#
# Each target keeps its log, its corpus and what it found in build-fuzz/runs/TARGET/. To repeat a finding:
#   TARSIVO_FUZZ_TARGET=TARGET TARSIVO_FUZZ_LOG=1 build-fuzz/tarsivo-fuzz FILE
# Once it is mended, put the file in tools/fuzz/inputs/TARGET/, where the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
export seconds=${1:-180}
targets=("${@:2}")

MORE_PACKAGES=scripts/fuzz-packages.txt \
  scripts/build.sh build-fuzz tarsivo-fuzz -DTARSIVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-19
((${#targets[@]})) || mapfile -t targets < <(env -u TARSIVO_FUZZ_TARGET build-fuzz/tarsivo-fuzz)

fuzz() {
  local run=build-fuzz/runs/$1
  mkdir -p "$run/corpus"
  if TARSIVO_FUZZ_TARGET=$1 UBSAN_OPTIONS=print_stacktrace=1 build-fuzz/tarsivo-fuzz \
    -max_total_time="$seconds" -max_len=8192 -timeout=60 -artifact_prefix="$run/" \
    "$run/corpus" "tools/fuzz/inputs/$1" >"$run/log" 2>&1; then
    echo "$1: $(tail -n 1 "$run/log"), $(grep -o 'cov: [0-9]*' "$run/log" | tail -n 1)"
  else
    echo "$1: FAILED, see $run/log"
    return 1
  fi
}
export -f fuzz
printf '%s\n' "${targets[@]}" | xargs -n 1 -P 3 bash -c 'fuzz "$1"' _
