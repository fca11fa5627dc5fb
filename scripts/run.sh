#!/usr/bin/env bash
# Builds Tarvex and starts the converter window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/bin/tarvex "$@"
