#!/usr/bin/env bash
# Configures and builds the suite into ./build (or $KY_BUILD_DIR).
#   scripts/build.sh [--sanitize address|thread] [target... | cmake --build options]
# --sanitize address (AddressSanitizer with UndefinedBehaviorSanitizer) builds
# into ./build-asan, --sanitize thread (ThreadSanitizer) into ./build-tsan,
# both without the benchmarks; $KY_BUILD_DIR still decides the folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=
args=()
while (($#)); do
    case $1 in
        --sanitize) [[ $# -ge 2 ]] || { echo "$0: --sanitize needs address or thread" >&2; exit 2; }
                    sanitize=$2; shift 2 ;;
        --sanitize=*) sanitize=${1#--sanitize=}; shift ;;
        *) args+=("$1"); shift ;;
    esac
done
config=()
case $sanitize in
    "") default_build=$root/build ;;
    address) default_build=$root/build-asan ;;
    thread) default_build=$root/build-tsan ;;
    *) echo "$0: unknown sanitizer '$sanitize' (address or thread)" >&2; exit 2 ;;
esac
[[ -n $sanitize ]] && config=(-DKY_SANITIZE="$sanitize" -DKY_BUILD_BENCH=OFF)
build=${KY_BUILD_DIR:-$default_build}
# A fresh clone in another folder reuses the compiler cache: paths are made
# relative to the source root, and precompiled headers are accepted.
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1
generator=()
[[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="${KY_BUILD_TYPE:-RelWithDebInfo}" "${config[@]}" >/dev/null
# Bare names are targets: scripts/build.sh KyCoreTest ky-editor
if ((${#args[@]})) && [[ ${args[0]} != -* ]]; then
    args=(--target "${args[@]}")
fi
cmake --build "$build" -j"${KY_JOBS:-$(nproc)}" "${args[@]}"
