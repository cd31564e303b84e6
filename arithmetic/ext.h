// Checked extended-precision arithmetic.
//
// Every calculation of the program runs on 80-bit extended values and stops
// at the first operation that divides by zero, is invalid or overflows.
// The checks are explicit tests on operands and results: floating-point
// status flags cannot be trusted once the optimiser reorders operations.
#pragma once

#include "arithmetic/extended.h"

#include <cmath>
#include <exception>

namespace vortan {

// The ends of the x87 format's range, whatever long double is.
inline constexpr long double kExtendedMax = 0xf.fffffffffffffffp+16380L;
inline constexpr long double kExtendedMinNormal = 0x8p-16385L;
inline constexpr long double kExtendedDenormMin = 0x8p-16448L;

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
#if VORTAN_EXTENDED_MPFR
    // a long double wider than the x87's (a literal such as 0.46L) is
    // rounded to it
    Ext(long double v) : v_(extended::Exact(v)) {}  // NOLINT: implicit widening is the point
#else
    constexpr Ext(long double v) : v_(v) {}  // NOLINT: implicit widening is the point
#endif
    constexpr Ext(double v) : v_(v) {}       // NOLINT
    constexpr Ext(float v) : v_(v) {}        // NOLINT
    constexpr Ext(int v) : v_(v) {}          // NOLINT

    constexpr long double value() const { return v_; }

    // Stores, rounded to nearest; a value beyond the range overflows.
    float toSingle() const;
    double toDouble() const;

    friend Ext operator+(Ext a, Ext b) { return checked(extended::Add(a.v_, b.v_), a, b); }
    friend Ext operator-(Ext a, Ext b) { return checked(extended::Subtract(a.v_, b.v_), a, b); }
    friend Ext operator*(Ext a, Ext b) { return checked(extended::Multiply(a.v_, b.v_), a, b); }
    friend Ext operator/(Ext a, Ext b);
    friend Ext operator-(Ext a) { return Exact(-a.v_); }

    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }

private:
    friend Ext Sqrt(Ext x);
    friend Ext Log10(Ext x);
    friend Ext Abs(Ext x);
    // a value that is already one of the x87 format's
    static Ext Exact(long double v)
    {
        Ext e;
        e.v_ = v;
        return e;
    }
    static Ext checked(long double r, Ext a, Ext b);
    long double v_ = 0.0L;
};

Ext Sqrt(Ext x);   // invalid below zero; sqrt(-0) is -0
Ext Log10(Ext x);  // division by zero at 0, invalid below zero
Ext Abs(Ext x);

}  // namespace vortan
