#!/usr/bin/env bash
# Configures and builds greylab into build/ (the program is build/greylab).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > build-configure.log || { cat build-configure.log; exit 1; }
ninja -C build
