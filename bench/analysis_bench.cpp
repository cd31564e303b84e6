// The network response window's analysis: a sweep of 2 000 points over the
// window's default range with every element's voltage and current, for the
// L/PI window's start values after "PI".
#include "analysis/design.h"
#include "bench/opaque.h"

#include <benchmark/benchmark.h>

namespace vortan {
namespace {

void BM_PiSweep2000(benchmark::State& state)
{
    const Ladder ladder = PiLadder({1676.16e-12, 3.14281e-6, 838.082e-12}, 50, 200, {200, 1000});
    const std::vector<double> f = LogFrequencies(0.95e6, 19e6, 2000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sweep(Opaque(ladder), f));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.size()));
}
BENCHMARK(BM_PiSweep2000)->Unit(benchmark::kMicrosecond);

// What the window also works out for each network: both SWR bands.
void BM_PiSwrBands(benchmark::State& state)
{
    const Ladder ladder = PiLadder({1676.16e-12, 3.14281e-6, 838.082e-12}, 50, 200);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SwrBand(Opaque(ladder), 3.8e6, 1.5));
        benchmark::DoNotOptimize(SwrBand(Opaque(ladder), 3.8e6, 2.0));
    }
}
BENCHMARK(BM_PiSwrBands)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vortan
