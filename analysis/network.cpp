#include "analysis/network.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vortan {

namespace {

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

// The parts of a tank case that both schemes share.
CaseFault SharedTankFault(const NetworkCase& c)
{
    if (!Positive(c.tank.Rg) || !Positive(c.tank.Rl)) {
        return CaseFault::Resistance;
    }
    // the generator's own capacitance may be absent, never negative
    if (!std::isfinite(c.tank.Cg) || c.tank.Cg < 0 || !Positive(c.L1)) {
        return CaseFault::PartValue;
    }
    if (!(c.tank.Qo > 0)) {
        return CaseFault::Q;
    }
    return CaseFault::None;
}

bool SoundTank(const NetworkCase& c)
{
    return c.kind == NetworkCase::Kind::Tank && Positive(c.f) && SharedTankFault(c) == CaseFault::None;
}

bool Same(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

// The designed ladder of a PI or L case, between the case's Ri and Ro.
CaseFault DesignedFault(const NetworkCase& c)
{
    const Ladder& ladder = c.designed->ladder;
    if (!Positive(ladder.source) || !Positive(ladder.load) || !Same(ladder.source, c.Ri) ||
        !Same(ladder.load, c.Ro)) {
        return CaseFault::Resistance;
    }
    if (ladder.elements.empty()) {
        return CaseFault::PartValue;
    }
    for (const Element& e : ladder.elements) {
        const bool partnerSound = e.partner == 0 || (e.part == Part::Inductor && Positive(e.partner));
        if (!Positive(e.value) || !partnerSound) {
            return CaseFault::PartValue;
        }
    }
    for (const Element& e : ladder.elements) {
        if (!(e.Q > 0) || (e.IsResonator() && !(e.partnerQ > 0))) {
            return CaseFault::Q;
        }
    }
    // and whatever else the analysis refuses of a part
    for (const Element& e : ladder.elements) {
        try {
            Impedance(e, c.f);
        } catch (const std::exception&) {
            return CaseFault::PartValue;
        }
    }
    return CaseFault::None;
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
        // the exact design beside the window's values is made for it
        if (!Positive(c.loadedQ)) {
            return CaseFault::Q;
        }
        if (c.designed) {
            return DesignedFault(c);
        }
        break;
    case NetworkCase::Kind::L:
        if (!Positive(c.Ri) || !Positive(c.Ro)) {
            return CaseFault::Resistance;
        }
        if (!Positive(c.l.series) || !Positive(c.l.shunt)) {
            return CaseFault::PartValue;
        }
        if (c.designed) {
            return DesignedFault(c);
        }
        break;
    case NetworkCase::Kind::Tank:
        if (const CaseFault fault = SharedTankFault(c); fault != CaseFault::None) {
            return fault;
        }
        if (!SeriesCBuildable(c) && !DividerBuildable(c)) {
            return CaseFault::PartValue;
        }
        break;
    }
    return CaseFault::None;
}

CaseTitle TitleOf(const NetworkCase& c)
{
    CaseTitle t;
    t.kind = c.kind;
    t.f = c.f;
    switch (c.kind) {
    case NetworkCase::Kind::Pi:
        t.source = c.Ri;
        t.load = c.Ro;
        t.loadedQ = c.loadedQ;
        break;
    case NetworkCase::Kind::L:
        t.source = c.Ri;
        t.load = c.Ro;
        t.filter = c.l.filter;
        break;
    case NetworkCase::Kind::Tank:
        t.source = c.tank.Rg;
        t.load = c.tank.Rl;
        t.Qo = c.tank.Qo;
        t.Cg = c.tank.Cg;
        break;
    }
    return t;
}

bool SeriesCBuildable(const NetworkCase& c)
{
    return SoundTank(c) && Positive(c.C1) && Positive(c.C2);
}

bool DividerBuildable(const NetworkCase& c)
{
    return SoundTank(c) && c.dividerSolved && Positive(c.C3) && Positive(c.C4);
}

}  // namespace vortan
