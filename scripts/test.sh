#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the tree a second time with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer (-DZARVO_SANITIZE=ON) in its own build folder and
# runs the tests there too. Fails when either run fails; a failing first run does not stop the
# second one. At its end it prints how long each step took, how many tests ran and passed in each
# build and how many compilations the compiler cache served, and warns (in its summary, without
# failing the run) where a step grows past its budget in docs/DEVELOPING.md, "Build and test budget".
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
SAN_BUILD_DIR=${SAN_BUILD_DIR:-$BUILD_DIR-san}
jobs=${ZARVO_JOBS:-$(nproc)}
status=0

# Step times, printed at the end whatever way the script ends, so that a slow step shows in every
# log.
step_names=()
step_seconds=()
# The compiler cache's hits and misses of this run alone: every ccache call the run starts appends
# its counters to a log of the run's own (the cache's overall statistics would count the builds of
# other work tree sharing the cache at the same time).
ccache_log=$(mktemp)
export CCACHE_STATSLOG=$ccache_log
ccache_counts() {
  command -v ccache >/dev/null || return 0
  awk '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { h++ } $1 == "cache_miss" { m++ }
    END { print h + 0, m + 0 }' "$ccache_log"
}
ccache_start=$(ccache_counts || true)
report_times() {
  local i total=0
  echo
  echo "Step times:"
  for i in "${!step_names[@]}"; do
    printf '  %-16s %6s s\n' "${step_names[$i]}" "${step_seconds[$i]}"
    total=$((total + step_seconds[i]))
  done
  printf '  %-16s %6s s\n' total "$total"
  local d
  for d in "$BUILD_DIR" "$SAN_BUILD_DIR"; do
    [ -f "$d/test-results/summary.txt" ] && echo "Tests of $(cat "$d/test-results/summary.txt")"
    [ -f "$d/test-results-load/summary.txt" ] && echo "Host tests under load of $(cat "$d/test-results-load/summary.txt")"
  done
  local now
  now=$(ccache_counts || true)
  if [ -n "$ccache_start" ] && [ -n "$now" ]; then
    read -r h0 m0 <<<"$ccache_start"
    read -r h1 m1 <<<"$now"
    echo "Compiler cache: $((h1 - h0)) hits, $((m1 - m0)) misses"
  fi
  check_budget
  rm -f "$times_file" "$ccache_log"
}
# The budget of a cold run (docs/DEVELOPING.md, "Build and test budget"): its rows "| <step> | <seconds> s |
# <compilations> |", the seconds on two cores with an empty compiler cache. A step's time on two
# cores is its own time in a run of two jobs or fewer, else half the processor time of what it ran
# where that is longer; a build step has one only where the cache served few of its compilations
# (a warm build says nothing of a cold one), and its compilations, the objects a cold run
# compiles, count in any run. Past a budget: a warning line, the run's result stays as it is.
check_budget() {
  [ -f docs/DEVELOPING.md ] || return 0
  local i name secs budget limit compiled_limit cold compiled hits warned=0 line=""
  for i in "${!step_names[@]}"; do
    name=${step_names[$i]}
    secs=${step_seconds[$i]}
    budget=$(awk -F'|' -v step="$name" '{ gsub(/^ +| +$/, "", $2) } $2 == step && $3 ~ /[0-9]+ s/ {
        gsub(/[^0-9]/, "", $3); gsub(/[^0-9]/, "", $4); print $3, ($4 == "" ? "-" : $4); exit }' docs/DEVELOPING.md)
    [ -n "$budget" ] || continue
    read -r limit compiled_limit <<<"$budget"
    cold=$secs
    if [ "$jobs" -gt 2 ] && [ $((${step_cpu[$name]:-0} / 2)) -gt "$cold" ]; then
      cold=$((${step_cpu[$name]} / 2))
    fi
    compiled=${step_compiled[$name]:-}
    hits=${step_hits[$name]:-0}
    if [ -n "$compiled" ] && [ "$compiled" -gt 0 ]; then
      line+=" $name $compiled compilations ($hits from the cache);"
      if [ "$compiled_limit" != - ] && [ "$compiled" -gt "$compiled_limit" ]; then
        echo "BUDGET WARNING: $name made $compiled compilations, more than its budget of $compiled_limit (docs/DEVELOPING.md)"
        warned=1
      fi
      # A build that the cache served for a tenth or more: its time is no cold time.
      [ $((hits * 10)) -lt "$compiled" ] || continue
    fi
    if [ "$cold" -gt "$limit" ]; then
      echo "BUDGET WARNING: $name took $secs s with $jobs jobs, about $cold s on 2 cores, more than its budget of $limit s (docs/DEVELOPING.md)"
      warned=1
    fi
  done
  [ -z "$line" ] || echo "Cold equivalent:${line%;}"
  [ "$warned" = 0 ] || echo "BUDGET WARNING: a step grew past its budget: find the cause (docs/DEVELOPING.md, \"Build and test budget\")"
}
trap report_times EXIT
# timed NAME COMMAND...: runs the command and notes its time under NAME, and for a build step the
# compilations it made and how many of them the compiler cache served; gives its exit status.
declare -A step_compiled step_hits step_cpu
# cpu_now: the processor seconds (user and system) of the processes this shell started and waited
# for, read in this shell itself (a subshell's `times` knows none of them).
times_file=$(mktemp)
child_cpu() {
  times >"$times_file"
  cpu_now=$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] }
    printf "%d\n", s }' "$times_file")
}
timed() {
  local name=$1 start=$SECONDS rc=0 before after cpu0
  shift
  before=$(ccache_counts || true)
  child_cpu
  cpu0=$cpu_now
  "$@" || rc=$?
  step_names+=("$name")
  step_seconds+=($((SECONDS - start)))
  child_cpu
  step_cpu[$name]=$((cpu_now - cpu0))
  after=$(ccache_counts || true)
  if [[ $name == *build ]] && [ -n "$before" ] && [ -n "$after" ]; then
    read -r h0 m0 <<<"$before"
    read -r h1 m1 <<<"$after"
    step_compiled[$name]=$((h1 - h0 + m1 - m0))
    step_hits[$name]=$((h1 - h0))
  fi
  return $rc
}

