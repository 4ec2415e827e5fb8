#!/bin/sh
# Installs what is missing, builds everything and runs every test.
# With CI=true warnings are errors.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
werror=OFF
if [ "${CI:-}" = "true" ]; then
    werror=ON
fi
build="$root/build-test"
cmake -S "$root" -B "$build" -DFIVEASIDE_WERROR=$werror -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
