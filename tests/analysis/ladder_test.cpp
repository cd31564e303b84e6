#include "analysis/ladder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vortan {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A part whose reactance is X ohms at f.
Element Reactance(Placement placement, Part part, double X, double f, double Q = kLossless)
{
    const double value = part == Part::Inductor ? X / (kTwoPi * f) : 1 / (kTwoPi * f * X);
    return {"", placement, part, value, Q};
}

TEST(Ladder, InputImpedanceSwrAndGainOfHandWorkedNetworks)
{
    constexpr double f = 1e6;
    struct Case {
        const char* name;
        Ladder ladder;
        Complex Zin;
        double swr;
        double gainDb;
    };
    const Case cases[] = {
        // nothing between: the load itself
        {"matched wire", {50, 50, {}}, {50, 0}, 1, 0},
        // 200 ohm on 50: Γ = 0,6, 1,94 dB turned back
        {"mismatched wire", {50, 200, {}}, {200, 0}, 4, 10 * std::log10(1 - 0.36)},
        // 50 ohm in series with the 50 ohm load: the source sees 100 ohm, the
        // load takes 1/2 of what 100 ohm would take: -0,51 -3,01 dB
        {"series resistor", {50, 50, {{"R", Placement::Series, Part::Resistor, 50}}}, {100, 0}, 2,
         10 * std::log10(8.0 / 9.0 * 0.5)},
        // a 50 ohm shunt across the 50 ohm load: 25 ohm
        {"shunt resistor", {50, 50, {{"R", Placement::Shunt, Part::Resistor, 50}}}, {25, 0}, 2,
         10 * std::log10(8.0 / 9.0 * 0.5)},
        // the textbook L section 50 -> 200: series +j86,6, shunt -j115,5 across the load
        {"exact L low-pass",
         {50, 200,
          {Reactance(Placement::Series, Part::Inductor, std::sqrt(7500.0), f),
           Reactance(Placement::Shunt, Part::Capacitor, 200 / std::sqrt(3.0), f)}},
         {50, 0}, 1, 0},
        // a series reactance equal to the load resistance: 50 + j50
        {"series coil", {50, 50, {Reactance(Placement::Series, Part::Inductor, 50, f)}}, {50, 50},
         (1 + std::sqrt(0.2)) / (1 - std::sqrt(0.2)), 10 * std::log10(0.8)},
        // 1/Z = 1/50 + j/50: Z = 25 - j25
        {"shunt capacitor", {50, 50, {Reactance(Placement::Shunt, Part::Capacitor, 50, f)}}, {25, -25},
         (1 + std::sqrt(0.2)) / (1 - std::sqrt(0.2)), 10 * std::log10(0.8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Response r = Analyse(c.ladder, f);
        EXPECT_NEAR(r.Zin.real(), c.Zin.real(), 1e-9);
        EXPECT_NEAR(r.Zin.imag(), c.Zin.imag(), 1e-9);
        EXPECT_NEAR(r.swr, c.swr, 1e-9);
        EXPECT_NEAR(r.gainDb, c.gainDb, 1e-9);
    }
}

TEST(Ladder, NodeVoltagesBranchCurrentsAndPowerBalance)
{
    // series 30 ohm, shunt 60 ohm, series 20 ohm into a 40 ohm load from a
    // 10 ohm source: currents and voltages by hand, 1 V EMF
    const Ladder ladder{10, 40,
                        {{"R1", Placement::Series, Part::Resistor, 30},
                         {"R2", Placement::Shunt, Part::Resistor, 60},
                         {"R3", Placement::Series, Part::Resistor, 20}}};
    const Response r = Analyse(ladder, 1e6);
    // 60 || 60 = 30; + 30 = 60 at the input; I = 1/70
    EXPECT_NEAR(r.Zin.real(), 60, 1e-12);
    const double I = 1.0 / 70;
    EXPECT_NEAR(std::abs(r.Iin), I, 1e-12);
    EXPECT_NEAR(std::abs(r.elements[0].V), 30 * I, 1e-12);
    EXPECT_NEAR(std::abs(r.elements[1].V), 30 * I, 1e-12);
    EXPECT_NEAR(std::abs(r.elements[1].I), I / 2, 1e-12);
    EXPECT_NEAR(std::abs(r.elements[2].I), I / 2, 1e-12);
    EXPECT_NEAR(std::abs(r.Vload), 40 * I / 2, 1e-12);
    double losses = 0;
    for (const ElementState& s : r.elements) {
        losses += s.Loss();
    }
    EXPECT_NEAR(r.InputPower(), losses + std::norm(r.Vload) / 40, 1e-15);

    // scaled to 100 W in the load, every quantity grows by the same factor
    const Response p = AtLoadPower(r, 40, 100);
    EXPECT_NEAR(std::norm(p.Vload) / 40, 100, 1e-9);
    EXPECT_NEAR(std::abs(p.elements[0].I) / std::abs(r.elements[0].I),
                std::abs(p.Vload) / std::abs(r.Vload), 1e-9);
}

TEST(Ladder, FiniteQLosesPowerInTheLossResistance)
{
    // a coil of Q 100 with 100 ohm reactance in series: 1 ohm of loss
    constexpr double f = 7e6;
    const Ladder ladder{50, 50, {Reactance(Placement::Series, Part::Inductor, 100, f, 100)}};
    const Response r = AtLoadPower(Analyse(ladder, f), 50, 100);
    EXPECT_NEAR(r.Zin.real(), 51, 1e-9);
    // 100 W in 50 ohm is 2 A²: 2 W in the 1 ohm, 200 var in the 100 ohm
    EXPECT_NEAR(r.elements[0].Loss(), 2, 1e-9);
    EXPECT_NEAR(r.elements[0].Reactive(), 200, 1e-9);
    // a capacitor's reactive power has the other sign
    const Ladder c{50, 50, {Reactance(Placement::Series, Part::Capacitor, 100, f, 100)}};
    EXPECT_NEAR(AtLoadPower(Analyse(c, f), 50, 100).elements[0].Reactive(), -200, 1e-9);
}

TEST(Ladder, RejectsWhatCannotBeAnalysed)
{
    EXPECT_THROW(Analyse({0, 50, {}}, 1e6), std::invalid_argument);
    EXPECT_THROW(Analyse({50, -1, {}}, 1e6), std::invalid_argument);
    EXPECT_THROW(Analyse({50, 50, {}}, 0), std::invalid_argument);
    EXPECT_THROW(LogFrequencies(2, 1, 10), std::invalid_argument);
    EXPECT_THROW(LogFrequencies(1, 2, 1), std::invalid_argument);
}

TEST(Ladder, LogFrequenciesSpanTheRangeEvenlyOnALogScale)
{
    const std::vector<double> f = LogFrequencies(1e6, 100e6, 5);
    ASSERT_EQ(f.size(), 5u);
    const double expected[] = {1e6, 3.16227766e6, 10e6, 31.6227766e6, 100e6};
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_NEAR(f[i] / expected[i], 1, 1e-9);
    }
    EXPECT_EQ(f.back(), 100e6);
}

TEST(Ladder, SwrBandOfASeriesResonantCircuit)
{
    // series L and C resonant at 10 MHz, reactance 100 ohm each, in a 50 ohm
    // line: SWR = s where |X| = 50·(s − 1)/√s, X = 100·(f/f0 − f0/f)
    constexpr double f0 = 10e6;
    const Ladder ladder{50, 50,
                        {Reactance(Placement::Series, Part::Inductor, 100, f0),
                         Reactance(Placement::Series, Part::Capacitor, 100, f0)}};
    for (double s : {1.5, 2.0}) {
        SCOPED_TRACE(s);
        const double x = 50 * (s - 1) / std::sqrt(s) / 100;  // f/f0 − f0/f
        const double ratio = (x + std::sqrt(x * x + 4)) / 2;
        const Band band = SwrBand(ladder, f0, s);
        ASSERT_TRUE(band.found);
        EXPECT_TRUE(band.containsF);
        EXPECT_NEAR(band.high / f0, ratio, 2e-6);
        EXPECT_NEAR(band.low / f0, 1 / ratio, 2e-6);
    }
    // off resonance the nearest band lies beside f
    const Band beside = SwrBand(ladder, 0.8 * f0, 1.5);
    ASSERT_TRUE(beside.found);
    EXPECT_FALSE(beside.containsF);
    EXPECT_GT(beside.low, 0.8 * f0);
    // a bare mismatch is nowhere good enough
    EXPECT_FALSE(SwrBand({50, 200, {}}, f0, 2).found);
}

TEST(Ladder, MinusThreeDbBandOfAParallelTank)
{
    // a lossless parallel tank of 5 ohm reactances across a matched line:
    // at resonance it sees 50 || 50 = 25 ohm, so its loaded Q is 5
    constexpr double f0 = 5e6;
    const Ladder ladder{50, 50,
                        {Reactance(Placement::Shunt, Part::Inductor, 5, f0),
                         Reactance(Placement::Shunt, Part::Capacitor, 5, f0)}};
    const PeakBand band = MinusThreeDbBand(ladder, f0);
    ASSERT_TRUE(band.found);
    EXPECT_NEAR(band.peak / f0, 1, 1e-6);
    // a parallel tank's −3 dB points lie f0/Q apart, geometrically around f0
    EXPECT_NEAR(band.Width() / f0, 1 / 5.0, 1e-5);
    EXPECT_NEAR(band.low * band.high, f0 * f0, f0 * f0 * 1e-5);
    // a plain resistor has no peak to speak of
    EXPECT_FALSE(MinusThreeDbBand({50, 50, {{"R", Placement::Series, Part::Resistor, 10}}}, f0).found);
}

TEST(Ladder, HarmonicLimitOfItuAppendix3)
{
    struct Case {
        double watts;
        double dB;
    };
    // 43 + 10·log P up to 50 dB, reached at 5 W
    const Case cases[] = {{1, 43}, {2, 46.0103}, {5, 49.9897}, {5.012, 50}, {100, 50}, {1500, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watts);
        EXPECT_NEAR(HarmonicLimitDb(c.watts), c.dB, 1e-4);
    }
}

}  // namespace
}  // namespace vortan
