#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build directory of its own and runs the test suite, window tests included.
# Any sanitizer report fails the run. Left out: the tests labelled
# "unsanitized", which check scripts, data files and the package (the plain
# pass of scripts/test.sh has run them; here they would only repeat it).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SANITIZE_BUILD_DIR:-build-asan}
# Unoptimised, with line tables only: a report names every frame's file and
# line, and the build is spared the full debug information.
BUILD_DIR=$build_dir BUILD_TYPE=Debug scripts/build.sh \
    -DTARVEX_SANITIZE=ON -DTARVEX_WERROR=ON -DTARVEX_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" \
    --label-exclude unsanitized
