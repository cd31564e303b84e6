// The extended arithmetic on GNU MPFR: precision 64, the x87's exponent
// range with its subnormals, round to nearest even. Every result is the
// value the x87 gives. Values are held as sign, significand and exponent,
// so no floating-point type of the platform is involved: the results are
// the same where long double is the x87 format, IEEE quadruple precision or
// only double.
#pragma once

#include "arithmetic/binary.h"
#include "arithmetic/decimal.h"

#include <bit>
#include <cstdint>
#include <string>

namespace vortan::mpfr {

// Normalised: the top bit of a finite value's significand is set.
using Value = Binary;

// Exact: every double is an x87 value.
constexpr Value FromDouble(double d)
{
    const auto bits = std::bit_cast<std::uint64_t>(d);
    Value v;
    v.negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) {
        v.kind = fraction == 0 ? Value::Kind::Infinite : Value::Kind::NaN;
        return v;
    }
    if (biased == 0 && fraction == 0) {
        return v;
    }
    std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    int exponent = biased == 0 ? -1074 : biased - 1075;
    const int shift = std::countl_zero(m);
    v.kind = Value::Kind::Finite;
    v.significand = m << shift;
    v.exponent = exponent - shift;
    return v;
}

// m × 2^exponent, rounded once where it does not fit.
Value Scaled(std::uint64_t m, int exponent, bool negative);

constexpr bool IsNan(const Value& v) { return v.kind == Value::Kind::NaN; }
constexpr bool IsInf(const Value& v) { return v.kind == Value::Kind::Infinite; }
constexpr bool IsFinite(const Value& v) { return v.kind == Value::Kind::Zero || v.kind == Value::Kind::Finite; }
constexpr bool SignBit(const Value& v) { return v.negative; }
constexpr Value Negate(Value v)
{
    v.negative = !v.negative;
    return v;
}
constexpr Value Abs(Value v)
{
    v.negative = false;
    return v;
}

// The order of two values that are not NaN: below zero, zero or above.
constexpr int Compare(const Value& a, const Value& b)
{
    const auto magnitude = [](const Value& x, const Value& y) {
        const auto rank = [](const Value& v) { return static_cast<int>(v.kind); };
        if (rank(x) != rank(y)) {
            return rank(x) < rank(y) ? -1 : 1;
        }
        if (x.kind != Value::Kind::Finite) {
            return 0;
        }
        if (x.exponent != y.exponent) {
            return x.exponent < y.exponent ? -1 : 1;
        }
        return x.significand == y.significand ? 0 : x.significand < y.significand ? -1 : 1;
    };
    // -0 and +0 are equal
    const bool aBelow = a.negative && a.kind != Value::Kind::Zero;
    const bool bBelow = b.negative && b.kind != Value::Kind::Zero;
    if (aBelow != bBelow) {
        return aBelow ? -1 : 1;
    }
    const int m = magnitude(a, b);
    return aBelow ? -m : m;
}
constexpr bool Less(const Value& a, const Value& b) { return !IsNan(a) && !IsNan(b) && Compare(a, b) < 0; }
constexpr bool Equal(const Value& a, const Value& b) { return !IsNan(a) && !IsNan(b) && Compare(a, b) == 0; }
constexpr Binary ToBinary(const Value& v) { return v; }

Value Add(const Value& a, const Value& b);
Value Subtract(const Value& a, const Value& b);
Value Multiply(const Value& a, const Value& b);
Value Divide(const Value& a, const Value& b);
Value SquareRoot(const Value& x);
Value Log10(const Value& x);

float ToSingle(const Value& x);
double ToDouble(const Value& x);

// A decimal number without a point, such as "1234e-3", correctly rounded;
// infinite beyond the range.
Value FromDecimal(const std::string& literal);
Decimal ToDecimal(const Value& x);

#if VORTAN_LONG_DOUBLE_HOLDS_X87
// The x87 value nearest to a long double, which may be wider, and back.
Value FromLongDouble(long double x);
long double ToLongDouble(const Value& x);
#endif

}  // namespace vortan::mpfr
