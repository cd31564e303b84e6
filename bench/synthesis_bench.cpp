// The harmonic low-pass filter for 80 m (3,5 to 3,8 MHz) at 100 W between
// 50 Ω, with coils of Q 200 and capacitors of Q 1000: one whole design,
// every order tried until one meets the limit with the margin.
#include "synthesis/lowpass.h"
#include "synthesis/outputnetwork.h"
#include "tests/support/outputtasks.h"
#include "bench/opaque.h"
#include "synthesis/bands.h"

#include <benchmark/benchmark.h>

namespace vortan {
namespace {

LowPassTask EightyMetres()
{
    double low = 3.5e6, high = 3.8e6;
    for (const AmateurBand& band : BuiltInBands()) {
        if (band.name == "80 m") low = band.low_Hz, high = band.high_Hz;
    }
    LowPassTask task = TaskForBand(low, high, 100);
    task.coilQ = 200;
    task.capacitorQ = 1000;
    return task;
}

void BM_LowPassChebyshev80m(benchmark::State& state)
{
    const LowPassTask task = EightyMetres();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesignLowPass(Opaque(task), LowPassKind::Chebyshev, 0.1));
    }
}
BENCHMARK(BM_LowPassChebyshev80m)->Unit(benchmark::kMillisecond);

void BM_LowPassCauer80m(benchmark::State& state)
{
    const LowPassTask task = EightyMetres();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesignLowPass(Opaque(task), LowPassKind::Cauer, 0.1));
    }
}
BENCHMARK(BM_LowPassCauer80m)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan

// The whole output network task: every candidate and order, rounding and
// 10 000 Monte Carlo builds for each, on one thread (the argument 1) and on
// every core (0). The L/PI window's start values at 100 W on 80 m, 50 to
// 200 Ω, and a 12,5 Ω transistor stage to 50 Ω on 20 m.
namespace vortan {
namespace {

void BM_OutputNetwork80m(benchmark::State& state)
{
    const OutputTask task = testing::EightyMetresTask();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesignOutputNetwork(Opaque(task), {}, nullptr, {}, unsigned(state.range(0))));
    }
}
BENCHMARK(BM_OutputNetwork80m)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OutputNetwork20m(benchmark::State& state)
{
    const OutputTask task = testing::TwentyMetresTask();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesignOutputNetwork(Opaque(task), {}, nullptr, {}, unsigned(state.range(0))));
    }
}
BENCHMARK(BM_OutputNetwork20m)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One band analysis of the 80 m Cauer filter: what each yield build costs.
void BM_AnalyseOverBandCauer80m(benchmark::State& state)
{
    OutputTask task = testing::EightyMetresTask();
    task.Ro = 50;
    LowPassTask lp = TaskForBand(task.bandLow, task.bandHigh, 100);
    lp.coilQ = 200;
    lp.capacitorQ = 1000;
    const Ladder ladder = DesignLowPass(lp, LowPassKind::Cauer, 0.1).ladder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseOverBand(Opaque(ladder), task));
    }
}
BENCHMARK(BM_AnalyseOverBandCauer80m)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vortan
