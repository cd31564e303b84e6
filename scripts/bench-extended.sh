#!/usr/bin/env bash
# The clicks, the number reader and the result text with each implementation
# of the extended arithmetic: Release builds with the benchmarks, one on the
# x87 itself and one on MPFR, run one after the other.
# Usage: scripts/bench-extended.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh cmake ninja-build g++ qt6-base-dev libgl-dev qt6-tools-dev \
  qt6-l10n-tools libbenchmark-dev libmpfr-dev
FILTER='BM_Click/|BM_ParseReal|BM_FormatResult|BM_Decibel'
for impl in hardware mpfr; do
  dir="build-bench-$impl"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORTAN_BENCH=ON \
        -DBUILD_TESTING=OFF -DVORTAN_EXTENDED="$impl" >/dev/null
  cmake --build "$dir" --target vortan_bench --parallel "${BENCH_JOBS:-2}"
done
for impl in hardware mpfr; do
  echo "== $impl"
  QT_QPA_PLATFORM=offscreen "build-bench-$impl/bench/vortan_bench" --benchmark_filter="$FILTER" \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/{print $1, $2, $3}'
done
