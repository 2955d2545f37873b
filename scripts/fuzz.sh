#!/usr/bin/env bash
# Fuzzes one reader for a bounded time:
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh list      the targets
#   scripts/fuzz.sh seeds     writes every target's seeds anew with the system's writers (normal build)
#
# The libFuzzer programs are built with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# their own folder ($FUZZ_BUILD_DIR, build-fuzz), every library they link instrumented for coverage.
# Where the kernel cannot run 32-bit code and qemu-user runs the programs, AddressSanitizer does not
# work (qemu lays the program out across its shadow memory and its stack bounds are not the
# thread's), so there they are built with UndefinedBehaviorSanitizer alone, in build-fuzz-qemu.
# A run starts from the target's seeds and regression inputs, keeps what it finds in
# $FUZZ_BUILD_DIR/corpus/TARGET, stops by itself after SECONDS (or at the first crash, whose input it
# leaves in $FUZZ_BUILD_DIR/crashes/TARGET) and ends with libFuzzer's figures (runs, coverage).
# A crashing input belongs in fuzz/TARGET/regression/ once the reader is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
targets() { sed -n 's/^zarvo_fuzz_target(\([a-z_0-9]*\) .*/\1/p' fuzz/CMakeLists.txt; }

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...] | list | seeds" >&2
  echo "targets: $(targets | tr '\n' ' ')" >&2
  exit 2
}

# A 32-bit program runs natively where the kernel runs 32-bit code, else under qemu-user (named
# here, or registered with binfmt_misc). Under qemu the leak checker never finishes stopping the
# threads, and the 32-bit directory calls fail on ext4 (its 64-bit directory offsets do not fit), so
# the targets' scratch folders and the folders libFuzzer reads lie on a tmpfs.
runner=()
emulated=0
if grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null; then
  emulated=1
elif [ -x /lib/ld-linux.so.2 ]; then
  status=0
  /lib/ld-linux.so.2 --version >/dev/null 2>&1 || status=$?
  if [ $status -eq 126 ] && command -v qemu-i386 >/dev/null; then  # 126: the kernel cannot run it
    runner=(qemu-i386)
    emulated=1
  fi
fi
if [ $emulated = 1 ] && [ -d /dev/shm ]; then export TMPDIR=${TMPDIR:-/dev/shm}; fi

[ $# -ge 1 ] || usage
if [ $emulated = 1 ]; then FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz-qemu}; else FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}; fi
case $1 in
  list)
    targets
    exit 0
    ;;
  seeds)
    scripts/setup.sh
    for t in $(targets); do
      program=build/fuzz/${t}_replay
      rm -rf "fuzz/$t/seeds"
      "${runner[@]}" "$program" --write-seeds "fuzz/$t/seeds"
    done
    exit 0
    ;;
esac
[ $# -ge 2 ] || usage
target=$1
seconds=$2
shift 2
targets | grep -qx "$target" || usage
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || usage

# The fuzzing build needs clang and its fuzzer and sanitizer runtimes: the packages of the tree.
source scripts/packages.sh
zarvo_install_packages

# Every library is compiled with coverage for the fuzzer (CXXFLAGS comes before the project's own
# -m32); the programs link libFuzzer.
if [ ! -f "$FUZZ_BUILD_DIR/CMakeCache.txt" ]; then
  if [ $emulated = 0 ]; then
    CC=clang-14 CXX=clang++-14 CFLAGS="-fsanitize=fuzzer-no-link" CXXFLAGS="-fsanitize=fuzzer-no-link" \
      cmake -S . -B "$FUZZ_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVO_SANITIZE=ON -DZARVO_FUZZ=ON >/dev/null
  else
    flags="-fsanitize=fuzzer-no-link,undefined -fno-sanitize-recover=undefined -fno-sanitize=alignment"
    CC=clang-14 CXX=clang++-14 CFLAGS="$flags" CXXFLAGS="$flags" LDFLAGS="-fsanitize=undefined" \
      cmake -S . -B "$FUZZ_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVO_FUZZ=ON >/dev/null
  fi
fi
cmake --build "$FUZZ_BUILD_DIR" -j "${FUZZ_JOBS:-2}" --target "${target}_fuzzer"

program=$FUZZ_BUILD_DIR/fuzz/${target}_fuzzer
corpus=$FUZZ_BUILD_DIR/corpus/$target
crashes=$FUZZ_BUILD_DIR/crashes/$target
mkdir -p "$corpus" "$crashes"
mapfile -t folders < "$FUZZ_BUILD_DIR/fuzz/$target.corpus"
asan=detect_leaks=1:allocator_may_return_null=1
work=$corpus
if [ $emulated = 1 ]; then
  stage=$(mktemp -d "$TMPDIR/zarvo-fuzz-$target.XXXXXX")
  trap 'rm -rf "$stage"' EXIT
  work=$stage/corpus
  cp -r "$corpus" "$work"
  staged=()
  for f in "${folders[@]}"; do
    copy=$stage/$(basename "$f")
    cp -r "$f" "$copy"
    staged+=("$copy")
  done
  folders=("${staged[@]}")
fi
# The sanitizer build links clang's shared sanitizer runtime (CMakeLists.txt: the deliverables are
# shared libraries), and libFuzzer's own C++ runtime comes before it in a fuzzer program's library
# list, which AddressSanitizer refuses at start: the runtime is preloaded so that it comes first.
preload=()
if [ $emulated = 0 ]; then
  preload=(env "LD_PRELOAD=$(clang++-14 -m32 -print-file-name=libclang_rt.asan-i386.so)")
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-$asan}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# libFuzzer checks its total time between units only, and its own unit timeout did not always fire
# under the emulator: a watchdog ends a run that is still going two minutes after its time (SIGTERM,
# which libFuzzer answers with its figures; SIGKILL half a minute later).
status=0
timeout -k 30 $((seconds + 120)) \
  "${runner[@]}" "${preload[@]}" "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -print_final_stats=1 \
  -detect_leaks=$((1 - emulated)) -artifact_prefix="$crashes/" "$@" "$work" "${folders[@]}" || status=$?
if [ $status = 124 ] || [ $status = 137 ]; then
  echo "fuzz: $target was still running $((seconds + 120)) s after its start and was stopped (a unit hangs)" >&2
fi
if [ "$work" != "$corpus" ]; then cp -r "$work/." "$corpus/"; fi
exit $status
