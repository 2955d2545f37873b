#!/usr/bin/env bash
# Sets up, builds and runs the main job: the stand-in host on its demo script. Until the host
# exists, a smoke run of the installation tree.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
if [ -x "$BUILD_DIR/bin/zarvohost" ]; then
  exec "$BUILD_DIR/bin/zarvohost" --root "$BUILD_DIR/install" demo/demo.script
fi
echo "Installation tree in $BUILD_DIR/install:"
find "$BUILD_DIR/install" -type f | sort
for f in "$BUILD_DIR"/lib/*.so; do file "$f"; done
