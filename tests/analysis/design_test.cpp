#include "analysis/design.h"
#include "networks/networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace vortan {
namespace {

// The L/PI window's start values after "PI": 3,80 MHz, 50 -> 200 ohm; its
// element values come from its own conversions, which take 6,28 for 2π.
PiValues WindowPi()
{
    const PiNetwork pi = MatchPiNetwork(50, 200);
    return {CapacitancePicofarads(static_cast<float>(pi.X1), 3.8).toDouble() * 1e-12,
            InductanceMicrohenries(static_cast<float>(pi.X2), 3.8).toDouble() * 1e-6,
            CapacitancePicofarads(static_cast<float>(pi.X3), 3.8).toDouble() * 1e-12};
}

double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

TEST(PiAnalysis, WindowStartValuesAsBuilt)
{
    const PiValues values = WindowPi();
    EXPECT_NEAR(values.C1 * 1e12, 1676.2, 0.05);
    EXPECT_NEAR(values.L * 1e6, 3.14, 0.005);
    EXPECT_NEAR(values.C2 * 1e12, 838.1, 0.05);

    const Ladder ladder = PiLadder(values, 50, 200);
    const Response at = Analyse(ladder, 3.8e6);
    EXPECT_NEAR(at.Zin.real(), 49.85, 0.005);
    EXPECT_NEAR(at.Zin.imag(), -37.77, 0.005);
    EXPECT_EQ(Rounded(at.swr, 2), 2.09);
    EXPECT_EQ(Rounded(MismatchLossDb(at.Zin, 50), 1), 0.6);
    // lossless parts: what is not delivered is turned back
    EXPECT_NEAR(-at.gainDb, MismatchLossDb(at.Zin, 50), 1e-9);

    // harmonics relative to the fundamental at the load
    EXPECT_EQ(Rounded(Analyse(ladder, 2 * 3.8e6).gainDb - at.gainDb, 1), -25.0);
    EXPECT_EQ(Rounded(Analyse(ladder, 3 * 3.8e6).gainDb - at.gainDb, 1), -36.7);
    // 50 dB asked at 100 W: the network alone falls 25 dB short
    EXPECT_EQ(std::round(HarmonicLimitDb(100) + (Analyse(ladder, 7.6e6).gainDb - at.gainDb)), 25);

    // 100 W in Ro: peak voltages and rms currents of the parts
    const Response p = AtLoadPower(at, 200, 100);
    EXPECT_EQ(std::round(std::abs(p.elements[0].V) * std::sqrt(2.0)), 125);
    EXPECT_EQ(Rounded(std::abs(p.elements[0].I), 1), 3.5);
    EXPECT_EQ(Rounded(std::abs(p.elements[1].I), 2), 2.92);
    EXPECT_EQ(Rounded(std::abs(p.elements[2].V) * std::sqrt(2.0), 1), 200.0);
    EXPECT_EQ(Rounded(std::abs(p.elements[2].I), 2), 2.83);
}

TEST(PiAnalysis, LossyPartsCostEfficiency)
{
    const PartQ q{200, 1000};
    const Response p = AtLoadPower(Analyse(PiLadder(WindowPi(), 50, 200, q), 3.8e6), 200, 100);
    const double coilLoss = p.elements[1].Loss();
    // I² · X/Q: 2,92² A² · 75,0 ohm / 200
    EXPECT_NEAR(coilLoss, 2.918 * 2.918 * (2 * std::numbers::pi * 3.8e6 * WindowPi().L) / 200, 0.01);
    EXPECT_NEAR(coilLoss, 3.19, 0.01);
    // the capacitors lose their reactive power over Q: 314 and 400 var / 1000
    EXPECT_NEAR(p.elements[0].Loss() + p.elements[2].Loss(), 0.714, 0.005);
    EXPECT_NEAR(100 / p.InputPower(), 100 / (100 + 3.19 + 0.714), 0.001);
}

TEST(PiAnalysis, ExactDesignMatchesAtEveryRatio)
{
    struct Case {
        double Ri, Ro, Q, f;
    };
    const Case cases[] = {
        {50, 200, 6, 3.8e6},      // the start values with the window's Q
        {200, 50, 6, 3.8e6},      // mirrored
        {50, 50, 3, 14e6},        // equal ends, the window's Q of 3
        {3000, 50, 10, 7.1e6},    // a valve's anode into coax
        {50, 2500, 10, 1.8e6},    // ratio 50 with Q capped at 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Ri << " -> " << c.Ro);
        const std::optional<PiValues> pi = ExactPi(c.Ri, c.Ro, c.Q, c.f);
        ASSERT_TRUE(pi);
        const Response r = Analyse(PiLadder(*pi, c.Ri, c.Ro), c.f);
        EXPECT_NEAR(r.swr, 1, 1e-9);
        EXPECT_NEAR(r.gainDb, 0, 1e-9);
        // the loaded Q at the larger end: R / X of its capacitor
        const double Cmax = c.Ri >= c.Ro ? pi->C1 : pi->C2;
        EXPECT_NEAR(std::max(c.Ri, c.Ro) * 2 * std::numbers::pi * c.f * Cmax, c.Q, 1e-9);
    }
    // below √(Rmax/Rmin − 1) there is no PI network
    EXPECT_FALSE(ExactPi(50, 2500, 7, 1.8e6));
    EXPECT_FALSE(ExactPi(0, 50, 3, 1e6));
    // an infinite Q would leave no virtual resistance to work through
    EXPECT_FALSE(ExactPi(50, 200, kLossless, 3.8e6));
    EXPECT_FALSE(ExactPi(50, std::numeric_limits<double>::infinity(), 10, 3.8e6));
}

TEST(PiAnalysis, ExactStartValuesByHand)
{
    // Q 6 at the 200 ohm end: X2 = 33,33; Rv = 200/37; Q1 = √(50·37/200 − 1) = 2,874;
    // X1 = 17,40; XL = Rv·(6 + 2,874) = 47,97 ohm
    const std::optional<PiValues> pi = ExactPi(50, 200, 6, 3.8e6);
    ASSERT_TRUE(pi);
    const double w = 2 * std::numbers::pi * 3.8e6;
    EXPECT_NEAR(1 / (w * pi->C2), 200.0 / 6, 1e-9);
    EXPECT_NEAR(1 / (w * pi->C1), 50 / std::sqrt(50 * 37 / 200.0 - 1), 1e-9);
    EXPECT_NEAR(w * pi->L, 200.0 / 37 * (6 + std::sqrt(50 * 37 / 200.0 - 1)), 1e-9);
}

TEST(PiAnalysis, PublishedTubeAmplifierPi)
{
    // G3SEK, "[AMPS] Pi-Net math" (the AMPS mailing list, 4 August 1999):
    // 2000 ohm to 50 ohm at 7,00 MHz, Q 10 at the plate, by the equations
    // that take the Q at the larger end ("the approximate formula"):
    // C1 114 pF, L 5,06 uH, C2 562 pF, each to its printed digits. (His
    // "accurate" values, 102,1 pF, 5,57 uH, 463,9 pF, count Q as the sum of
    // both halves' Qs: another Q, not this one.)
    const std::optional<PiValues> pi = ExactPi(2000, 50, 10, 7.0e6);
    ASSERT_TRUE(pi);
    EXPECT_NEAR(pi->C1 * 1e12, 114, 0.5);
    EXPECT_NEAR(pi->L * 1e6, 5.06, 0.005);
    EXPECT_NEAR(pi->C2 * 1e12, 562, 0.5);
}

TEST(LAnalysis, ExactDesignMatchesBothWaysAndBothFilters)
{
    for (LFilter filter : {LFilter::LowPass, LFilter::HighPass}) {
        for (auto [Ri, Ro] : {std::pair{50.0, 200.0}, std::pair{200.0, 50.0}, std::pair{50.0, 51.0}}) {
            SCOPED_TRACE(testing::Message() << Ri << " -> " << Ro);
            const std::optional<LValues> l = ExactL(Ri, Ro, filter, 7e6);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->shuntAtInput, Ri > Ro);
            const Response r = Analyse(LLadder(*l, Ri, Ro), 7e6);
            EXPECT_NEAR(r.swr, 1, 1e-9);
        }
    }
    EXPECT_FALSE(ExactL(50, 50, LFilter::LowPass, 7e6));
    EXPECT_FALSE(ExactL(50, std::numeric_limits<double>::infinity(), LFilter::LowPass, 7e6));

