#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the tree a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer (-DZARVO_SANITIZE=ON) in its own build folder and runs the tests there
# too. Fails when either run fails; a failing first run does not stop the second one.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
SAN_BUILD_DIR=${SAN_BUILD_DIR:-$BUILD_DIR-san}
jobs=$(nproc)
status=0

scripts/setup.sh
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$jobs" --timeout 300 || status=1

# The sanitizer build, unoptimised: with the sanitizers, -O2 takes about six times as long to
# compile as -O0, and the tests are quick either way. A folder configured earlier without the
# sanitizers is switched over.
SAN_BUILD_TYPE=${SAN_BUILD_TYPE:-Debug}
if [ -f "$SAN_BUILD_DIR/CMakeCache.txt" ] && ! grep -q '^ZARVO_SANITIZE:BOOL=ON$' "$SAN_BUILD_DIR/CMakeCache.txt"; then
  cmake -S . -B "$SAN_BUILD_DIR" -DCMAKE_BUILD_TYPE="$SAN_BUILD_TYPE" -DZARVO_SANITIZE=ON >/dev/null
fi
BUILD_DIR=$SAN_BUILD_DIR BUILD_TYPE=$SAN_BUILD_TYPE CMAKE_EXTRA="${CMAKE_EXTRA:-} -DZARVO_SANITIZE=ON" scripts/setup.sh
# The build makes every UBSan report stop its process; the stack says where it came from. Leaks are
# reported at the exit of each test process.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_init_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$SAN_BUILD_DIR" --output-on-failure -j "$jobs" --timeout 600 || status=1

exit $status
