#!/usr/bin/env bash
# Fails, listing the files, when any C++ source of the tree differs from what clang-format
# (with the project's .clang-format) makes of it. `clang-format -i FILE...` puts them right.
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=()
while IFS= read -r -d '' file; do
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "Not formatted as .clang-format asks (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "Format check: every C++ source as .clang-format asks."
