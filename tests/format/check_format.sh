#!/usr/bin/env bash
# Fails, listing what differs, when a C or C++ source of the tree is not laid
# out in the repository's style (.clang-format at the top). To mend a file:
# clang-format -i FILE.
set -euo pipefail
root=${1:?usage: check_format.sh ROOT}
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
        '*.c' '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build -prune -o -path './build-*' -prune -o \
        \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run -Werror --style=file "${files[@]}"
echo "${#files[@]} sources laid out in the repository's style"