# run_tests BUILD_DIR TIMEOUT: every test of a build folder. The GoogleTest executables run in few
# processes each (scripts/run_tests.py: shards run in parallel, each case still limited to TIMEOUT
# seconds, every failed case named with the file that holds its output, the counts printed), the
# other CTest tests through CTest. ZARVO_TEST_BATCH=0 runs every test case in its own process
# through CTest instead, as `ctest` does.
run_tests() {
  rm -f "$1/test-results/summary.txt"
  if [ "${ZARVO_TEST_BATCH:-1}" = 0 ]; then
    # The outside readers made sure before any test starts (scripts/run_tests.py does the same).
    python3 scripts/readers.py prepare "$1/test-readers" || return 1
    ZARVO_READERS="$1/test-readers" ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout "$2"
  else
    python3 scripts/run_tests.py --build "$1" --jobs "$jobs" --timeout "$2"
  fi
}

timed "set-up" scripts/setup.sh --no-build
timed "build" cmake --build "$BUILD_DIR" -j "$jobs"
timed "tests" run_tests "$BUILD_DIR" 300 || status=1

# The host's end-to-end tests of every module once more, with three times as many processes at once
# as the command may use cores: a wait of the stand-in host that decides by the time that went by
# rather than by the events it waits for (a thread's end, a posted message) fails here, and not only
# on a machine that happens to be loaded.
load_check() {
  rm -f "$BUILD_DIR/test-results-load/summary.txt"
  python3 scripts/run_tests.py --build "$BUILD_DIR" --jobs $((3 * jobs)) --timeout 300 --no-ctest \
    --results "$BUILD_DIR/test-results-load" --filter '^(host_tests|[a-z]+_host_tests)$'
}
timed "load check" load_check || status=1

# The sanitizer build, unoptimised: with the sanitizers, -O2 takes about six times as long to
# compile as -O0, and the tests are quick either way. A folder configured earlier with another
# compiler or without the sanitizers is configured afresh.
SAN_BUILD_TYPE=${SAN_BUILD_TYPE:-Debug}
if [ -f "$SAN_BUILD_DIR/CMakeCache.txt" ] &&
   ! { grep -q '^ZARVO_SANITIZE:BOOL=ON$' "$SAN_BUILD_DIR/CMakeCache.txt" &&
       grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' "$SAN_BUILD_DIR/CMakeCache.txt"; }; then
  rm -rf "$SAN_BUILD_DIR/CMakeCache.txt" "$SAN_BUILD_DIR/CMakeFiles"
fi
timed "sanitizer build" env CC=clang-14 CXX=clang++-14 BUILD_DIR="$SAN_BUILD_DIR" BUILD_TYPE="$SAN_BUILD_TYPE" \
  CMAKE_EXTRA="${CMAKE_EXTRA:-} -DZARVO_SANITIZE=ON" scripts/setup.sh
# The build makes every UBSan report stop its process; the stack says where it came from. Leaks are
# reported at the exit of each test process, except where 32-bit programs run through the
# user-mode emulator (scripts/setup.sh): the leak checker stops the process's threads in a way the
# emulator does not offer and would hang every test. AddressSanitizer's other checks stay on there.
# There, AddressSanitizer's allocator also keeps a smaller quarantine of freed blocks, since the
# emulated address space runs out before the default one is full.
asan_options=detect_leaks=1:strict_init_order=1
if [ -r /proc/sys/fs/binfmt_misc/qemu-i386 ] && grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386; then
  asan_options=detect_leaks=0:quarantine_size_mb=16:strict_init_order=1
  echo "test: 32-bit programs run through qemu-i386 here; the sanitizer run checks no leaks"
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-$asan_options}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
timed "sanitizer tests" run_tests "$SAN_BUILD_DIR" 600 || status=1

exit $status
