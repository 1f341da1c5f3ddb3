#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz, clang with libFuzzer, AddressSanitizer
# and UBSan) in build-fuzz/, runs the clock's test built by clang, then each
# target for the given number of seconds (default 5), starting from its seeds
# in tests/fuzz/corpus/<target>/. TORV_WERROR=ON in the environment makes
# the build stop at any compiler warning, as ./test asks.
# New inputs the fuzzer keeps go to build-fuzz/corpus/<target>/, a crashing
# input to build-fuzz/findings/<target>/. Exits 1 when any target finds a fault.
#
#     scripts/fuzz.sh            # every target, 5 s each
#     scripts/fuzz.sh 3600 pcx   # one target for an hour
set -euo pipefail
TORV_ROOT=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(model pcx bmp script demorec resmap save)

out=$TORV_ROOT/build-fuzz
CC=clang CXX=clang++ cmake -S "$TORV_ROOT/tests/fuzz" -B "$out" ${TORV_WERROR:+-DTORV_WERROR="$TORV_WERROR"} >/dev/null
cmake --build "$out" -j "${TORV_FUZZ_JOBS:-6}" >/dev/null

status=0
# The clock's test under clang (the game's own build is GCC's).
if ! "$out/clock_test" --gtest_brief=1 >"$out/clock_test.log" 2>&1; then
    status=1
    echo "clock test under clang: FAILED (see $out/clock_test.log)" >&2
    cat "$out/clock_test.log" >&2
fi
for t in "${targets[@]}"; do
    mkdir -p "$out/corpus/$t" "$out/findings/$t"
    log=$out/fuzz_$t.log
    if (cd "$out" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "./fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
            -print_final_stats=1 -artifact_prefix="$out/findings/$t/" \
            "$out/corpus/$t" "$TORV_ROOT/tests/fuzz/corpus/$t") >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        echo "fuzz $t: ${runs:-?} runs, no findings"
    else
        status=1
        echo "fuzz $t: FINDING (see $log and $out/findings/$t/)" >&2
        grep -m3 -E "ERROR: |runtime error|SUMMARY" "$log" >&2 || tail -20 "$log" >&2
    fi
done
exit $status
