#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the case tables, the window
# scenarios and the checks of the real program under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)"
