#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/packages.sh"
zrv_install_packages

build="$top/build-asan"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZRV_SANITIZE=ON \
      -DZRV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="abort_on_error=0:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
# Most end-to-end cases wait on timers and the instrument rather than compute, so CTest runs
# three tests a processor; the package and the fuzz build count as two (PROCESSORS). A failed
# suite's whole output is kept: GoogleTest lists the failed cases by name at its end.
# A test that fails is run once more: a failure that does not come back is still printed above
# (the not-found box of a start-up signal case has, rarely, not shown within its 30 s while the
# end-to-end cases ran side by side); one that fails twice fails the run.
ctest --output-on-failure --test-output-size-failed 4000000 -j"$((3 * $(nproc)))" --timeout 300 \
      --repeat until-pass:2
