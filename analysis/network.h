// A network a calculator window has worked out, handed over as a value:
// what the network response window analyses. Each window fills it from the
// numbers it computed, never from the texts it shows.
#pragma once

#include "analysis/design.h"

#include <optional>
#include <string>

namespace vortan {

struct NetworkCase {
    enum class Kind {
        Pi,    // the L/PI window after "PI"
        L,     // the L/PI window after "L-C" or "C-L"
        Tank,  // the LC matching window's two schemes after "Oblicz"
    };
    Kind kind = Kind::Pi;
    double f = 0;  // Hz

    // Pi and L
    double Ri = 0;
    double Ro = 0;
    double loadedQ = 0;  // the Q the window designed for
    PiValues pi;
    LValues l;

    // Tank: both schemes around the one coil. tank.Cg = 0 means the
    // generator has no capacitance of its own (no element at all).
    TankValues tank;
    double L1 = 0;
    double C1 = 0;
    double C2 = 0;
    double C3 = 0;
    double C4 = 0;
    double wantedBandwidth = 0;  // Hz
    bool dividerSolved = false;  // scheme 2 has a solution at all

    // A network designed for this case's task (the output network design),
    // shown beside the window's own: a ladder of any length from Ri to Ro,
    // each part with its own Q, as it will be built. Pi and L only (a tank's
    // is not looked at). Check() takes it only from Ri to Ro (its source and
    // load), with at least one element and every part as Impedance() takes it.
    struct Designed {
        std::string name;  // the design's words for it: "PI + Cauer 7"
        Ladder ladder;
    };
    std::optional<Designed> designed;
};

// Why a case cannot be analysed; the first fault found, in this order.
enum class CaseFault {
    None,
    Frequency,       // f not finite or not above 0
    Resistance,      // a source or load resistance not finite or not above 0
    PartValue,       // a part's value not finite or not above 0 (a tank: in
                     // the parts both schemes share, or neither scheme buildable)
    Q,               // a Q not above 0 (a tank's Qo: infinity is lossless;
                     // the loaded Q a PI network was designed for: finite)
};
// A tank case passes when at least one of its two schemes can be built.
CaseFault Check(const NetworkCase& networkCase);

// The figures of a case's title line: which network, at which f, between
// which resistances, and what it was designed with. A view writes them in
// its own words.
struct CaseTitle {
    NetworkCase::Kind kind = NetworkCase::Kind::Pi;
    double f = 0;       // Hz
    double source = 0;  // ohm: Ri, a tank's Rg
    double load = 0;    // ohm: Ro, a tank's Rl
    double loadedQ = 0;               // PI: the Q it was designed for
    LFilter filter = LFilter::LowPass;  // L
    double Qo = 0;                    // a tank's own Q (kLossless: lossless)
    double Cg = 0;                    // F, a tank generator's own capacitance; 0: none
};
CaseTitle TitleOf(const NetworkCase& networkCase);

// Scheme 1 or scheme 2 of a tank case can be built: the parts both share are
// sound, and so are C1 and C2, or scheme 2 was solved and C3 and C4 are
// finite and above 0 (a negative capacitance is no part to buy).
bool SeriesCBuildable(const NetworkCase& networkCase);
bool DividerBuildable(const NetworkCase& networkCase);

}  // namespace vortan
