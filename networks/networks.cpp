#include "networks/networks.h"

#include "arithmetic/ext.h"

namespace vortan {

namespace {

// 6.28 rather than 2π: every element value comes out about 0.05 % larger,
// which is what the program has always shown.
const Ext kTwoPi = 6.28_x;

}  // namespace

bool LDifferenceTooSmall(double Ri, double Ro)
{
    return Abs(Ext(Ri) - Ro) < Ext(1);
}

ShuntSide LShuntSide(double Ri, double Ro)
{
    return Ri > Ro ? ShuntSide::Input : ShuntSide::Output;
}

double LSeriesReactance(double Ri, double Ro)
{
    const Ext smaller = LShuntSide(Ri, Ro) == ShuntSide::Input ? Ext(Ro) : Ext(Ri);
    return Sqrt(Abs(Ext(Ri) - Ro) * smaller).toDouble();
}

double LShuntReactance(double Ri, double Ro, double Xs)
{
    return ((Ext(Ro) * Ri) / Xs).toDouble();
}

float LLoadedQ(double Ri, double Ro)
{
    const Ext ratio = LShuntSide(Ri, Ro) == ShuntSide::Input ? Ext(Ri) / Ro : Ext(Ro) / Ri;
    return Sqrt(ratio - 1).toSingle();
}

LNetwork MatchLNetwork(double Ri, double Ro, const LNetworkSteps& steps)
{
    LNetwork network;
    if (LDifferenceTooSmall(Ri, Ro)) {
        network.tooSmall = true;
        return network;
    }
    network.side = LShuntSide(Ri, Ro);
    network.Xs = LSeriesReactance(Ri, Ro);
    if (steps.series) {
        steps.series(network.Xs);
    }
    network.Xp = LShuntReactance(Ri, Ro, network.Xs);
    if (steps.shunt) {
        steps.shunt(network.side, network.Xp);
    }
    network.Q = LLoadedQ(Ri, Ro);
    return network;
}

PiNetwork MatchPiNetwork(double Ri, double Ro)
{
    PiNetwork pi;
    pi.Qmin = (Ri >= Ro ? Sqrt(Ext(Ri) / Ro) : Sqrt(Ext(Ro) / Ri)).toDouble();
    pi.Q = (Ext(3) * pi.Qmin).toDouble();
    if (pi.Q > 10) {
        pi.Q = 10;
    }
    const double R = Sqrt(Ext(Ri) * Ro).toDouble();
    pi.X1 = ((Ext(R) + Ri) / pi.Q).toDouble();
    pi.X3 = ((Ext(R) + Ro) / pi.Q).toDouble();
    pi.X2 = (Ext(pi.X1) + pi.X3).toDouble();
    pi.A2fArgument = (Ext(6) * pi.Q).toSingle();
    pi.A3fArgument = (Ext(24) * pi.Q).toSingle();
    return pi;
}

Ext CapacitancePicofarads(float X, double f)
{
    return Ext(1000000) / ((kTwoPi * f) * X);
}

Ext InductanceMicrohenries(float X, double f)
{
    return Ext(X) / (kTwoPi * f);
}

Ext Decibels(float x)
{
    return Log10(x) * 20;
}

}  // namespace vortan
