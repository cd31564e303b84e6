#include "analysis/network.h"

#include <cmath>

namespace vortan {

namespace {

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

}  // namespace

CaseFault Check(const NetworkCase& c)
{
    if (!Positive(c.f)) {
        return CaseFault::Frequency;
    }
    switch (c.kind) {
    case NetworkCase::Kind::Pi:
        if (!Positive(c.Ri) || !Positive(c.Ro)) {
            return CaseFault::Resistance;
        }
        if (!Positive(c.pi.C1) || !Positive(c.pi.L) || !Positive(c.pi.C2)) {
            return CaseFault::PartValue;
        }
        break;
    case NetworkCase::Kind::L:
        if (!Positive(c.Ri) || !Positive(c.Ro)) {
            return CaseFault::Resistance;
        }
        if (!Positive(c.l.series) || !Positive(c.l.shunt)) {
            return CaseFault::PartValue;
        }
        break;
    case NetworkCase::Kind::Tank:
        if (!Positive(c.tank.Rg) || !Positive(c.tank.Rl)) {
            return CaseFault::Resistance;
        }
        // the generator's own capacitance may be absent, never negative
        if (!std::isfinite(c.tank.Cg) || c.tank.Cg < 0 || !Positive(c.L1) || !Positive(c.C1) ||
            !Positive(c.C2)) {
            return CaseFault::PartValue;
        }
        if (!(c.tank.Qo > 0)) {
            return CaseFault::Q;
        }
        break;
    }
    return CaseFault::None;
}

bool DividerBuildable(const NetworkCase& c)
{
    return c.kind == NetworkCase::Kind::Tank && c.dividerSolved && Positive(c.C3) &&
           Positive(c.C4);
}

}  // namespace vortan
