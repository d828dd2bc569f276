#!/usr/bin/env bash
# Configures and builds the suite into ./build (or $KY_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KY_BUILD_DIR:-$root/build}
# A fresh clone in another folder reuses the compiler cache: paths are made
# relative to the source root, and precompiled headers are accepted.
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1
generator=()
[[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="${KY_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
# Bare names are targets: scripts/build.sh KyCoreTest ky-editor
args=("$@")
if ((${#args[@]})) && [[ ${args[0]} != -* ]]; then
    args=(--target "${args[@]}")
fi
cmake --build "$build" -j"${KY_JOBS:-$(nproc)}" "${args[@]}"
