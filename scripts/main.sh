#!/usr/bin/env bash
# Sets up, builds and runs the main job: the stand-in host on its demo script, on a scratch copy
# of the installation tree, so that the build's tree stays as it was. The copy, with the run's
# pictures, index.html and other outputs, is kept in <build>/main-job/ (the copy of the run before
# is removed first, so that one stays). The host prints where the outputs are. Its options
# (--verbose: the trace on the terminal) go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
runs="$PWD/$BUILD_DIR/main-job"
rm -rf -- "$runs"
mkdir -p -- "$runs"
TMPDIR="$runs" exec "$BUILD_DIR/bin/zarvohost" --scratch --keep --root "$BUILD_DIR/install" "$@" demo/demo.script
