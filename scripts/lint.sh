#!/usr/bin/env bash
# The tree's habits, as ./test checks them: every C++ file follows .clang-format,
# and clang-tidy's checks of .clang-tidy find nothing in the game's own code
# (compiled as build/compile_commands.json says).
#
#     scripts/lint.sh            # both
#     scripts/lint.sh format     # the layout alone
#     scripts/lint.sh fix        # rewrites the files into the layout
set -euo pipefail
TORV_ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$TORV_ROOT"
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fuzz/corpus/')
what=${1:-all}
if [ "$what" = fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
status=0
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "lint: files above do not follow .clang-format; scripts/lint.sh fix rewrites them" >&2
    status=1
fi
[ "$what" = format ] && exit $status
# clang-tidy over the sources the native build compiles (tools and tests too),
# as build/compile_commands.json gives them: the Release build's configuration
# writes it, and on a fresh clone it is configured here (nothing is built).
if [ ! -f build/compile_commands.json ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
mapfile -t sources < <(printf '%s\n' "${files[@]}" | grep '\.cpp$' | grep -v -e '^web/' -e '^tests/fuzz/' \
    -e '^platform/web_backend.cpp$' -e '^platform/web_host.cpp$')
# The compile commands are GCC's: a warning option clang does not know (GCC's
# -Wno-restrict) is passed over, not an error under -Werror.
if ! run-clang-tidy -p build -quiet -j "$(nproc 2>/dev/null || echo 2)" -extra-arg=-Wno-unknown-warning-option \
        "${sources[@]/#/$TORV_ROOT/}" >build/clang-tidy.log 2>&1 || grep -q 'warning:' build/clang-tidy.log; then
    grep -A3 'warning:\|error:' build/clang-tidy.log >&2 || cat build/clang-tidy.log >&2
    echo "lint: clang-tidy found the above (the whole record: build/clang-tidy.log)" >&2
    status=1
fi
exit $status
