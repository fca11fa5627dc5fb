#!/usr/bin/env bash
# Builds Tarvex with warnings as errors and runs every test through CTest.
# Window tests run on Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
# Tests and benchmarks on, also where scripts/run.sh configured the directory.
BUILD_DIR=${BUILD_DIR:-build} scripts/build.sh -DTARVEX_WERROR=ON \
    -DTARVEX_BUILD_TESTS=ON -DTARVEX_BUILD_BENCHMARKS=ON
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"
