#!/usr/bin/env bash
# The cost of a clean build: configures a fresh build directory the way
# scripts/test.sh does (warnings as errors, tests and benchmarks on), builds
# everything without ccache and prints the wall time and the CPU time (user +
# system of the compilers, linkers and generators). CPU time is the figure to
# compare across machines and against other work running at the same time;
# wall time depends on both. With --test it then runs the tests as
# scripts/test.sh does and times them too.
#
#   bench/build_time.sh [--test] [BUILD_DIR]     (default build-time; JOBS=$(nproc))
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=0
if [ "${1:-}" = --test ]; then
    run_tests=1
    shift
fi
build_dir=${1:-build-time}
jobs=${JOBS:-$(nproc)}

rm -rf "$build_dir"
export CCACHE_DISABLE=1
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

TIMEFORMAT='%R %U %S'
measure() {  # measure NAME COMMAND...: runs it, prints its wall and CPU seconds
    local name=$1 times
    shift
    times=$( { time "$@" >"$build_dir.$name.log" 2>&1; } 2>&1 ) || {
        echo "$name failed; see $build_dir.$name.log" >&2
        exit 1
    }
    read -r wall user sys <<<"$times"
    awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" -v j="$jobs" 'BEGIN {
        printf "%-9s wall %7.1f s   CPU %7.1f s (user %.1f + sys %.1f) = %.2f CPU-minutes, %d jobs\n",
               n, w, u + s, u, s, (u + s) / 60, j }'
}

measure configure cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVEX_WERROR=ON -DTARVEX_BUILD_TESTS=ON -DTARVEX_BUILD_BENCHMARKS=ON -DTARVEX_CCACHE=OFF
measure build cmake --build "$build_dir" --parallel "$jobs"

# The steps that took longest, by their own wall time (Ninja's log; with other
# work on the machine these stretch as well).
if [ -f "$build_dir/.ninja_log" ]; then
    echo "longest steps (wall seconds):"
    awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$build_dir/.ninja_log" |
        sort -rn | head -n 10
fi

if ((run_tests)); then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    measure tests ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs"
fi
