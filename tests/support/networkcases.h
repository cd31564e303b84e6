// The networks the calculator windows hand over after their start values,
// as the response window and the analysis tests take them.
#pragma once

#include "analysis/network.h"

#include <cmath>
#include <numbers>

namespace vortan::testing {

// The L/PI window's start values: 3,80 MHz, 50 -> 200 ohm.
inline NetworkCase StartLPi(NetworkCase::Kind kind, double loadedQ)
{
    NetworkCase c;
    c.kind = kind;
    c.f = 3.8e6;
    c.Ri = 50;
    c.Ro = 200;
    c.loadedQ = loadedQ;
    return c;
}

// After "PI": Q 6, and the window's element values 1676,2 pF, 3,14 uH,
// 838,1 pF from its 6,28 conversions.
inline NetworkCase StartPi()
{
    NetworkCase c = StartLPi(NetworkCase::Kind::Pi, 6);
    c.pi = {1e6 / (6.28 * 3.8 * 25) * 1e-12, 75 / (6.28 * 3.8) * 1e-6,
            1e6 / (6.28 * 3.8 * 50) * 1e-12};
    return c;
}

// After "L-C": the coil in series, the capacitor at the output.
inline NetworkCase StartL()
{
    NetworkCase c = StartLPi(NetworkCase::Kind::L, 1.732);
    c.l = {LFilter::LowPass, false, 3.63e-6, 362e-12};
    return c;
}

// The PI the L/PI window starts with (3,80 MHz, 50 -> 200 ohm, Q 6) with
// the parts of the ARRL Handbook's design equations, worked by hand: the
// virtual resistance Rv = 200/(6² + 1) = 5,405 ohm, the input's Q
// √(50/Rv − 1) = 2,872; XC2 = 200/6 = 33,33 ohm, XC1 = 50/2,872 =
// 17,41 ohm, XL = Rv·(6 + 2,872) = 47,96 ohm: 2406,0 pF, 2,01 uH, 1256,5 pF.
inline NetworkCase ExactStartPi()
{
    NetworkCase c = StartLPi(NetworkCase::Kind::Pi, 6);
    const double w = 2 * std::numbers::pi * 3.8e6;
    const double Rv = 200.0 / 37;
    const double Qin = std::sqrt(50 / Rv - 1);
    c.pi = {1 / (w * 50 / Qin), Rv * (6 + Qin) / w, 1 / (w * 200 / 6)};
    return c;
}

// An L network from 50 ohm down to 12,5 ohm at 7,1 MHz after "C-L": the
// coil across the input (the larger resistance), the capacitor in series.
// Q = √(50/12,5 − 1) = √3, XC = Q·12,5 = 21,65 ohm, XL = 50/Q = 28,87 ohm:
// 1035,4 pF and 0,647 uH.
inline NetworkCase HighPassL()
{
    NetworkCase c;
    c.kind = NetworkCase::Kind::L;
    c.f = 7.1e6;
    c.Ri = 50;
    c.Ro = 12.5;
    c.loadedQ = std::sqrt(3.0);
    const double w = 2 * std::numbers::pi * 7.1e6;
    c.l = {LFilter::HighPass, true, 1 / (w * 12.5 * std::sqrt(3.0)), 50 / std::sqrt(3.0) / w};
    return c;
}

// The LC matching window after "Oblicz", both schemes solved.
inline NetworkCase StartTank()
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

// A PI of three 50 ohm reactances between 50 ohm at f = 10^7/2π Hz
// (ω = 10^7/s): 2000 pF, 5 uH, 2000 pF, matched (50 ‖ −j50 = 25 − j25,
// + j50 = 25 + j25, ‖ −j50 = 50). With `designed`, beside it the network
// designed for it: two such sections, the first coil a trap for 2f:
// C1 2000 pF across, L2 3,75 uH ‖ C2 666,7 pF in the line (37,5 and
// 150 ohm at f: j37,5 ‖ −j150 = j50; resonant at 2f), C3 4000 pF across
// (both sections' −j50), L4 5 uH, C5 2000 pF across; the coils Q 100, the
// capacitors lossless. Lossless, every node stands at 50 ohm: 70,7 V at
// 100 W, the line's current 2 A through each series arm, 100 V across it;
// the trap's coil then carries 100/37,5 = 2,67 A, its capacitor 0,67 A.
inline NetworkCase TrapPi(bool designed = true)
{
    NetworkCase c;
    c.kind = NetworkCase::Kind::Pi;
    c.f = 1e7 / (2 * std::numbers::pi);
    c.Ri = 50;
    c.Ro = 50;
    c.loadedQ = 1;
    c.pi = {2000e-12, 5e-6, 2000e-12};
    if (designed) {
        Ladder ladder;
        ladder.source = 50;
        ladder.load = 50;
        ladder.elements = {
            {"C1", Placement::Shunt, Part::Capacitor, 2000e-12},
            {"L2", Placement::Series, Part::Inductor, 3.75e-6, 100, 1 / (1e7 * 150)},
            {"C3", Placement::Shunt, Part::Capacitor, 4000e-12},
            {"L4", Placement::Series, Part::Inductor, 5e-6, 100},
            {"C5", Placement::Shunt, Part::Capacitor, 2000e-12},
        };
        c.designed = NetworkCase::Designed{"Cauer 5", ladder};
    }
    return c;
}

}  // namespace vortan::testing
