#include "analysis/network.h"
#include "support/networkcases.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace vortan {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using testing::StartL;
using testing::StartPi;
using testing::StartTank;

NetworkCase TrapPi()
{
    return testing::TrapPi();
}

NetworkCase TrapL()
{
    NetworkCase c = testing::TrapPi();
    c.kind = NetworkCase::Kind::L;
    c.l = {LFilter::LowPass, false, 5e-6, 2000e-12};
    return c;
}

Element& Trap(NetworkCase& c)
{
    return c.designed->ladder.elements[1];
}

struct Case {
    const char* name;
    NetworkCase (*base)();
    std::function<void(NetworkCase&)> change;
    CaseFault fault;
    bool seriesC = false;  // for a tank: scheme 1 can be built
    bool divider = false;  // scheme 2 can be built
};

TEST(NetworkCase, CheckFindsTheFirstFaultAndWhichSchemesCanBeBuilt)
{
    using F = CaseFault;
    const auto none = [](NetworkCase&) {};
    const Case cases[] = {
        {"PI as the window hands it over", StartPi, none, F::None},
        {"PI at 0 Hz", StartPi, [](NetworkCase& c) { c.f = 0; }, F::Frequency},
        {"PI at an infinite frequency", StartPi, [](NetworkCase& c) { c.f = kInf; }, F::Frequency},
        {"PI at NaN Hz", StartPi, [](NetworkCase& c) { c.f = kNaN; }, F::Frequency},
        {"frequency before resistance",
         StartPi, [](NetworkCase& c) { c.f = -1; c.Ri = 0; }, F::Frequency},
        {"PI from 0 ohm", StartPi, [](NetworkCase& c) { c.Ri = 0; }, F::Resistance},
        {"PI into infinite ohm", StartPi, [](NetworkCase& c) { c.Ro = kInf; }, F::Resistance},
        {"PI with C1 below 0", StartPi, [](NetworkCase& c) { c.pi.C1 = -1e-12; }, F::PartValue},
        {"PI with a NaN coil", StartPi, [](NetworkCase& c) { c.pi.L = kNaN; }, F::PartValue},
        {"PI with C2 of 0", StartPi, [](NetworkCase& c) { c.pi.C2 = 0; }, F::PartValue},
        {"resistance before part", StartPi, [](NetworkCase& c) { c.Ro = -1; c.pi.L = 0; }, F::Resistance},
        // the exact design of the response window is made for this Q
        {"PI designed for Q 0", StartPi, [](NetworkCase& c) { c.loadedQ = 0; }, F::Q},
        {"PI designed for a NaN Q", StartPi, [](NetworkCase& c) { c.loadedQ = kNaN; }, F::Q},
        {"PI designed for an infinite Q", StartPi, [](NetworkCase& c) { c.loadedQ = kInf; }, F::Q},

        {"L as the window hands it over", StartL, none, F::None},
        {"L from NaN ohm", StartL, [](NetworkCase& c) { c.Ri = kNaN; }, F::Resistance},
        {"L with a series part of 0", StartL, [](NetworkCase& c) { c.l.series = 0; }, F::PartValue},
        {"L with an infinite shunt part", StartL, [](NetworkCase& c) { c.l.shunt = kInf; }, F::PartValue},

        {"tank as the window hands it over", StartTank, none, F::None, true, true},
        {"tank without the generator's capacitance",
         StartTank, [](NetworkCase& c) { c.tank.Cg = 0; }, F::None, true, true},
        {"tank with a negative generator capacitance",
         StartTank, [](NetworkCase& c) { c.tank.Cg = -1e-12; }, F::PartValue},
        {"tank with a NaN generator capacitance",
         StartTank, [](NetworkCase& c) { c.tank.Cg = kNaN; }, F::PartValue},
        {"tank of a lossless coil", StartTank, [](NetworkCase& c) { c.tank.Qo = kInf; }, F::None, true, true},
        {"tank of Qo 0", StartTank, [](NetworkCase& c) { c.tank.Qo = 0; }, F::Q},
        {"tank of Qo below 0", StartTank, [](NetworkCase& c) { c.tank.Qo = -100; }, F::Q},
        {"tank of a NaN Qo", StartTank, [](NetworkCase& c) { c.tank.Qo = kNaN; }, F::Q},
        {"tank from 0 ohm", StartTank, [](NetworkCase& c) { c.tank.Rg = 0; }, F::Resistance},
        {"tank into a negative load", StartTank, [](NetworkCase& c) { c.tank.Rl = -50; }, F::Resistance},
        {"tank of a negative coil", StartTank, [](NetworkCase& c) { c.L1 = -35e-6; }, F::PartValue},
        {"tank at 0 Hz", StartTank, [](NetworkCase& c) { c.f = 0; }, F::Frequency},
        // C1 below 0 (a large Cg) rules out scheme 1 only
        {"tank whose C1 is negative",
         StartTank, [](NetworkCase& c) { c.C1 = -2.5e-12; }, F::None, false, true},
        {"tank whose C2 is infinite",
         StartTank, [](NetworkCase& c) { c.C2 = kInf; }, F::None, false, true},
        // and a negative C3 scheme 2 only
        {"tank whose C3 is negative",
         StartTank, [](NetworkCase& c) { c.C3 = -44.5e-12; }, F::None, true, false},
        {"tank whose C4 is 0", StartTank, [](NetworkCase& c) { c.C4 = 0; }, F::None, true, false},
        {"tank whose C4 is NaN", StartTank, [](NetworkCase& c) { c.C4 = kNaN; }, F::None, true, false},
        {"tank whose scheme 2 has no solution",
         StartTank, [](NetworkCase& c) { c.dividerSolved = false; }, F::None, true, false},
        {"tank with neither scheme",
         StartTank, [](NetworkCase& c) { c.C1 = -2.5e-12; c.C3 = -44.5e-12; }, F::PartValue},
        {"tank with neither scheme solved",
         StartTank, [](NetworkCase& c) { c.C1 = -2.5e-12; c.dividerSolved = false; }, F::PartValue},
        // a designed network beside the window's: sound in every part, from Ri to Ro
        {"PI with a designed network", TrapPi, none, F::None},
        {"L with a designed network", TrapL, none, F::None},
        {"designed from another source", TrapPi, [](NetworkCase& c) { c.designed->ladder.source = 12.5; }, F::Resistance},
        {"designed into another load", TrapL, [](NetworkCase& c) { c.designed->ladder.load = 200; }, F::Resistance},
        {"designed of no element", TrapPi, [](NetworkCase& c) { c.designed->ladder.elements.clear(); }, F::PartValue},
        {"designed with a capacitor of 0",
         TrapPi, [](NetworkCase& c) { c.designed->ladder.elements[4].value = 0; }, F::PartValue},
        {"designed with a NaN trap coil", TrapPi, [](NetworkCase& c) { Trap(c).value = kNaN; }, F::PartValue},
        {"designed with a negative trap capacitor", TrapPi, [](NetworkCase& c) { Trap(c).partner = -1e-12; }, F::PartValue},
        {"designed with a capacitor beside a capacitor",
         TrapPi, [](NetworkCase& c) { c.designed->ladder.elements[0].partner = 100e-12; }, F::PartValue},
        {"designed with a coil of Q 0", TrapL, [](NetworkCase& c) { c.designed->ladder.elements[3].Q = 0; }, F::Q},
        {"designed with a trap capacitor of NaN Q", TrapPi, [](NetworkCase& c) { Trap(c).partnerQ = kNaN; }, F::Q},
        {"part before Q in the designed", TrapPi,
         [](NetworkCase& c) { Trap(c).Q = 0; c.designed->ladder.elements[4].value = kInf; }, F::PartValue},
        {"the window's network before the designed", TrapPi,
         [](NetworkCase& c) { c.pi.L = 0; Trap(c).Q = 0; }, F::PartValue},
        // a scheme is no better than the parts both share
        {"tank of Qo 0 whose C1 is negative",
         StartTank, [](NetworkCase& c) { c.tank.Qo = 0; c.C1 = -2.5e-12; }, F::Q},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkCase networkCase = c.base();
        c.change(networkCase);
        EXPECT_EQ(Check(networkCase), c.fault);
        EXPECT_EQ(SeriesCBuildable(networkCase), c.seriesC);
        EXPECT_EQ(DividerBuildable(networkCase), c.divider);
    }
}

}  // namespace
}  // namespace vortan
