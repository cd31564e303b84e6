#include "analysis/network.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace vortan {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The L/PI window's start values after "PI": 3,80 MHz, 50 -> 200 ohm, Q 6.
NetworkCase PiCase()
{
    NetworkCase c;
    c.kind = NetworkCase::Kind::Pi;
    c.f = 3.8e6;
    c.Ri = 50;
    c.Ro = 200;
    c.loadedQ = 6;
    c.pi = {1676.2e-12, 3.14e-6, 838.1e-12};
    return c;
}

NetworkCase LCase()
{
    NetworkCase c;
    c.kind = NetworkCase::Kind::L;
    c.f = 3.8e6;
    c.Ri = 50;
    c.Ro = 200;
    c.loadedQ = 1.732;
    c.l = {LFilter::LowPass, false, 3.63e-6, 362e-12};
    return c;
}

// The LC matching window's start values after "Oblicz", both schemes solved.
NetworkCase TankCase()
{
    NetworkCase c;
    c.kind = NetworkCase::Kind::Tank;
    c.f = 3.65e6;
    c.tank = {18000, 1.7e-12, 50, 100};
    c.L1 = 35.3204e-6;
    c.C1 = 6.23358e-12;
    c.C2 = 46.0281e-12;
    c.C3 = 53.7704e-12;
    c.C4 = 533.713e-12;
    c.wantedBandwidth = 0.365e6;
    c.dividerSolved = true;
    return c;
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
        {"PI as the window hands it over", PiCase, none, F::None},
        {"PI at 0 Hz", PiCase, [](NetworkCase& c) { c.f = 0; }, F::Frequency},
        {"PI at an infinite frequency", PiCase, [](NetworkCase& c) { c.f = kInf; }, F::Frequency},
        {"PI at NaN Hz", PiCase, [](NetworkCase& c) { c.f = kNaN; }, F::Frequency},
        {"frequency before resistance",
         PiCase, [](NetworkCase& c) { c.f = -1; c.Ri = 0; }, F::Frequency},
        {"PI from 0 ohm", PiCase, [](NetworkCase& c) { c.Ri = 0; }, F::Resistance},
        {"PI into infinite ohm", PiCase, [](NetworkCase& c) { c.Ro = kInf; }, F::Resistance},
        {"PI with C1 below 0", PiCase, [](NetworkCase& c) { c.pi.C1 = -1e-12; }, F::PartValue},
        {"PI with a NaN coil", PiCase, [](NetworkCase& c) { c.pi.L = kNaN; }, F::PartValue},
        {"PI with C2 of 0", PiCase, [](NetworkCase& c) { c.pi.C2 = 0; }, F::PartValue},
        {"resistance before part", PiCase, [](NetworkCase& c) { c.Ro = -1; c.pi.L = 0; }, F::Resistance},
        // the exact design of the response window is made for this Q
        {"PI designed for Q 0", PiCase, [](NetworkCase& c) { c.loadedQ = 0; }, F::Q},
        {"PI designed for a NaN Q", PiCase, [](NetworkCase& c) { c.loadedQ = kNaN; }, F::Q},
        {"PI designed for an infinite Q", PiCase, [](NetworkCase& c) { c.loadedQ = kInf; }, F::Q},

        {"L as the window hands it over", LCase, none, F::None},
        {"L from NaN ohm", LCase, [](NetworkCase& c) { c.Ri = kNaN; }, F::Resistance},
        {"L with a series part of 0", LCase, [](NetworkCase& c) { c.l.series = 0; }, F::PartValue},
        {"L with an infinite shunt part", LCase, [](NetworkCase& c) { c.l.shunt = kInf; }, F::PartValue},

        {"tank as the window hands it over", TankCase, none, F::None, true, true},
        {"tank without the generator's capacitance",
         TankCase, [](NetworkCase& c) { c.tank.Cg = 0; }, F::None, true, true},
        {"tank with a negative generator capacitance",
         TankCase, [](NetworkCase& c) { c.tank.Cg = -1e-12; }, F::PartValue},
        {"tank with a NaN generator capacitance",
         TankCase, [](NetworkCase& c) { c.tank.Cg = kNaN; }, F::PartValue},
        {"tank of a lossless coil", TankCase, [](NetworkCase& c) { c.tank.Qo = kInf; }, F::None, true, true},
        {"tank of Qo 0", TankCase, [](NetworkCase& c) { c.tank.Qo = 0; }, F::Q},
        {"tank of Qo below 0", TankCase, [](NetworkCase& c) { c.tank.Qo = -100; }, F::Q},
        {"tank of a NaN Qo", TankCase, [](NetworkCase& c) { c.tank.Qo = kNaN; }, F::Q},
        {"tank from 0 ohm", TankCase, [](NetworkCase& c) { c.tank.Rg = 0; }, F::Resistance},
        {"tank into a negative load", TankCase, [](NetworkCase& c) { c.tank.Rl = -50; }, F::Resistance},
        {"tank of a negative coil", TankCase, [](NetworkCase& c) { c.L1 = -35e-6; }, F::PartValue},
        {"tank at 0 Hz", TankCase, [](NetworkCase& c) { c.f = 0; }, F::Frequency},
        // C1 below 0 (a large Cg) rules out scheme 1 only
        {"tank whose C1 is negative",
         TankCase, [](NetworkCase& c) { c.C1 = -2.5e-12; }, F::None, false, true},
        {"tank whose C2 is infinite",
         TankCase, [](NetworkCase& c) { c.C2 = kInf; }, F::None, false, true},
        // and a negative C3 scheme 2 only
        {"tank whose C3 is negative",
         TankCase, [](NetworkCase& c) { c.C3 = -44.5e-12; }, F::None, true, false},
        {"tank whose C4 is 0", TankCase, [](NetworkCase& c) { c.C4 = 0; }, F::None, true, false},
        {"tank whose C4 is NaN", TankCase, [](NetworkCase& c) { c.C4 = kNaN; }, F::None, true, false},
        {"tank whose scheme 2 has no solution",
         TankCase, [](NetworkCase& c) { c.dividerSolved = false; }, F::None, true, false},
        {"tank with neither scheme",
         TankCase, [](NetworkCase& c) { c.C1 = -2.5e-12; c.C3 = -44.5e-12; }, F::PartValue},
        {"tank with neither scheme solved",
         TankCase, [](NetworkCase& c) { c.C1 = -2.5e-12; c.dividerSolved = false; }, F::PartValue},
        // a scheme is no better than the parts both share
        {"tank of Qo 0 whose C1 is negative",
         TankCase, [](NetworkCase& c) { c.tank.Qo = 0; c.C1 = -2.5e-12; }, F::Q},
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
