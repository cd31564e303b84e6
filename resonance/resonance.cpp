#include "resonance/resonance.h"

#include "arithmetic/ext.h"

namespace vortan {

namespace {

// The program's own figures for 2π, (2π)² (6.283184 squared) and π.
const Ext kTwoPi = 6.283_x;
const Ext kTwoPiSquared = 39.478401177856_x;
const Ext kPi = 3.1415_x;

}  // namespace

float ResonantFrequency(float L, float C)
{
    return (Ext(1000) / (Sqrt(Ext(L) * C) * kTwoPi)).toSingle();
}

float ResonantInductance(float F, float C)
{
    return (Ext(1000000) / (((kTwoPiSquared * F) * F) * C)).toSingle();
}

float ResonantCapacitance(float F, float L)
{
    return (Ext(1000000) / (((kTwoPiSquared * F) * F) * L)).toSingle();
}

float CircuitImpedance(float Qo, float F, float L)
{
    return ((((Ext(Qo) * 2) * kPi) * F) * L).toSingle();
}

}  // namespace vortan
