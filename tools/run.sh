#!/usr/bin/env bash
# Installs what is missing, builds the program and the virtual instrument, then starts the
# program against the virtual instrument on a private pseudo-terminal port with a private
# settings file whose Cd area is the instrument's model's. The instrument stops when the program
# exits.
#   ZRV_PROFILE=FILE  use this settings file instead of a private one
#   ZRV_SIM_ARGS=...  extra options for zrv-sim (for example "--model 1" or "--pace")
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "zorvantellique: no display to show the window on (set DISPLAY, or QT_QPA_PLATFORM=offscreen)" >&2
    exit 1
fi

. "$top/tools/packages.sh"
zrv_install_packages

build="$top/build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZRV_BUILD_TESTS=OFF \
      -DZRV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zorvantellique zrv-sim

work=$(mktemp -d)
sim_pid=""
cleanup() {
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The instrument's model is zrv-sim's default wing section of 8 sq. in. The private settings give
# the program the same Cd area (kept in thousandths of a square millimetre: 645160 a square
# inch), so that the Cd curve and a sweep's CL and CD are the model's own.
area_sqin=8
export ZRV_PORTS="$work/ports"
if [ -z "${ZRV_PROFILE:-}" ]; then
    export ZRV_PROFILE="$work/Zorvantellique.ini"
    printf '[System]\nCd Area=%d\n' "$((area_sqin * 645160))" >"$ZRV_PROFILE"
fi
# shellcheck disable=SC2086
"$build/sim/zrv-sim" --port 3 --area "$area_sqin" ${ZRV_SIM_ARGS:-} >"$work/sim.out" &
sim_pid=$!
for _ in $(seq 100); do
    grep -q "COM3" "$work/sim.out" 2>/dev/null && break
    sleep 0.05
done
cat "$work/sim.out"
"$build/zorvantellique"
