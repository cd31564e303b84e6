#include "matching/matching.h"

#include "arithmetic/ext.h"

namespace vortan {

namespace {

// 2π is taken as 6.283, which every result of the window depends on
const Ext kTwoPi = 6.283_x;
// pF in F
const Ext kPico = 1e-12_x;

}  // namespace

// Where both operands of an operation can fail, the left one is computed in
// a statement of its own first: C++ leaves the order of operands open, and
// the first failing operation decides which fault is reported.

SeriesCMatch MatchSeriesC(float F, float Qo, float B, float Rg, float Cg, float Rl)
{
    SeriesCMatch m;
    m.omega = ((kTwoPi * F) * 1000000).toSingle();
    m.QL = (Ext(F) / B).toSingle();

    // 1/QL = 1/Qo + 2·ω·L1/Rg: the circuit's losses plus Rg on both sides
    const Ext perRg = Ext(Rg) / (Ext(2) * m.omega);
    const Ext excess = (Ext(Qo) / m.QL) - 1;
    m.L1 = ((perRg * excess) / Qo).toSingle();

    // C2 in series with Rl looks like Rg in parallel with s/(ω·Rg)
    m.s = Sqrt((Ext(Rg) / Rl) - 1).toSingle();
    m.C2 = (Ext(1) / ((Ext(m.omega) * Rl) * m.s)).toSingle();

    const Ext tuning = Ext(1) / ((Ext(m.omega) * m.omega) * m.L1);
    const Ext transformed = Ext(m.s) / (Ext(m.omega) * Rg);
    const Ext rest = tuning - transformed;
    const Ext generator = kPico * Cg;
    m.C1 = (rest - generator).toSingle();
    return m;
}

DividerMatch MatchDivider(float omega, float L1, float Rg, float Cg, float Rl)
{
    // a = Rg/(ω·L1) and t = ω·Rl·C4 are computed afresh wherever they occur
    const auto a = [&] { return Ext(Rg) / (Ext(omega) * L1); };
    DividerMatch m;

    const Ext a1 = a();
    const Ext aa = a1 * a();
    const Ext shifted = aa + 1;
    const Ext ratio = Ext(Rg) / Rl;
    const Ext root = Sqrt((shifted - ratio) / (Ext(Rg) * Rl));
    m.C4 = (root * (Ext(1) / omega)).toSingle();

    const auto t = [&] { return (Ext(omega) * Rl) * m.C4; };
    const Ext t1 = t();
    const Ext numerator = (t1 * t()) + 1;
    const Ext omegaRl = Ext(omega) * Rl;
    const Ext a2 = a();
    const Ext difference = a2 - ((Ext(omega) * m.C4) * Rl);
    const Ext quotient = numerator / (omegaRl * difference);
    const Ext generator = kPico * Cg;
    m.C3 = (quotient - generator).toSingle();
    return m;
}

}  // namespace vortan
