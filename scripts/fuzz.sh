#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of their own, runs each over
# its committed corpus and then fuzzes it for FUZZ_SECONDS (60 by default).
# FUZZ_SECONDS=0 runs the corpus only. Any crash, leak, sanitizer report or timeout ends the script non-zero; the
# input that caused it is left in $FUZZ_BUILD_DIR/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=(expression_fuzzer number_text_fuzzer recalc_fuzzer csv_fuzzer)

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B "$build_dir" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVEX_BUILD_FUZZERS=ON -DTARVEX_BUILD_TESTS=OFF -DTARVEX_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]}"

# libFuzzer reads -max_total_time=0 as "no limit".
limit=-max_total_time="$seconds"
[ "$seconds" -eq 0 ] && limit=-runs=0

# The targets fuzz side by side, one a core (FUZZ_JOBS, all cores by
# default): each still gets its FUZZ_SECONDS of a core to itself. Each
# writes to a log of its own, shown when all are done.
jobs=${FUZZ_JOBS:-$(nproc)}
mkdir -p "$build_dir/artifacts"
fuzz_target() {
    local target=$1
    local seeds="fuzz/corpus/$target"
    # New inputs go to a scratch directory; the committed seeds stay as they are.
    local scratch="$build_dir/corpus/$target"
    mkdir -p "$scratch"
    {
        echo "== $target: $(ls "$seeds" | wc -l) seeds, then ${seconds}s of fuzzing"
        "$build_dir/bin/$target" \
            "$limit" -timeout=10 -max_len=4096 -print_final_stats=1 \
            -artifact_prefix="$build_dir/artifacts/$target-" \
            "$scratch" "$seeds"
    } >"$build_dir/$target.log" 2>&1
}
export build_dir seconds limit
export -f fuzz_target
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_target "$1"' _ {} || status=1
for target in "${targets[@]}"; do
    cat "$build_dir/$target.log"
done
exit "$status"
