// The networks the calculator windows hand over after their start values,
// as the response window and the analysis tests take them.
#pragma once

#include "analysis/network.h"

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

}  // namespace vortan::testing
