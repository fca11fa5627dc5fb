#!/usr/bin/env bash
# Builds Tarvex and starts the converter window. Installs and builds only what
# the program needs: tarvex and tarvex-convert, no tests or benchmarks (a
# build directory that scripts/test.sh configured keeps its tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --program
build_dir=${BUILD_DIR:-build}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
        -DTARVEX_BUILD_TESTS=OFF -DTARVEX_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build_dir" --parallel "$(nproc)" --target tarvex tarvex-convert
exec "$build_dir/bin/tarvex" "$@"
