#include "resonance/coil.h"

#include "arithmetic/ext.h"

namespace vortan {

CoilResult SingleLayerCoil(float L, float D, float d, float s)
{
    CoilResult result;
    float lg = D;
    for (int evaluation = 1; evaluation <= 100; ++evaluation) {
        result.evaluations = evaluation;
        // L = N²·D² / (1000·(l + 0.46·D)) solved for N with the guessed length
        const float N = (Sqrt((((Ext(lg) / D) + 0.46L) * L) / (Ext(D) / 10)) * 10).toSingle();
        const float l = ((Ext(d) + s) * N).toSingle();
        if (Ext(0.01L) * l > Abs(Ext(l) - lg)) {
            result.outcome = SettledOutcome(l, D);
            if (result.outcome == CoilOutcome::Solved) {
                result.N = N;
                result.l = l;
            }
            return result;
        }
        lg = (Ext(lg) - (Ext(lg) - l) / 2).toSingle();
    }
    result.outcome = CoilOutcome::NoSolution;
    return result;
}

CoilOutcome SettledOutcome(float l, float D)
{
    const Ext ratio = Ext(l) / D;
    if (ratio < Ext(0.4L)) {
        return CoilOutcome::FormerTooWide;
    }
    if (ratio > Ext(2)) {
        return CoilOutcome::FormerTooNarrow;
    }
    return CoilOutcome::Solved;
}

float ToroidTurns(float L, float Dz, float Dw, float h, float u)
{
    return Sqrt(ToroidTurnsSquared(Ext(L), Ext(Dz), Ext(Dw), Ext(h), Ext(u))).toSingle();
}

long double ToroidFactor(float L, float N)
{
    const Ext squared = Ext(N) * N;
    const Ext scaled = Ext(L) * 1000;
    return (scaled / squared).value();
}

}  // namespace vortan
