#!/usr/bin/env bash
# Formats every C++ file (tracked or new, not ignored) with the root .clang-format; with --check only reports what differs.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.inl' |
  while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "format: clean"
else
  clang-format -i "${files[@]}"
fi
