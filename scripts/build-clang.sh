#!/usr/bin/env bash
# Builds the whole tree with Clang and warnings as errors into
# ${BUILD_DIR:-build-clang}, each target compiled as one unit: Clang's
# warnings fail here, and so does a name at file scope that two files of a
# target share, whichever batches the everyday build puts them in. Extra
# arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=${CC:-clang} CXX=${CXX:-clang++} BUILD_DIR=${BUILD_DIR:-build-clang} scripts/build.sh \
    -DTARVEX_WERROR=ON -DTARVEX_BUILD_TESTS=ON -DTARVEX_BUILD_BENCHMARKS=ON \
    -DTARVEX_UNITY_BATCH_SIZE=0 "$@"
