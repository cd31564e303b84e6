// Operands for comparing implementations of the extended arithmetic, drawn
// to hit its edges: ties, subnormals, the overflow and underflow thresholds,
// huge and tiny exponents, signed zeros. Built from whole numbers and
// powers of two only, so every value is an x87 one and the same on every
// platform for a given seed.
#pragma once

#include "arithmetic/ext.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace vortan::testing {

class EdgeValues {
public:
    explicit EdgeValues(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

    // A significand of 64 bits with the top one set; often with a short
    // tail so that results fall on or next to a tie.
    std::uint64_t Significand()
    {
        std::uint64_t m = Bits() | (std::uint64_t{1} << 63);
        switch (Below(4)) {
        case 0: {  // few significant bits: exact products and sums, ties
            const int kept = Between(1, 24);
            m &= ~std::uint64_t{0} << (64 - kept);
            break;
        }
        case 1: {  // ...x100...0 or ...x011...1 at a random place
            const int at = Between(1, 62);
            const std::uint64_t low = (std::uint64_t{1} << at) - 1;
            const std::uint64_t half = std::uint64_t{1} << (at - 1);
            m = (m & ~low) | (Below(2) ? half : half - 1);
            m |= std::uint64_t{1} << 63;
            break;
        }
        default:
            break;
        }
        return m;
    }

    // m × 2^e for the value's binary exponent e (of the leading bit):
    // anything from the smallest subnormal to the largest finite value.
    static Ext Make(std::uint64_t m, int exponent, bool negative)
    {
        // the x87's smallest subnormal is 2^-16445: cut the bits below it
        const int lowest = exponent - 63;
        if (lowest < -16445) {
            const int cut = -16445 - lowest;
            m = cut >= 64 ? 0 : m >> cut;
            const Ext v = Ext::Scaled(m, -16445);
            return negative ? -v : v;
        }
        const Ext v = Ext::Scaled(m, lowest);
        return negative ? -v : v;
    }

    // A significand, an exponent between the two given, a sign: drawn in
    // this order (the order of a call's arguments is not, on every platform).
    Ext Random(int low, int high)
    {
        const std::uint64_t m = Significand();
        const int exponent = Between(low, high);
        return Make(m, exponent, Below(2) == 0);
    }

    int Exponent()
    {
        switch (Below(6)) {
        case 0: return Between(-16383, 16383);           // anywhere
        case 1: return Between(16370, 16383);            // near overflow
        case 2: return Between(-16446, -16370);          // subnormal and just above
        case 3: return Between(-1080, 1030);             // the double range and its edges
        default: return Between(-70, 70);                // everyday values
        }
    }

    Ext Special()
    {
        const Ext x87Max = Make(~std::uint64_t{0}, 16383, false);
        const Ext values[] = {
            0.0, 1.0, 2.0, 10.0, 0.5, x87Max, Make(std::uint64_t{1} << 63, -16382, false),
            Make(1, -16445 + 63, false), Make(std::uint64_t{1} << 63, 16383, false),
            Make(~std::uint64_t{0}, -16383, false), std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
        };
        const Ext v = values[Below(sizeof values / sizeof values[0])];
        return Below(2) ? -v : v;
    }

    // Any operand.
    Ext Value()
    {
        if (Below(16) == 0) {
            return Special();
        }
        const std::uint64_t m = Significand();
        const int exponent = Exponent();
        return Make(m, exponent, Below(2) == 0);
    }

    // A second operand close to the first in size or in ratio, so that sums
    // cancel or round at a tie, and products and quotients reach the
    // thresholds.
    Ext Partner(Ext a)
    {
        if (Below(3) == 0 || !a.isFinite() || a == Ext(0)) {
            return Value();
        }
        // as frexp gives it: a = f · 2^e with f within [1/2, 1)
        const int e = a.binary().exponent + 64;
        switch (Below(4)) {
        case 0:  // near in exponent: cancellation, ties of sums
            return Random(e - 1 - 66, e - 1 + 66);
        case 1:  // product or quotient near the largest value
            return Random(16383 - (e - 1) - 2, 16383 - (e - 1) + 1);
        case 2:  // product or quotient near the smallest subnormal or normal
            return Random(-16382 - (e - 1) - 66, -16382 - (e - 1) + 2);
        default:  // quotient near the largest value
            return Random((e - 1) - 16383 - 2, (e - 1) - 16383 + 1);
        }
    }

    // A value for a store to double or float, often close to one of that
    // format's ties or thresholds.
    Ext ForStore(int digits, int maxExponent, int minExponent)
    {
        switch (Below(4)) {
        case 0: return Value();
        case 1: {  // a tie or one of its neighbours at the format's precision
            std::uint64_t m = Bits() | (std::uint64_t{1} << 63);
            const int at = 64 - digits;  // bits that are cut
            m &= ~((std::uint64_t{1} << at) - 1);
            m |= std::uint64_t{1} << (at - 1);
            m += static_cast<std::uint64_t>(Between(-1, 1));
            const int exponent = Between(minExponent - digits - 2, maxExponent + 1);
            return Make(m, exponent, Below(2) == 0);
        }
        case 2:  // around the overflow threshold
            return Random(maxExponent - 1, maxExponent + 1);
        default:  // around the subnormal range and below it
            return Random(minExponent - digits - 3, minExponent + 1);
        }
    }

    // Digits and an exponent as the number reader hands them on: "123e-45".
    std::string DecimalLiteral()
    {
        std::string digits;
        const int count = Below(8) == 0 ? Between(20, 60) : Between(1, 21);
        for (int i = 0; i < count; ++i) {
            digits.push_back(static_cast<char>('0' + Below(10)));
        }
        if (Below(4) == 0) {  // a run of 9s or 0s then a 5 or so: near a tie
            const auto run = static_cast<std::size_t>(Between(5, 30));
            digits += std::string(run, Below(2) ? '9' : '0');
            digits.push_back(static_cast<char>('0' + Between(4, 6)));
        }
        int exponent = 0;
        switch (Below(5)) {
        case 0: exponent = Between(4900, 4940) - count; break;   // overflow threshold
        case 1: exponent = Between(-4970, -4920) - count; break; // subnormals, underflow
        case 2: exponent = Between(-5100, 5100); break;
        default: exponent = Between(-40, 40) - count / 2; break;
        }
        return digits + "e" + std::to_string(exponent);
    }

private:
    std::mt19937_64 random_;
};

}  // namespace vortan::testing
