#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it. Arguments are passed to the program
# (the first one names a model file to load).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show the program on (DISPLAY is not set)." >&2
  echo "Start it on a desktop, or on a virtual display:" >&2
  echo "  xvfb-run -a -s \"-screen 0 1280x1024x24\" bash scripts/run-app.sh" >&2
  exit 1
fi
exec build/app/velta-vudodad "$@"
