// Resonance of a parallel LC circuit, in the LC window's units:
// F in MHz, L in µH, C in pF, Ro in ohms. Every result is stored in single
// precision; a failing operation throws FpError (see arithmetic/ext.h).
#pragma once

namespace vortan {

// F = 1000 / (√(L·C) · 6.283). Fails when L·C is 0 (division by zero) or
// negative (invalid), or F overflows single precision.
float ResonantFrequency(float L, float C);

// L = 1000000 / (39.478401177856·F·F·C). Fails when F or C is 0, or on overflow.
float ResonantInductance(float F, float C);

// C = 1000000 / (39.478401177856·F·F·L). Fails when F or L is 0, or on overflow.
float ResonantCapacitance(float F, float L);

// Ro = Qo·2·3.1415·F·L, the resonant impedance. Fails on overflow only.
float CircuitImpedance(float Qo, float F, float L);

}  // namespace vortan
