#include "arithmetic/hardware.h"

#include <array>
#include <cmath>

namespace vortan::hardware {

namespace {

// A value as the unevaluated sum of two extended ones, some 128 bits:
// enough that rounding it to 64 bits gives the correctly rounded result but
// in cases far rarer than any draw of the comparison with MPFR can meet.
struct Pair {
    long double hi = 0;
    long double lo = 0;
};

Pair FastTwoSum(long double a, long double b)  // |a| >= |b|
{
    const long double s = a + b;
    return {s, b - (s - a)};
}

Pair TwoSum(long double a, long double b)
{
    const long double s = a + b;
    const long double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Dekker's exact product, the significand of 64 bits split into halves.
Pair TwoProduct(long double a, long double b)
{
    constexpr long double kSplit = 4294967297.0L;  // 2^32 + 1
    const auto split = [](long double v) {
        const long double c = kSplit * v;
        const long double high = c - (c - v);
        return Pair{high, v - high};
    };
    const long double p = a * b;
    const Pair x = split(a);
    const Pair y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Pair operator+(Pair a, Pair b)
{
    const Pair s = TwoSum(a.hi, b.hi);
    return FastTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

Pair operator*(Pair a, Pair b)
{
    const Pair p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Pair operator-(Pair a)
{
    return {-a.hi, -a.lo};
}

Pair operator/(Pair a, Pair b)
{
    // three quotient digits, each from the remainder of the ones before
    const long double q1 = a.hi / b.hi;
    Pair r = a + -(b * Pair{q1, 0});
    const long double q2 = r.hi / b.hi;
    r = r + -(b * Pair{q2, 0});
    const long double q3 = r.hi / b.hi;
    return Pair{q1, 0} + (Pair{q2, 0} + Pair{q3, 0});
}

// log10(2) and 1/ln(10), each as the nearest extended value and the nearest
// one to what is left (computed with MPFR)
constexpr Pair kLog10Of2{0x9.a209a84fbcff799p-5L, -0xe.0ed4ca7e906dd1p-70L};
constexpr Pair kInverseLn10{0xd.e5bd8a937287195p-5L, 0xd.56eaabeb4cf70c9p-71L};

}  // namespace

Binary ToBinary(long double v)
{
    Binary b;
    if (std::isnan(v)) {
        b.kind = Binary::Kind::NaN;
        return b;
    }
    b.negative = std::signbit(v);
    if (std::isinf(v)) {
        b.kind = Binary::Kind::Infinite;
    } else if (v != 0) {
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(v), &exponent);
        b.kind = Binary::Kind::Finite;
        b.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        b.exponent = exponent - 64;
    }
    return b;
}

// The C libraries' log10l on x86 (glibc's, MinGW-w64's) are not correctly
// rounded: the last bit differs from the exact value's rounding for almost
// half of all arguments, and differs between the libraries. This one is,
// as MPFR's is, so every platform gives the same logarithm.
long double Log10(long double x)
{
    if (!std::isfinite(x) || !(x > 0)) {
        return std::log10(x);  // infinity, NaN, zero, below zero
    }
    // x = m · 2^k with m within [1/√2, √2): no cancellation in the sum below
    int k = 0;
    long double m = std::frexp(x, &k);
    if (m < 0.70710678118654752440L) {
        m *= 2;
        --k;
    }
    // ln(m) = 2·atanh(s), s = (m − 1)/(m + 1), |s| < 0.172
    const Pair s = Pair{m - 1, 0} / TwoSum(m, 1);
    const Pair s2 = s * s;
    // atanh(s)/s = Σ s^2n/(2n + 1); 23 terms take s^2n below 2^-117
    constexpr int kTerms = 24;
    static const auto kInverseOdd = [] {
        std::array<Pair, kTerms> inverse;
        for (int n = 0; n < kTerms; ++n) {
            inverse[n] = Pair{1, 0} / Pair{static_cast<long double>(2 * n + 1), 0};
        }
        return inverse;
    }();
    Pair sum{0, 0};
    for (int n = kTerms - 1; n >= 0; --n) {
        sum = sum * s2 + kInverseOdd[n];
    }
    const Pair lnM = Pair{2, 0} * s * sum;
    const Pair result = TwoProduct(static_cast<long double>(k), kLog10Of2.hi) +
                        Pair{static_cast<long double>(k) * kLog10Of2.lo, 0} + lnM * kInverseLn10;
    return result.hi;
}

}  // namespace vortan::hardware
