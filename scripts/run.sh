#!/usr/bin/env bash
# Installs what is missing, builds and starts greylab.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
exec build/greylab
