#!/usr/bin/env bash
# Builds the suite from scratch in a folder of its own with the compiler cache
# off, runs the tests, and prints the compiler's CPU seconds (user + system,
# taken per command by /usr/bin/time) and the seconds per 1,000 lines of
# source, so the figure can be followed as the suite grows. The CPU figure is
# the steady one; the wall time depends on whatever else the machine runs.
#
#   scripts/build-time.sh [--no-test] [--top N] [CORES]
#
# CORES pins the build and the tests to that many cores (taskset -c 0-(CORES-1))
# and runs that many jobs; without it every core is used.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KY_BUILD_TIME_DIR:-$root/build-time}
cores=""
run_tests=1
top=5
while (($#)); do
    case $1 in
        --no-test) run_tests=0 ;;
        --top) top=$2; shift ;;
        [0-9]*) cores=$1 ;;
        *) echo "usage: $0 [--no-test] [--top N] [CORES]" >&2; exit 2 ;;
    esac
    shift
done

pin=()
jobs=${KY_JOBS:-$(nproc)}
if [[ -n $cores ]]; then
    pin=(taskset -c "0-$((cores - 1))")
    jobs=${KY_JOBS:-$cores}
fi

rm -rf "$build"
mkdir -p "$build"
log=$build/cpu-seconds.log
export CCACHE_DISABLE=1
now() { date +%s.%N; }

start=$(now)
"${pin[@]}" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${KY_BUILD_TYPE:-RelWithDebInfo}" \
    "-DCMAKE_CXX_COMPILER_LAUNCHER=/usr/bin/time;-a;-o;$log;-f;%U %S %e compile %C" \
    "-DCMAKE_CXX_LINKER_LAUNCHER=/usr/bin/time;-a;-o;$log;-f;%U %S %e link %C" \
    ${KY_CMAKE_ARGS:-} >"$build/configure.log"
"${pin[@]}" cmake --build "$build" -j"$jobs" >"$build/build.log" || { tail -n 40 "$build/build.log"; exit 1; }
built=$(now)
tested=$built
if ((run_tests)); then
    (cd "$build" && "${pin[@]}" env QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" >"$build/test.log") \
        || { tail -n 40 "$build/test.log"; exit 1; }
    tested=$(now)
fi

lines=$(cd "$root" && find source tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat | wc -l)

awk -v lines="$lines" '
    $4 == "compile" || $4 == "link" { seconds[$4] += $1 + $2; count[$4]++ }
    END {
        total = seconds["compile"] + seconds["link"]
        printf "compiling: %d commands, %.0f CPU s\n", count["compile"], seconds["compile"]
        printf "linking:   %d commands, %.0f CPU s\n", count["link"], seconds["link"]
        printf "compiler CPU seconds: %.0f for %d lines: %.2f s per 1,000 lines\n", total, lines, total * 1000 / lines
    }' "$log"
if ((top > 0)); then
    echo "heaviest compiles (CPU s):"
    awk -v build="$build/" '$4 == "compile" {
            for (i = 5; i < NF; i++) if ($i == "-o") out = $(i + 1)
            sub(build, "", out)
            printf "  %6.1f  %s\n", $1 + $2, out
        }' "$log" | sort -rn | head -n "$top"
fi
awk -v s="$start" -v b="$built" -v t="$tested" -v how="${cores:+$cores cores pinned, }$jobs jobs" \
    'BEGIN { printf "wall: build %.0f s, tests %.0f s, together %.0f s (%s)\n", b - s, t - b, t - s, how }'
