// The two output-network design tasks a transmitter builder starts from:
// the L/PI window's start values at 100 W on 80 m,
// and a 12,5 Ω transistor stage to 50 Ω at 100 W on 20 m (IARU Region 1
// band edges), which the tests and the benchmark design.
#pragma once

#include "synthesis/outputnetwork.h"

namespace vortan::testing {

// 3,5 to 3,8 MHz, 50 to 200 Ω.
inline OutputTask EightyMetresTask()
{
    OutputTask t;
    t.bandName = "80 m";
    t.bandLow = 3.5e6;
    t.bandHigh = 3.8e6;
    t.Ri = 50;
    t.Ro = 200;
    return t;
}

// 14,0 to 14,35 MHz, 12,5 to 50 Ω.
inline OutputTask TwentyMetresTask()
{
    OutputTask t;
    t.bandName = "20 m";
    t.bandLow = 14.0e6;
    t.bandHigh = 14.35e6;
    t.Ri = 12.5;
    t.Ro = 50;
    return t;
}

}  // namespace vortan::testing
