// The extended arithmetic as the x87 does it: long double is the 80-bit
// format with a 64-bit significand and rounds to nearest even, so every
// operation is the compiler's own. Only where long double is that format.
#pragma once

#include "arithmetic/binary.h"
#include "arithmetic/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vortan::hardware {

using Value = long double;

constexpr Value FromDouble(double d) { return d; }
// m × 2^exponent, rounded once where it does not fit.
inline Value Scaled(std::uint64_t m, int exponent, bool negative)
{
    const long double v = std::ldexp(static_cast<long double>(m), exponent);
    return negative ? -v : v;
}

inline bool IsNan(Value v) { return std::isnan(v); }
inline bool IsInf(Value v) { return std::isinf(v); }
inline bool IsFinite(Value v) { return std::isfinite(v); }
inline bool SignBit(Value v) { return std::signbit(v); }
constexpr Value Negate(Value v) { return -v; }
inline Value Abs(Value v) { return std::fabs(v); }
constexpr bool Less(Value a, Value b) { return a < b; }
constexpr bool Equal(Value a, Value b) { return a == b; }
Binary ToBinary(Value v);

inline Value Add(Value a, Value b) { return a + b; }
inline Value Subtract(Value a, Value b) { return a - b; }
inline Value Multiply(Value a, Value b) { return a * b; }
inline Value Divide(Value a, Value b) { return a / b; }
inline Value SquareRoot(Value x) { return std::sqrt(x); }
// Correctly rounded.
Value Log10(Value x);

inline float ToSingle(Value x) { return static_cast<float>(x); }
inline double ToDouble(Value x) { return static_cast<double>(x); }

inline Value FromLongDouble(long double x) { return x; }
inline long double ToLongDouble(Value x) { return x; }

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
