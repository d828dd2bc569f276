#!/usr/bin/env bash
# Builds the sanitizer tree of one kind and runs the test suite in it.
#   scripts/sanitize-test.sh address|thread [ctest arguments]
# address: AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan; thread: ThreadSanitizer in ./build-tsan ($KY_BUILD_DIR still
# decides the folder). Any report fails the test that caused it. Known reports
# from inside uninstrumented libraries are suppressed in scripts/sanitizers/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-}
case $kind in
    address) build=${KY_BUILD_DIR:-$root/build-asan} ;;
    thread) build=${KY_BUILD_DIR:-$root/build-tsan} ;;
    *) echo "usage: $0 address|thread [ctest arguments]" >&2; exit 2 ;;
esac
shift
supp=$root/scripts/sanitizers
KY_BUILD_DIR=$build "$root/scripts/build.sh" --sanitize "$kind"

if [[ $kind == address ]]; then
    export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_invalid_pointer_pairs=0:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    # Go on after a report so one run lists every race; a report still makes
    # the process exit with 66, which fails its test.
    export TSAN_OPTIONS="suppressions=$supp/tsan.supp:print_suppressions=0:halt_on_error=0:exitcode=66:second_deadlock_stack=1:history_size=4"
fi
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${KY_JOBS:-$(nproc)}" "$@"
