#!/usr/bin/env bash
# Installs what the program and its tests need, builds everything and runs every test:
#  1. the normal build, every test program on a virtual X display of its own (so GL tests get a
#     real context);
#  2. the headless lower libraries again with AddressSanitizer and UndefinedBehaviorSanitizer,
#     so memory faults in the file readers and the geometry are caught.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

bash scripts/install-deps.sh

# Taken before OMP_NUM_THREADS is set: GNU nproc honours it.
JOBS=${JOBS:-$(nproc)}
export JOBS

bash scripts/build.sh build

RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
trap 'rm -rf "$RUNTIME"' EXIT
export XDG_RUNTIME_DIR="$RUNTIME" XDG_CACHE_HOME="$RUNTIME/cache" OMP_NUM_THREADS=2

echo "== tests =="
# Every test program starts its own virtual X display (scripts/with-xvfb.sh), so GL and window
# tests get a real context and never share pointer grabs or focus with each other.
(cd build && env -u DISPLAY ctest -j "$JOBS" --output-on-failure --timeout 600)

echo "== tests with address and undefined-behaviour sanitizers (headless libraries) =="
bash scripts/build.sh build-asan -DVELTA_SANITIZE=ON -DVELTA_LOWER_ONLY=ON -DVELTA_BUILD_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && env -u DISPLAY QT_QPA_PLATFORM=offscreen \
   ctest -j "$JOBS" --output-on-failure --timeout 900)
