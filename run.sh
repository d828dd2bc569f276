#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor host program.
# Arguments are passed to the editor (try --help or --version).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target ky-editor >&2
build=${KY_BUILD_DIR:-$root/build}
exec "$build/bin/ky-editor" "$@"
