#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and makes the Debian package
# build/package/dravenholm_<version>_amd64.deb, then checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
cpack -G DEB --config build/release/CPackConfig.cmake -B build/package
rm -rf build/package/_CPack_Packages
deb=$(ls build/package/dravenholm_*_amd64.deb)
echo "=== lintian ==="
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "Package: $deb"
