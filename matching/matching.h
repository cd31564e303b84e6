// Matching a parallel LC circuit to a generator and a load, in the LC
// matching window's input units: F and B in MHz, Rg and Rl in ohms, Cg in pF.
// Results are in SI units (rad/s, H, F), each stored in single precision; a
// failing operation throws FpError (see arithmetic/ext.h) and nothing is returned.
#pragma once

namespace vortan {

// Scheme 1: L1 and C1 across the generator, C2 in series towards the load.
struct SeriesCMatch {
    float omega = 0;  // angular frequency, rad/s
    float QL = 0;     // loaded quality factor that gives the bandwidth
    float s = 0;      // reactance of C2 over Rl
    float L1 = 0;     // H
    float C1 = 0;     // F, negative when Cg and the load already detune L1
    float C2 = 0;     // F
};

// Scheme 2: L1 across the generator, C3 in series and C4 across the load.
struct DividerMatch {
    float C3 = 0;  // F
    float C4 = 0;  // F
};

// Scheme 1 for a bandwidth B at F with the circuit's own quality factor Qo.
// Division by zero when B, F, Qo or Rl is 0, when Rg equals Rl or when Qo
// equals F/B (L1 is then 0); invalid when Rg is below Rl or F and B are 0;
// overflow when a stored value leaves the single-precision range.
SeriesCMatch MatchSeriesC(float F, float Qo, float B, float Rg, float Cg, float Rl);

// Scheme 2 for the omega and L1 of scheme 1. Invalid when Rg/Rl exceeds
// (Rg/(omega·L1))² + 1, which has no solution; division by zero when, for
// example, L1 or Rl is 0; overflow as above.
DividerMatch MatchDivider(float omega, float L1, float Rg, float Cg, float Rl);

}  // namespace vortan
