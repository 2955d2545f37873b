#!/usr/bin/env bash
# Installs what the build needs on a fresh Debian machine (the packages of scripts/packages.sh)
# and configures and builds the tree (--no-build: configures only).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
zarvo_install_packages

# The tree is 32-bit x86 code. A machine whose kernel cannot start 32-bit programs (an Exec format
# error) runs them through the user-mode emulator instead: qemu-user registered for i386 programs
# with the kernel's binfmt_misc, so that tests, benchmarks and the host start as on any machine.
run32() { /lib/ld-linux.so.2 --version >/dev/null 2>&1; }
if ! run32; then
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO="sudo"
  zarvo_install_packages qemu-user
  binfmt=/proc/sys/fs/binfmt_misc
  [ -e $binfmt/register ] || $SUDO mount -t binfmt_misc binfmt_misc $binfmt
  if [ ! -e $binfmt/qemu-i386 ]; then
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:F' |
      $SUDO tee $binfmt/register >/dev/null
  fi
  if ! run32; then
    echo "setup: this machine runs no 32-bit x86 programs, not even through qemu-i386" >&2
    exit 1
  fi
fi

BUILD_DIR=${BUILD_DIR:-build}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
jobs=${ZARVO_JOBS:-$(nproc)}
# A new build folder is generated for Ninja, which starts the next compilation as soon as one ends
# and checks the whole tree's dependencies in one pass (the Makefile generator runs a make of its own
# for every target, one after the other at each target's start); a folder configured before keeps
# its generator.
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" ${CMAKE_EXTRA:-} >/dev/null
fi
[ "${1:-}" = --no-build ] && exit 0
# On a terminal the build's progress is one line that Ninja rewrites. Elsewhere (a log, a pipe)
# Ninja would print a line for every step: there the steps go to build-output.log in the build
# folder and the terminal gets one closing line, or, when the build fails, everything but the
# progress lines (the compiler's errors in full).
if [ -t 1 ]; then
  cmake --build "$BUILD_DIR" -j "$jobs"
else
  log="$BUILD_DIR/build-output.log"
  progress='^\[ *[0-9]+(/[0-9]+| ?%)\] '
  if cmake --build "$BUILD_DIR" -j "$jobs" >"$log" 2>&1; then
    steps=$(grep -cE "$progress" "$log" || true)
    warnings=$(grep -c "warning:" "$log" || true)
    [ "$warnings" = 0 ] && warnings="" || warnings=", $warnings compiler warnings"
    echo "build: done, $steps steps$warnings (their lines in $log)"
  else
    grep -vE "$progress" "$log" >&2 || true
    echo "build: failed (the whole output in $log)" >&2
    exit 1
  fi
fi
