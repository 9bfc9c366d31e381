#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
APP=build/app/velta-vudodad
if [ -x "$APP" ]; then
  exec "$APP" "$@"
fi
echo "Built the libraries, tests and benchmarks in build/."
echo "The main window is not there yet: the application cannot be started in this version."
