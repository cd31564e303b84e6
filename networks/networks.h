// L and PI matching networks between a source resistance Ri and a load
// resistance Ro, in the L/PI window's units: resistances and reactances in
// ohms, f in MHz, capacitances in pF, inductances in µH. Every operation runs
// on checked extended values and throws FpError at the first failing one
// (see arithmetic/ext.h).
#pragma once

#include "arithmetic/ext.h"

#include <functional>

namespace vortan {

// Where the shunt element of an L network stands: always across the larger
// of the two resistances.
enum class ShuntSide {
    Input,   // Ri > Ro
    Output,  // Ri < Ro
};

// The L network is not computed for |Ri − Ro| < 1 ohm; exactly 1 is accepted.
bool LDifferenceTooSmall(double Ri, double Ro);

// The side of the shunt element; only meaningful once the difference passed.
ShuntSide LShuntSide(double Ri, double Ro);

// Xs = √(|Ri − Ro| · Rmin), the series reactance. Fails when the product is
// negative (a negative resistance) or Xs overflows double precision.
double LSeriesReactance(double Ri, double Ro);

// Xp = (Ro · Ri) / Xs, the shunt reactance for the stored Xs. Fails with
// 0/0 when Ri or Ro is 0 (then Xs is 0 too).
double LShuntReactance(double Ri, double Ro, double Xs);

// Q = √(Rmax / Rmin − 1), the loaded Q, rounded to single precision.
float LLoadedQ(double Ri, double Ro);

// The whole L network: the difference check, then Xs, Xp and Q in that order.
struct LNetwork {
    bool tooSmall = false;  // when set, nothing else was computed
    ShuntSide side = ShuntSide::Output;
    double Xs = 0;
    double Xp = 0;
    float Q = 0;
};
// Told each element as soon as it is known, so that a caller can show it
// before a later step fails.
struct LNetworkSteps {
    std::function<void(double Xs)> series;
    std::function<void(ShuntSide side, double Xp)> shunt;
};
LNetwork MatchLNetwork(double Ri, double Ro, const LNetworkSteps& steps = {});

// The low-pass PI network (shunt C, series L, shunt C). Q is three times
// Qmin = √(Rmax / Rmin), capped at 10; the element formulas are approximate.
struct PiNetwork {
    double Qmin = 0;
    double Q = 0;
    double X1 = 0;  // input-side shunt capacitor
    double X2 = 0;  // series inductor, X1 + X3
    double X3 = 0;  // output-side shunt capacitor
    float A2fArgument = 0;  // 6 · Q: its decibels estimate the second-harmonic attenuation
    float A3fArgument = 0;  // 24 · Q: the same for the third harmonic
};
// Fails when Ri or Ro is 0: division by zero, or 0/0 when both are.
PiNetwork MatchPiNetwork(double Ri, double Ro);

// C = 1000000 / ((6.28 · f) · X) in pF. Fails when f or X is 0.
Ext CapacitancePicofarads(float X, double f);

// L = X / (6.28 · f) in µH. Fails when f is 0 (0/0 when X is 0 too).
Ext InductanceMicrohenries(float X, double f);

// 20 · log10(x). Fails when x is 0 (division by zero) or negative (invalid).
Ext Decibels(float x);

}  // namespace vortan
