#!/bin/bash
# Installs what is missing, builds everything and runs the tests.
# Usage: ./test.sh [--sanitize] [CTEST OPTION]...      as in ./test.sh -R Keno
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

folder=build
options=()
if [[ ${1:-} == --sanitize ]]; then
  shift
  folder=build-sanitize
  options=(-DTARSIVO_SANITIZE=ON)
fi

scripts/build.sh "$folder" all "${options[@]}"
exec ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
