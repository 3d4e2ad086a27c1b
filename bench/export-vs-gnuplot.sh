#!/bin/bash
# Whole-process export of a full test (1400 slots) against gnuplot drawing the same two curves
# from the same data: PNG at 1600 x 1000, SVG at 1600 x 1000 and PDF (one A4 landscape page),
# each pair timed side by side by hyperfine, with the process alone (--version) and a CSV
# export as the floor.
#
#   bench/export-vs-gnuplot.sh [BUILD_DIR]      (default: build-rel, a Release build)
#
# Run it un-niced on a quiet machine; it prints the load with the figures. The table lands in
# BUILD_DIR/export-vs-gnuplot.md. See bench/README.md for the last figures.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$(realpath "${1:-$root/build-rel}")

# shellcheck source=../tools/packages.sh
. "$root/tools/packages.sh"
zrv_install_packages $ZRV_BENCH_PACKAGES
cmake --build "$build" --target zorvantellique zrv-bench-run >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program="$build/zorvantellique"
"$build/bench/zrv-bench-run" "$work/run.zrv"
# gnuplot reads the program's own CSV of the test.
"$program" --export "$work/run.csv" "$work/run.zrv"
export GNUPLOT_LIB="$here/gnuplot"

commands=(
    -n version "$program --version"
    -n csv "$program --export $work/out.csv $work/run.zrv"
)
for format in png svg pdf; do
    size="--size 1600x1000"
    [ "$format" = pdf ] && size=""
    commands+=(
        -n "zorvantellique $format" "$program --export $work/out.$format $size $work/run.zrv"
        -n "gnuplot $format" "gnuplot -c $here/gnuplot/$format.gp $work/run.csv $work/g.$format"
    )
done

echo "load: $(uptime | sed 's/.*load average: //')"
hyperfine -N --warmup 5 --min-runs 40 --export-json "$work/times.json" "${commands[@]}"
echo "load: $(uptime | sed 's/.*load average: //')"
# Mean, minimum and CPU time (user + system) in milliseconds: with other work on the machine,
# the last two say more than the mean.
jq -r 'def ms: . * 10000 | round / 10 | tostring | if test("[.]") then . else . + ".0" end;
       "| | mean | min | user + system |", "|:---|---:|---:|---:|",
       (.results[] | "| \(.command) | \([.mean, .min, .user + .system] | map(ms) | join(" | ")) |")' \
    "$work/times.json" | tee "$build/export-vs-gnuplot.md"
