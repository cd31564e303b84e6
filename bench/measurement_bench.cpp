// Reading a measured sweep: a 10 001-point two-port file as an analyser
// saves one (1 to 30 MHz, a filter's S-parameters with nine significant
// figures), in real and imaginary parts and in decibels and angle, the
// latter needing a power and a sine and cosine per value.
#include "measurement/touchstone.h"
#include "bench/opaque.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>

namespace vortan {
namespace {

constexpr int kPoints = 10001;

std::string SweepText(bool decibels)
{
    std::string text = decibels ? "! a filter, 1 to 30 MHz\n# MHz S DB R 50\n" : "! a filter, 1 to 30 MHz\n# Hz S RI R 50\n";
    char line[256];
    for (int i = 0; i < kPoints; ++i) {
        const double f = 1e6 + 29e6 * i / (kPoints - 1);
        const double phase = 2 * std::numbers::pi * f / 7e6;
        const std::complex<double> s11 = std::polar(0.3 + 0.2 * std::sin(phase), phase);
        const std::complex<double> s21 = std::polar(0.9 - 0.1 * std::cos(phase), -phase);
        const std::complex<double> values[4] = {s11, s21, s21, s11};
        int n = decibels ? std::snprintf(line, sizeof line, "%.9g", f / 1e6) : std::snprintf(line, sizeof line, "%.0f", f);
        for (const std::complex<double> v : values) {
            if (decibels) {
                n += std::snprintf(line + n, sizeof line - std::size_t(n), " %.9e %.9e", 20 * std::log10(std::abs(v)),
                                   std::arg(v) * 180 / std::numbers::pi);
            } else {
                n += std::snprintf(line + n, sizeof line - std::size_t(n), " %.9e %.9e", v.real(), v.imag());
            }
        }
        text.append(line, std::size_t(n)).push_back('\n');
    }
    return text;
}

void BM_TouchstoneTwoPort10001(benchmark::State& state)
{
    const std::string text = SweepText(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadTouchstone(Opaque(std::string_view(text)), 2));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
// 0: RI, 1: DB
BENCHMARK(BM_TouchstoneTwoPort10001)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
