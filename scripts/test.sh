#!/bin/sh
# Installs what is missing, builds everything and runs every test; then
# builds it all again with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the tests again in that build, where any memory fault, undefined
# behaviour or leak fails them.
# With CI=true warnings are errors. FIVEASIDE_SANITIZE=0 leaves the second
# build out (a quick run at the desk).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
werror=OFF
if [ "${CI:-}" = "true" ]; then
    werror=ON
fi
jobs=$(nproc)

build="$root/build-test"
cmake -S "$root" -B "$build" -DFIVEASIDE_WERROR=$werror -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest --output-on-failure -j "$jobs")

if [ "${FIVEASIDE_SANITIZE:-1}" = 0 ]; then
    exit 0
fi
sanitized="$root/build-sanitize"
cmake -S "$root" -B "$sanitized" -DFIVEASIDE_WERROR=$werror -DFIVEASIDE_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$sanitized" -j "$jobs"
# Full stacks for every allocation, so that a leak in a library that is
# unloaded before exit still shows the frames that led to it; the leaks that
# belong to system libraries are listed, each with its reason, in
# lsan-suppressions.txt.
ASAN_OPTIONS=fast_unwind_on_malloc=0:detect_leaks=1:strict_string_checks=1
LSAN_OPTIONS=suppressions="$root/scripts/lsan-suppressions.txt":print_suppressions=0
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
# (The tests include the soak of whole matches at every level.)
cd "$sanitized"
ctest --output-on-failure -j "$jobs" -E '^e2e_play$'
# The real game under X plays a whole match in real time: with slow
# unwinding on every allocation it cannot keep up with the screen, so it
# runs with the sanitizers' quick unwinding.
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 ctest --output-on-failure -R '^e2e_play$'
