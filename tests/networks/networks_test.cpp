#include "arithmetic/ext.h"
#include "arithmetic/numeric.h"
#include "networks/networks.h"

#include "support/fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace vortan {
namespace {

using testing::FaultOf;

std::string Shown(const char* pattern, Ext value)
{
    const Text text = FormatResult(pattern, value, u',');
    return std::string(text.begin(), text.end());
}

TEST(LNetwork, Examples)
{
    struct Case {
        const char* name;
        double Ri, Ro;
        bool tooSmall;
        ShuntSide side;
        double Xs, Xp;
        const char* Q;  // as " %3.1f" shows it
    };
    const Case cases[] = {
        {"start values", 50, 200, false, ShuntSide::Output, 86.602540378, 115.470053838, " 1,7"},
        {"mirrored", 200, 50, false, ShuntSide::Input, 86.602540378, 115.470053838, " 1,7"},
        {"Q of one", 100, 50, false, ShuntSide::Input, 50, 100, " 1,0"},
        {"difference of exactly 1", 50, 51, false, ShuntSide::Output, 7.071067812, 360.624458405,
         " 0,1"},
        {"equal", 50, 50, true, ShuntSide::Output, 0, 0, ""},
        {"difference below 1", 50, 50.5, true, ShuntSide::Output, 0, 0, ""},
        {"difference below 1, input larger", 50.5, 50, true, ShuntSide::Output, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LNetwork l = MatchLNetwork(c.Ri, c.Ro);
        EXPECT_EQ(l.tooSmall, c.tooSmall);
        if (c.tooSmall) {
            continue;
        }
        EXPECT_EQ(l.side, c.side);
        EXPECT_NEAR(l.Xs, c.Xs, 1e-8);
        EXPECT_NEAR(l.Xp, c.Xp, 1e-8);
        EXPECT_EQ(Shown(" %3.1f", l.Q), c.Q);
    }
    // Q is kept in single precision
    EXPECT_EQ(MatchLNetwork(50, 200).Q, static_cast<float>(std::sqrt(3.0L)));
}

TEST(LNetwork, Failures)
{
    EXPECT_EQ(FaultOf([] { MatchLNetwork(0, 200); }), FpFault::InvalidOperation);  // Xp = 0/0
    EXPECT_EQ(FaultOf([] { MatchLNetwork(200, 0); }), FpFault::InvalidOperation);
    EXPECT_EQ(FaultOf([] { MatchLNetwork(0, 1); }), FpFault::InvalidOperation);
    EXPECT_EQ(FaultOf([] { MatchLNetwork(0, 0.5); }), std::nullopt);  // too small, no arithmetic
    // Xs alone survives: the low-pass window shows it before Xp fails
    EXPECT_EQ(LSeriesReactance(0, 200), 0.0);
    EXPECT_EQ(FaultOf([] { LSeriesReactance(-50, 200); }), FpFault::InvalidOperation);
}

TEST(PiNetwork, Examples)
{
    struct Case {
        const char* name;
        double Ri, Ro;
        double Qmin, Q, X1, X2, X3;
        const char* QText;
    };
    const Case cases[] = {
        {"start values", 50, 200, 2, 6, 25, 75, 50, " 6,0"},
        {"mirrored", 200, 50, 2, 6, 50, 75, 25, " 6,0"},
        {"capped", 50, 1000, 4.472135955, 10, 27.360679775, 149.721359550, 122.360679775,
         " 10,0"},
        {"just below the cap", 50, 555, 3.331666249, 9.994998749, 21.669164, 93.864, 72.195,
         " 10,0"},
        {"equal", 50, 50, 1, 3, 33.333333333, 66.666666667, 33.333333333, " 3,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PiNetwork pi = MatchPiNetwork(c.Ri, c.Ro);
        EXPECT_NEAR(pi.Qmin, c.Qmin, 1e-8);
        EXPECT_NEAR(pi.Q, c.Q, 1e-8);
        EXPECT_NEAR(pi.X1, c.X1, 1e-3);
        EXPECT_NEAR(pi.X2, c.X2, 1e-3);
        EXPECT_NEAR(pi.X3, c.X3, 1e-3);
        EXPECT_EQ(Shown(" %3.1f", pi.Q), c.QText);
        EXPECT_EQ(pi.A2fArgument, static_cast<float>(6 * pi.Q));
        EXPECT_EQ(pi.A3fArgument, static_cast<float>(24 * pi.Q));
    }
}

TEST(PiNetwork, Failures)
{
    EXPECT_EQ(FaultOf([] { MatchPiNetwork(0, 200); }), FpFault::DivisionByZero);
    EXPECT_EQ(FaultOf([] { MatchPiNetwork(200, 0); }), FpFault::DivisionByZero);
    EXPECT_EQ(FaultOf([] { MatchPiNetwork(0, 0); }), FpFault::InvalidOperation);
}

TEST(Conversions, Texts)
{
    struct Case {
        const char* name;
        std::function<Ext()> value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"inductance", [] { return InductanceMicrohenries(86.60254f, 3.8); }, " %3.2f", " 3,63"},
        {"capacitance", [] { return CapacitancePicofarads(115.47005f, 3.8); }, " %4.1f", " 362,9"},
        // 6.28, not 2π: with 2π this would be 159,2
        {"capacitance at 10 MHz", [] { return CapacitancePicofarads(50, 10); }, " %4.1f", " 318,5"},
        {"capacitance of the PI input", [] { return CapacitancePicofarads(25, 3.8); }, " %4.1f",
         " 1676,2"},
        {"inductance of zero", [] { return InductanceMicrohenries(0, 3.8); }, " %3.2f", " 0,00"},
        {"decibels", [] { return Decibels(36); }, " %3.1f", " 31,1"},
        {"decibels of 6·Q at the cap", [] { return Decibels(60); }, " %3.1f", " 35,6"},
        {"decibels of 24·Q at Q = 3", [] { return Decibels(72); }, " %3.1f", " 37,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(c.pattern, c.value()), c.text);
    }
}

TEST(Conversions, Failures)
{
    struct Case {
        const char* name;
        std::function<void()> steps;
        FpFault fault;
    };
    const Case cases[] = {
        {"capacitance at f 0", [] { CapacitancePicofarads(50, 0); }, FpFault::DivisionByZero},
        {"capacitance of X 0", [] { CapacitancePicofarads(0, 3.8); }, FpFault::DivisionByZero},
        {"inductance at f 0", [] { InductanceMicrohenries(50, 0); }, FpFault::DivisionByZero},
        {"inductance of X 0 at f 0", [] { InductanceMicrohenries(0, 0); },
         FpFault::InvalidOperation},
        {"decibels of 0", [] { Decibels(0); }, FpFault::DivisionByZero},
        {"decibels below 0", [] { Decibels(-1); }, FpFault::InvalidOperation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf(c.steps), c.fault);
    }
}

}  // namespace
}  // namespace vortan
