#!/usr/bin/env bash
# Sets up, builds and runs the main job: the stand-in host on its demo script, on a scratch copy
# of the installation tree, so that the build's tree stays as it was. The host prints where the
# outputs of the run are. Its options (--verbose: the trace on the terminal) go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/bin/zarvohost" --scratch --root "$BUILD_DIR/install" "$@" demo/demo.script