    // a low-pass L falls off above f, a high-pass one below
    const Ladder low = LLadder(*ExactL(50, 200, LFilter::LowPass, 7e6), 50, 200);
    const Ladder high = LLadder(*ExactL(50, 200, LFilter::HighPass, 7e6), 50, 200);
    EXPECT_LT(Analyse(low, 14e6).gainDb, -3);
    EXPECT_GT(Analyse(low, 3.5e6).gainDb, -3);
    EXPECT_LT(Analyse(high, 3.5e6).gainDb, -3);
    EXPECT_GT(Analyse(high, 14e6).gainDb, -3);
}

TEST(StandardParts, NearestE12OnALogScale)
{
    // 1676 pF -> 1800 (7,4 % up; 1500 is 10,5 % down), 3,14 uH -> 3,3,
    // 838 pF -> 820
    const PiValues e12 = NearestE12(WindowPi());
    EXPECT_NEAR(e12.C1 * 1e12, 1800, 1e-6);
    EXPECT_NEAR(e12.L * 1e6, 3.3, 1e-9);
    EXPECT_NEAR(e12.C2 * 1e12, 820, 1e-6);
    // a value that is standard stays
    EXPECT_NEAR(NearestE12(PiValues{100e-12, 1e-6, 4.7e-9}).C2, 4.7e-9, 1e-18);
    // the L network's parts follow its filter
    const LValues l = NearestE12(LValues{LFilter::HighPass, false, 1.05e-9, 2.6e-6});
    EXPECT_NEAR(l.series, 1.0e-9, 1e-18);
    EXPECT_NEAR(l.shunt, 2.7e-6, 1e-15);
}

