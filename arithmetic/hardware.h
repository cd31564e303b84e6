// The extended arithmetic as the x87 does it: long double is the 80-bit
// format with a 64-bit significand and rounds to nearest even, so every
// operation is the compiler's own. Only where long double is that format.
#pragma once

#include "arithmetic/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vortan::hardware {

inline long double Add(long double a, long double b) { return a + b; }
inline long double Subtract(long double a, long double b) { return a - b; }
inline long double Multiply(long double a, long double b) { return a * b; }
inline long double Divide(long double a, long double b) { return a / b; }
inline long double SquareRoot(long double x) { return std::sqrt(x); }
// Correctly rounded.
long double Log10(long double x);

inline float ToSingle(long double x) { return static_cast<float>(x); }
inline double ToDouble(long double x) { return static_cast<double>(x); }

// A decimal number without a point, such as "1234e-3", correctly rounded;
// infinite beyond the range.
inline long double FromDecimal(const std::string& literal)
{
    return std::strtold(literal.c_str(), nullptr);
}

inline Decimal ToDecimal(long double x)
{
    // to_chars, unlike printf, ignores the C library's locale, which the
    // toolkit sets from the environment (a comma under Polish settings).
    // Not everywhere: on Windows, MinGW-w64's libstdc++ prints a long double
    // with a given precision through the C run-time's printf and writes the
    // locale's decimal point, so only the digits of the significand count.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                       std::chars_format::scientific, 17);
    Decimal d;
    const char* p = buffer;
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.digits.push_back(*p);
        }
    }
    d.exponent = std::strtol(std::string(p + 1, static_cast<const char*>(written.ptr)).c_str(), nullptr, 10);
    return d;
}

}  // namespace vortan::hardware
