#!/usr/bin/env bash
# Installs what is missing, builds the release and the sanitizer configurations
# and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
status=0
for preset in release asan; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs" || status=1
done
exit $status
