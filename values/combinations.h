// Two standard parts that together come close to a value, and a fixed
// capacitor with a trimmer that covers the rest.
#pragma once

#include "values/eseries.h"

#include <optional>
#include <span>

namespace vortan {

enum class Connection { Parallel, Series };

// The value of two parts connected so: capacitances add in parallel and
// inductances in series; the other way the reciprocals add.
double Combined(Quantity quantity, Connection connection, double first, double second);

struct Pair {
    double first;   // the larger part
    double second;  // the smaller one (or equal)
    double value;   // what the two give together
};

// The pair of E12 values of the quantity's range whose connection comes
// closest to the value; of equally close pairs, the one with the larger main
// part. The smaller part is at least a hundredth of the larger. Empty for a
// value outside the range (WithinStandardRange).
std::optional<Pair> BestPair(double value, Quantity quantity, Connection connection);
// The same among the values of `series`.
std::optional<Pair> BestPair(double value, Quantity quantity, Connection connection, ESeries series);

// A trimmer capacitor's range in pF.
struct Trimmer {
    double minimum;
    double maximum;
};

struct TrimmedCapacitor {
    double fixed;      // the E12 capacitor, pF; 0 when the trimmer alone does
    Trimmer trimmer;   // the trimmer in parallel with it
    double setting;    // what the trimmer is set to: the value less the fixed part
};

// The E12 capacitor and the trimmer whose range holds the rest of the value
// nearest to its middle (relative to its span); of equally good choices, the
// larger fixed part. The trimmer alone is one of the choices, and no fixed
// part is smaller than its trimmer's minimum: the trimmer itself brings
// that much. Empty when no trimmer can cover any rest. value > 0, pF.
std::optional<TrimmedCapacitor> FixedWithTrimmer(double value, std::span<const Trimmer> trimmers);

}  // namespace vortan
