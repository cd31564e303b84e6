#include "resonance/resonance.h"

#include "arithmetic/ext.h"

namespace vortan {

float ResonantFrequency(float L, float C)
{
    return (Ext(1000) / (Sqrt(Ext(L) * C) * 6.283L)).toSingle();
}

float ResonantInductance(float F, float C)
{
    // 39.478401177856 is 6.283184 squared
    return (Ext(1000000) / (((Ext(39.478401177856L) * F) * F) * C)).toSingle();
}

float ResonantCapacitance(float F, float L)
{
    return (Ext(1000000) / (((Ext(39.478401177856L) * F) * F) * L)).toSingle();
}

float CircuitImpedance(float Qo, float F, float L)
{
    return ((((Ext(Qo) * 2) * 3.1415L) * F) * L).toSingle();
}

}  // namespace vortan
