// The extended arithmetic on GNU MPFR: precision 64, the x87's exponent
// range with its subnormals, round to nearest even. Every result is the
// value the x87 gives, held in a long double that stores it exactly (the
// x87 format itself, or IEEE binary128 with its wider significand and the
// same exponent range).
#pragma once

#include "arithmetic/decimal.h"

#include <limits>
#include <string>

namespace vortan::mpfr {

// The x87 value nearest to a long double, which may be wider.
long double RoundToExtended(long double x);
inline long double Exact(long double x)
{
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        return x;
    } else {
        return RoundToExtended(x);
    }
}

long double Add(long double a, long double b);
long double Subtract(long double a, long double b);
long double Multiply(long double a, long double b);
long double Divide(long double a, long double b);
long double SquareRoot(long double x);
long double Log10(long double x);

float ToSingle(long double x);
double ToDouble(long double x);

long double FromDecimal(const std::string& literal);
Decimal ToDecimal(long double x);

}  // namespace vortan::mpfr
