// What the network response window analyses: the network one of the
// calculator windows has just worked out, with the element values that
// window shows.
#pragma once

#include "analysis/design.h"

namespace vortan {

struct NetworkCase {
    enum class Kind {
        Pi,     // the L/PI window after "PI"
        L,      // the L/PI window after "L-C" or "C-L"
        Tank,   // the LC matching window's two schemes after "Oblicz"
    };
    Kind kind = Kind::Pi;
    double f = 0;  // Hz

    // Pi and L
    double Ri = 0;
    double Ro = 0;
    double loadedQ = 0;  // the Q the window designed for
    PiValues pi;
    LValues l;

    // Tank: both schemes around the one coil
    TankValues tank;
    double L1 = 0;
    double C1 = 0;
    double C2 = 0;
    double C3 = 0;
    double C4 = 0;
    double wantedBandwidth = 0;  // Hz
    bool dividerSolved = false;  // scheme 2 has no solution for some inputs
};

}  // namespace vortan
