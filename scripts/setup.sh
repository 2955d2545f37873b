#!/usr/bin/env bash
# Installs what the build needs on a fresh Debian machine and configures and builds the tree
# (--no-build: configures only). Quick when everything is already there: packages are checked
# before apt-get is asked. clang and its sanitizer runtimes (with the 32-bit ones) are for the
# sanitizer build, ccache is the compiler cache of both builds.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for p in g++-multilib clang-14 libclang-rt-14-dev ccache cmake make libsqlite3-dev:i386 libsodium-dev:i386 libbenchmark-dev:i386 googletest python3; do
  have "$p" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO="sudo"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then $SUDO dpkg --add-architecture i386; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi

# The tree is 32-bit x86 code. A machine whose kernel cannot start 32-bit programs (an Exec format
# error) runs them through the user-mode emulator instead: qemu-user registered for i386 programs
# with the kernel's binfmt_misc, so that tests, benchmarks and the host start as on any machine.
run32() { /lib/ld-linux.so.2 --version >/dev/null 2>&1; }
if ! run32; then
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO="sudo"
  if ! have qemu-user; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq qemu-user
  fi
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
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" ${CMAKE_EXTRA:-} >/dev/null
fi
[ "${1:-}" = --no-build ] && exit 0
cmake --build "$BUILD_DIR" -j "$jobs"
