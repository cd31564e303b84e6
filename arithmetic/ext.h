// Checked extended-precision arithmetic.
//
// Every calculation of the program runs on 80-bit extended values and stops
// at the first operation that divides by zero, is invalid or overflows.
// The checks are explicit tests on operands and results: floating-point
// status flags cannot be trusted once the optimiser reorders operations.
#pragma once

#include "arithmetic/binary.h"
#include "arithmetic/extended.h"

#include <cstdint>
#include <exception>
#include <string>

namespace vortan {

// Why a calculation stopped.
enum class FpFault {
    DivisionByZero,    // x / 0 with x != 0, or log10(0)
    InvalidOperation,  // 0 / 0, sqrt(x < 0), log10(x < 0)
    Overflow,          // infinite result from finite operands, or a store out of range
};

// The standard English text of a fault, without a final full stop.
const char* FaultText(FpFault fault);

// Thrown by a checked operation; the operation itself has no effect.
class FpError : public std::exception {
public:
    explicit FpError(FpFault fault) : fault_(fault) {}
    FpFault fault() const { return fault_; }
    const char* what() const noexcept override { return FaultText(fault_); }

private:
    FpFault fault_;
};

// An extended-precision value whose operators check for the three faults.
// The value is always one of the x87 format's, whatever the implementation.
// Mixing with float, double or integer operands widens them exactly, so a
// formula reads as written and keeps the evaluation order of its text.
class Ext {
public:
    constexpr Ext() = default;
    // implicit: widening is exact, and is the point
    constexpr Ext(double v) : v_(extended::FromDouble(v)) {}                  // NOLINT
    constexpr Ext(float v) : v_(extended::FromDouble(static_cast<double>(v))) {}  // NOLINT
    constexpr Ext(int v) : v_(extended::FromDouble(v)) {}                     // NOLINT
    // A long double is as wide as the platform makes it, a double on some:
    // a constant is written with _x, which reads its decimal text.
    Ext(long double) = delete;

    // A decimal number, digits with an optional point and exponent such as
    // "6.283" or "1234e-3", correctly rounded; infinite beyond the range.
    static Ext FromDecimal(const std::string& text);
    // m × 2^exponent, rounded once where it does not fit.
    static Ext Scaled(std::uint64_t m, int exponent, bool negative = false);
    // The ends of the x87 format's range.
    static Ext Max() { return Scaled(~std::uint64_t{0}, 16384 - 64); }
    static Ext MinNormal() { return Scaled(std::uint64_t{1} << 63, -16382 - 63); }
    static Ext DenormMin() { return Scaled(1, -16445); }

#if VORTAN_LONG_DOUBLE_HOLDS_X87
    // Exact both ways on the platforms whose long double holds the format.
    static Ext FromLongDouble(long double v) { return Exact(extended::FromLongDouble(v)); }
    long double toLongDouble() const { return extended::ToLongDouble(v_); }
#endif

    // The implementation's own form of the value.
    constexpr const extended::Value& value() const { return v_; }
    Binary binary() const { return extended::ToBinary(v_); }
    bool isFinite() const { return extended::IsFinite(v_); }
    bool isNan() const { return extended::IsNan(v_); }
    bool signBit() const { return extended::SignBit(v_); }

    // Stores, rounded to nearest; a value beyond the range overflows.
    float toSingle() const;
    double toDouble() const;

    friend Ext operator+(Ext a, Ext b) { return checked(extended::Add(a.v_, b.v_), a, b); }
    friend Ext operator-(Ext a, Ext b) { return checked(extended::Subtract(a.v_, b.v_), a, b); }
    friend Ext operator*(Ext a, Ext b) { return checked(extended::Multiply(a.v_, b.v_), a, b); }
    friend Ext operator/(Ext a, Ext b);
    friend Ext operator-(Ext a) { return Exact(extended::Negate(a.v_)); }

    friend bool operator<(Ext a, Ext b) { return extended::Less(a.v_, b.v_); }
    friend bool operator>(Ext a, Ext b) { return extended::Less(b.v_, a.v_); }
    friend bool operator<=(Ext a, Ext b) { return a < b || a == b; }
    friend bool operator>=(Ext a, Ext b) { return b < a || a == b; }
    friend bool operator==(Ext a, Ext b) { return extended::Equal(a.v_, b.v_); }

private:
    friend Ext Sqrt(Ext x);
    friend Ext Log10(Ext x);
    friend Ext Abs(Ext x);
    // a value that is already one of the x87 format's
    static Ext Exact(const extended::Value& v)
    {
        Ext e;
        e.v_ = v;
        return e;
    }
    static Ext checked(const extended::Value& r, Ext a, Ext b);
    extended::Value v_{};
};

Ext Sqrt(Ext x);   // invalid below zero; sqrt(-0) is -0
Ext Log10(Ext x);  // division by zero at 0, invalid below zero
Ext Abs(Ext x);

namespace detail {
constexpr bool IsDecimalLiteral(const char* text)
{
    for (; *text != '\0'; ++text) {
        const char c = *text;
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
            return false;
        }
    }
    return true;
}
}  // namespace detail

// A constant such as 6.283_x: its decimal text rounded once to the extended
// format, as the x87's compilers round 6.283L, on every platform.
template <char... text>
Ext operator""_x()
{
    static constexpr char kText[] = {text..., '\0'};
    static_assert(detail::IsDecimalLiteral(kText), "a decimal constant");
    return Ext::FromDecimal(kText);
}

}  // namespace vortan