TEST(TankAnalysis, MatchingWindowStartValuesGiveTheWantedBandwidth)
{
    // the LC matching window's start values: 3,65 MHz, Qo 100, B 0,365 MHz,
    // Rg 18 kohm with 1,7 pF, Rl 50 ohm; its results 35,32 uH, 6,2 / 46,0 pF
    // and 53,8 / 533,7 pF
    const TankValues tank{18000, 1.7e-12, 50, 100};
    struct Case {
        const char* name;
        Ladder ladder;
    };
    const Case cases[] = {
        {"series C", SeriesCLadder(tank, 35.3204e-6, 6.23358e-12, 46.0281e-12)},
        {"divider", DividerLadder(tank, 35.3204e-6, 53.7704e-12, 533.713e-12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PeakBand band = MinusThreeDbBand(c.ladder, 3.65e6);
        ASSERT_TRUE(band.found);
        EXPECT_NEAR(band.peak / 3.65e6, 1, 0.002);
        EXPECT_NEAR(band.Width(), 0.365e6, 0.006e6);
    }
    // Scheme 1 by hand, in units of 1/(ω·L1): the loss of Qo is 0,01 and the
    // generator and the load 0,045 each (1/QL = 0,1), so the load takes
    // 4 · 0,045² / 0,1² = 0,81 of the available power and the generator
    // sees 18 kohm · 0,045/0,055 = 14,7 kohm.
    const Response r = Analyse(cases[0].ladder, 3.65e6);
    EXPECT_NEAR(r.gainDb, 10 * std::log10(0.81), 0.01);
    EXPECT_NEAR(r.Zin.real(), 18000 * 0.045 / 0.055, 0.01 * 18000);
}

TEST(TankAnalysis, NoGeneratorCapacitanceIsNoElement)
{
    const TankValues without{18000, 0, 50, 100};
    struct Case {
        const char* name;
        Ladder ladder;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"series C", SeriesCLadder(without, 35.3204e-6, 7.93358e-12, 46.0281e-12), {"C1", "L1", "C2"}},
        {"divider", DividerLadder(without, 35.3204e-6, 55.4704e-12, 533.713e-12), {"L1", "C3", "C4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        for (const Element& e : c.ladder.elements) {
            names.push_back(e.name);
        }
        EXPECT_EQ(names, c.names);
        // what the element table shows: no infinite reactance anywhere
        const Response r = AtLoadPower(Analyse(c.ladder, 3.65e6), 50, 100);
        for (const ElementState& s : r.elements) {
            EXPECT_TRUE(std::isfinite(std::abs(s.Z)) && std::isfinite(std::abs(s.V)) &&
                        std::isfinite(std::abs(s.I)));
        }
    }
    // In scheme 1 C1 stands right beside Cg: the start values' 1,7 pF moved
    // from Cg into C1 is the same network.
    const Response before =
        Analyse(SeriesCLadder({18000, 1.7e-12, 50, 100}, 35.3204e-6, 6.23358e-12, 46.0281e-12), 3.65e6);
    const Response after = Analyse(cases[0].ladder, 3.65e6);
    EXPECT_NEAR(after.Zin.real() / before.Zin.real(), 1, 1e-9);
    EXPECT_NEAR(after.Zin.imag() / before.Zin.imag(), 1, 1e-9);
    EXPECT_NEAR(after.gainDb, before.gainDb, 1e-9);

    // a negative capacitance is not taken for an absent one
    EXPECT_THROW(Analyse(SeriesCLadder({18000, -1e-12, 50, 100}, 35.3204e-6, 6.23358e-12, 46.0281e-12),
                         3.65e6),
                 std::invalid_argument);
}

}  // namespace
}  // namespace vortan
